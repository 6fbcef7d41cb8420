/*
 * Keeps GDI fonts in one cache, created at the first request and keyed by face name, pixel height,
 * weight and underline. A request creates a font only when its key is new. The cache's destructor
 * deletes the handles at program exit, so callers must not delete what they get.
 */
#include "platform/win32/shared_font.h"

#include "platform/win32/wide_text.h"

#include <map>
#include <string>
#include <tuple>

namespace {

using FontKey = std::tuple<std::string, int, bool, bool>;

class FontCache {
public:
    FontCache() = default;
    // A copy would delete the same handles a second time.
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache() {
        for (const auto& [key, handle] : fonts_)
            DeleteObject(handle);
    }

    HFONT get(const TFont& font, int pixelHeight) {
        const FontKey key{font.Name, pixelHeight, font.Bold, font.Underline};
        auto [at, isNew] = fonts_.try_emplace(key, nullptr);
        if (isNew) {
            // The minus sign asks for the height of the characters, not of the cell with its
            // internal leading: 11 is passed as -11.
            at->second = CreateFontW(-pixelHeight, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                                     font.Underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, widen(font.Name).c_str());
        }
        return at->second;
    }

private:
    std::map<FontKey, HFONT> fonts_;
};

} // namespace

HFONT sharedFont(const TFont& font, int pixelHeight) {
    static FontCache cache;
    return cache.get(font, pixelHeight);
}
