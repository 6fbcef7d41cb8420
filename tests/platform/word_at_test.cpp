#include "platform/rules/word_at.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct Click {
    std::u16string text;
    // The double-click lands on the first character of `on`'s first occurrence.
    std::u16string on, selects;
};

std::u16string selected(const Click& click) {
    const std::size_t at = click.text.find(click.on);
    EXPECT_NE(at, std::u16string::npos);
    const TextSpan span = wordAt(click.text, at);
    return click.text.substr(span.start, span.length);
}

const std::u16string indexLine = u"Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.";
} // namespace

TEST(WordAt, SelectsANumberWholeAndAWordAsAWord) {
    const Click clicks[] = {
        {indexLine, u"0,9", u"0,9"},
        {indexLine, u"9", u"0,9"},
        {indexLine, u",9", u"0,9"},
        {indexLine, u"0,3", u"0,3"},
        {indexLine, u"3-", u"0,3"},
        {indexLine, u"-1", u"-"},
        {indexLine, u"1,5", u"1,5"},
        {indexLine, u"5 усл", u"1,5"},
        {indexLine, u"Индекс", u"Индекс"},
        {indexLine, u"декс", u"Индекс"},
        {indexLine, u"Калифа", u"Калифа"},
        {indexLine, u"ед.", u"ед"},
        {u"усл.ед. Далее", u". ", u"."},
        {u"равен 25,0 при", u"25", u"25,0"},
        {u"равен 25,0 при", u"0 при", u"25,0"},
        {u"равен 2,8E3 при", u"2,", u"2,8E3"},
        {u"равен 2,8E3 при", u"E", u"2,8E3"},
        {u"равен 2,8E3 при", u"3", u"2,8E3"},
        {u"равен 1.5e-3 при", u"-", u"1.5e-3"},
        {u"равен 1.5e-3 при", u"3 при", u"1.5e-3"},
        {u"сумма процентов не может быть равна 101 !", u"01", u"101"},
        {u"на оставшиеся: 35%", u"5", u"35"},
        {u"в норме 65-67%", u"67", u"67"},
        // A full stop ends the number that ends a sentence.
        {u"равен 0,9.", u"9", u"0,9"},
        {u"равен 0,9.", u".", u"."},
        // Letters around digits make a word.
        {u"код E3 и x2", u"3", u"E3"},
        {u"код E3 и x2", u"2", u"x2"},
        {u"a  b", u" ", u" "},
    };
    for (std::size_t i = 0; i < std::size(clicks); ++i) {
        const Click& click = clicks[i];
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(selected(click), click.selects);
    }
}

TEST(WordAt, PastTheEndTakesTheLastCharacterAndAnEmptyTextNothing) {
    EXPECT_EQ(wordAt(u"равен 0,9", 99), (TextSpan{6, 3}));
    EXPECT_EQ(wordAt(u"", 0), (TextSpan{0, 0}));
}
