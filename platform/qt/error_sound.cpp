#include "platform/qt/error_sound.h"

#include <QApplication>

#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib writes every error on stderr unless given a handler: with no sound device, eight
// lines for each error sound. Set before libcanberra's backend opens a device; the library
// stays loaded, so the handler stays in place.
void silenceAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
}

// libcanberra keeps every sound it looks up by name in a file of the user's cache folder
// (~/.cache/event-sound-cache.tdb.*), whatever the sound's cache-control says, and no
// setting turns that off; the program keeps nothing between runs. While the sound is asked
// for, the cache folder is one that cannot exist; the user's is back before anything else
// runs, so that the programs this one starts inherit it. An unset folder comes back as its
// default, ~/.cache, which means the same: from then on only the variable's value changes,
// and the environment's array, which the toolkit's threads may be reading, stays in place.
class WithoutSoundCache {
public:
    WithoutSoundCache() {
        if (const char* folder = std::getenv(variable))
            saved_ = folder;
        else if (const char* home = std::getenv("HOME"))
            saved_ = std::string(home) + "/.cache";
        setenv(variable, "/dev/null", 1);
    }
    ~WithoutSoundCache() {
        if (saved_)
            setenv(variable, saved_->c_str(), 1);
        else
            unsetenv(variable);
    }
    WithoutSoundCache(const WithoutSoundCache&) = delete;
    WithoutSoundCache& operator=(const WithoutSoundCache&) = delete;

private:
    static constexpr const char* variable = "XDG_CACHE_HOME";
    std::optional<std::string> saved_;
};

// The few entry points of libcanberra we call, resolved at run time so that neither
// start-up nor the package pays for the library when no sound is ever made. It lives as
// long as the process: unloading its backends at exit would leave their allocations
// unreachable (and reported as leaks) for no gain.
struct Canberra {
    using Create = int (*)(void**);
    using Play = int (*)(void*, unsigned, ...);

    void* context = nullptr;
    Play play = nullptr;

    Canberra() {
        void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        silenceAlsa();
        auto create = reinterpret_cast<Create>(dlsym(library, "ca_context_create"));
        play = reinterpret_cast<Play>(dlsym(library, "ca_context_play"));
        if (!create || !play || create(&context) != 0)
            context = nullptr;
    }

    bool playError() const {
        if (!context)
            return false;
        const WithoutSoundCache uncached;
        return play(context, 0, "event.id", "dialog-error", static_cast<char*>(nullptr)) == 0;
    }
};

} // namespace

void playErrorSound() {
    static const Canberra* const canberra = new Canberra;
    if (!canberra->playError())
        QApplication::beep();
}
