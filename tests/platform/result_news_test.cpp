#include "platform/rules/result_news.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
const int indexText = 1, hintText = 2, otherText = 3;

struct NewsCase {
    const char* what;
    // Whether the texts as added were told before `act`.
    bool toldOnce;
    std::function<void(ResultNews&)> act;
    const char* heard;
};
} // namespace

TEST(ResultNews, TellsEachTextThatChangedSinceLastToldOnceInReadingOrder) {
    const NewsCase cases[] = {
        {"the texts as added, in reading order", false, [](ResultNews&) {}, "instruction hint 1"},
        {"a text changed since", true, [](ResultNews& n) { n.changed(&hintText, "hint 2"); },
         "hint 2"},
        {"in reading order, whatever order they changed in", true,
         [](ResultNews& n) {
             n.changed(&hintText, "sum warning");
             n.changed(&indexText, "index line");
         },
         "index line sum warning"},
        {"a text back to what was told", true,
         [](ResultNews& n) {
             n.changed(&indexText, "plasma note");
             n.changed(&indexText, "instruction");
         },
         ""},
        {"an emptied text", true, [](ResultNews& n) { n.changed(&hintText, ""); }, ""},
        {"a text never added", true, [](ResultNews& n) { n.changed(&otherText, "other"); }, ""},
        {"a forgotten text", true,
         [](ResultNews& n) {
             n.changed(&hintText, "hint 2");
             n.forget(&hintText);
         },
         ""},
    };
    for (const NewsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ResultNews news;
        news.add(&indexText, "instruction");
        news.add(&hintText, "hint 1");
        news.add(&indexText, "added twice");
        if (c.toldOnce)
            news.take();
        c.act(news);
        EXPECT_EQ(news.take(), c.heard);
        EXPECT_EQ(news.take(), "") << "told twice";
    }
}

TEST(ResultNews, AnEmptiedTextThatComesBackIsNewsAgain) {
    ResultNews news;
    news.add(&hintText, "hint 8");
    EXPECT_EQ(news.take(), "hint 8");
    news.changed(&hintText, "");
    EXPECT_EQ(news.take(), "");
    news.changed(&hintText, "hint 8");
    EXPECT_EQ(news.take(), "hint 8");
}
