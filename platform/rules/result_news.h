#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a screen reader has not been told yet of a window's result texts. A reader says what
// the control taking the focus says of itself; the texts changed since it was last told go
// there, each once, so that the index is heard as the focus lands on "очистить" and a
// field's hint as the field is entered.
class ResultNews {
public:
    // A result text, in reading order: the first added is read first. Its text as it is now
    // has not been told.
    void add(const void* text, std::string_view now);
    void forget(const void* text);
    // A result text now shows `now`; ignored for a text never added.
    void changed(const void* text, std::string_view now);
    bool has(const void* text) const;

    // The texts that changed since they were last told (or since they were added), in reading
    // order, a space between; empty ones are left out. They count as told from now on.
    //   add(a, "x"); add(b, ""); take() == "x";  take() == ""
    //   changed(b, "y"); changed(a, "z"); take() == "z y"
    //   changed(a, "w"); changed(a, "z"); take() == ""   (back to what was told)
    std::string take();

private:
    struct Text {
        const void* text;
        std::string now;
        std::string told;
    };
    std::vector<Text> texts_;
};
