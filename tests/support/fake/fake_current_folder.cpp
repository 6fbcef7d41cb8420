// The fake machine's current folder: a fresh one with the file in it, in memory.
#include "current_folder.h"
#include "platform/fake/fake_backend.h"

namespace {
int folders = 0;
} // namespace

CurrentFolderWith::CurrentFolderWith(const std::string& fileName)
    : previous_(fakeBackend().folders.current)
    , folder_("/tmp/current-" + std::to_string(++folders)) {
    fakeBackend().fileSystem.folders.insert(folder_.string());
    fakeBackend().fileSystem.files[(folder_ / fileName).string()] = false;
    fakeBackend().folders.current = folder_.string();
}

CurrentFolderWith::~CurrentFolderWith() {
    FakeFiles& files = fakeBackend().fileSystem;
    std::erase_if(files.files,
                  [this](const auto& file) { return file.first.starts_with(folder_.string()); });
    files.folders.erase(folder_.string());
    fakeBackend().folders.current = previous_.string();
}
