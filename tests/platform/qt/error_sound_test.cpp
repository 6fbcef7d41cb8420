#include "platform/qt/error_sound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace {

// What the process writes on file descriptor 2 while the object lives.
class StandardErrorCapture {
public:
    StandardErrorCapture()
        : file_(std::tmpfile())
        , saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        restore();
        std::fclose(file_);
    }
    StandardErrorCapture(const StandardErrorCapture&) = delete;
    StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

    std::string written() {
        restore();
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    std::FILE* file_;
    int saved_;
};

bool loadable(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// The sound library's ALSA backend with a configuration that knows no device: alsa-lib
// reports the missing default device, as it does on a machine without a sound card.
TEST(ErrorSound, WhereNoSoundDeviceExistsWritesNothingOnStandardError) {
    if (!loadable("libcanberra.so.0") || !loadable("libasound.so.2"))
        GTEST_SKIP() << "libcanberra or alsa-lib is not installed";
    char config[] = "/tmp/no-sound-device-XXXXXX";
    const int descriptor = mkstemp(config);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    setenv("CANBERRA_DRIVER", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", config, 1);

    StandardErrorCapture capture;
    playErrorSound();
    playErrorSound();
    const std::string written = capture.written();
    std::remove(config);

    EXPECT_EQ(written, "");
}

} // namespace
