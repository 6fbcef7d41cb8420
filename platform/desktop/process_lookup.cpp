#include "platform/desktop/process_lookup.h"

#include "platform/controls/application.h"
#include "platform/seam/backend.h"

SearchFolders searchFoldersOfProcess(const std::string& data) {
    ProcessFolders process = currentBackend().processFolders();
    return {std::move(process.current), std::move(process.program), data,
            pathEntries(process.pathVariable, process.pathSeparator)};
}

std::optional<BareNameTarget> locateForProcess(std::string_view bareName) {
    const Backend& backend = currentBackend();
    const std::string helpFile = Application ? Application->HelpFile : std::string();
    const std::string data = folderOf(helpFile, backend.processFolders().folderSeparators);
    return locateBareNameIn(bareName, searchFoldersOfProcess(data), backend.files());
}

std::string folderOf(const std::string& file, std::string_view separators) {
    const std::size_t separator = file.find_last_of(separators);
    if (separator == std::string::npos)
        return {};
    return file.substr(0, separator == 0 ? 1 : separator);
}
