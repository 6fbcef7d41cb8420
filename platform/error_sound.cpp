#include "platform/error_sound.h"

#include <QApplication>

#include <dlfcn.h>

namespace {

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// alsa-lib writes every error on stderr unless given a handler: with no sound device, eight
// lines for each error sound. Loaded before libcanberra's backend, and kept loaded while the
// sound is, so the handler stays in place.
void* silencedAlsa() {
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return nullptr;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(ignoreAlsaError);
    return library;
}

// The few entry points of libcanberra we call, resolved at run time so that neither
// start-up nor the package pays for the library when no sound is ever made.
struct Canberra {
    using Create = int (*)(void**);
    using Play = int (*)(void*, unsigned, ...);
    using Destroy = int (*)(void*);

    void* alsa = nullptr;
    void* library = nullptr;
    void* context = nullptr;
    Play play = nullptr;
    Destroy destroy = nullptr;

    Canberra() {
        library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        alsa = silencedAlsa();
        auto create = reinterpret_cast<Create>(dlsym(library, "ca_context_create"));
        play = reinterpret_cast<Play>(dlsym(library, "ca_context_play"));
        destroy = reinterpret_cast<Destroy>(dlsym(library, "ca_context_destroy"));
        if (!create || !play || !destroy || create(&context) != 0)
            context = nullptr;
    }
    ~Canberra() {
        if (context)
            destroy(context);
        if (library)
            dlclose(library);
        if (alsa)
            dlclose(alsa);
    }
    Canberra(const Canberra&) = delete;
    Canberra& operator=(const Canberra&) = delete;

    bool playError() const {
        return context &&
               play(context, 0, "event.id", "dialog-error", static_cast<char*>(nullptr)) == 0;
    }
};

} // namespace

void playErrorSound() {
    static const Canberra canberra;
    if (!canberra.playError())
        QApplication::beep();
}
