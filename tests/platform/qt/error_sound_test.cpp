#include "platform/qt/error_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <initializer_list>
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
class NoSoundDevice : public testing::Test {
protected:
    void SetUp() override {
        if (!loadable("libcanberra.so.0") || !loadable("libasound.so.2"))
            GTEST_SKIP() << "libcanberra or alsa-lib is not installed";
        char config[] = "/tmp/no-sound-device-XXXXXX";
        const int descriptor = mkstemp(config);
        ASSERT_GE(descriptor, 0);
        close(descriptor);
        config_ = config;
        setenv("CANBERRA_DRIVER", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", config, 1);
    }
    void TearDown() override {
        if (!config_.empty())
            std::filesystem::remove(config_);
    }

private:
    std::string config_;
};

TEST_F(NoSoundDevice, WritesNothingOnStandardError) {
    StandardErrorCapture capture;
    playErrorSound();
    playErrorSound();
    EXPECT_EQ(capture.written(), "");
}

// What is in `root` besides the folders `kept`.
std::string written(const std::filesystem::path& root,
                    std::initializer_list<std::filesystem::path> kept) {
    std::string paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (!entry.is_directory() ||
            std::find(kept.begin(), kept.end(), entry.path()) == kept.end())
            paths += entry.path().string() + " ";
    return paths;
}

// The program keeps nothing between runs: the sound library's cache of looked-up sounds
// (a file in the user's cache folder) stays off, whether the cache folder is set or is
// the home folder's. The programs started afterwards see the user's setting again (an
// unset one as its default).
TEST_F(NoSoundDevice, WritesNothingIntoTheHomeOrCacheFolder) {
    char root[] = "/tmp/empty-home-XXXXXX";
    ASSERT_NE(mkdtemp(root), nullptr);
    const std::filesystem::path home = std::filesystem::path(root) / "home";
    const std::filesystem::path cache = std::filesystem::path(root) / "cache";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(cache);
    setenv("HOME", home.c_str(), 1);

    unsetenv("XDG_CACHE_HOME");
    playErrorSound();
    EXPECT_STREQ(std::getenv("XDG_CACHE_HOME"), (home / ".cache").c_str());
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    playErrorSound();
    EXPECT_STREQ(std::getenv("XDG_CACHE_HOME"), cache.c_str());

    EXPECT_EQ(written(root, {home, cache}), "");
    std::filesystem::remove_all(root);
}

} // namespace
