#include "platform/qt/error_sound.h"

#include <QApplication>

#include <dlfcn.h>

namespace {

// The few entry points of libcanberra we call, resolved at run time so that neither
// start-up nor the package pays for the library when no sound is ever made.
struct Canberra {
    using Create = int (*)(void**);
    using Play = int (*)(void*, unsigned, ...);
    using Destroy = int (*)(void*);

    void* library = nullptr;
    void* context = nullptr;
    Play play = nullptr;
    Destroy destroy = nullptr;

    Canberra() {
        library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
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
