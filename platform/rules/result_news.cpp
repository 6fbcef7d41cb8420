#include "platform/rules/result_news.h"

#include <algorithm>

void ResultNews::add(const void* text, std::string_view now) {
    if (!has(text))
        texts_.push_back({text, std::string(now), std::string()});
}

void ResultNews::forget(const void* text) {
    std::erase_if(texts_, [text](const Text& entry) { return entry.text == text; });
}

void ResultNews::changed(const void* text, std::string_view now) {
    for (Text& entry : texts_)
        if (entry.text == text)
            entry.now = now;
}

bool ResultNews::has(const void* text) const {
    return std::any_of(texts_.begin(), texts_.end(),
                       [text](const Text& entry) { return entry.text == text; });
}

std::string ResultNews::take() {
    std::string news;
    for (Text& entry : texts_) {
        if (entry.now != entry.told && !entry.now.empty())
            news += (news.empty() ? "" : " ") + entry.now;
        entry.told = entry.now;
    }
    return news;
}
