#include "recording_desktop.h"

#include "platform/desktop/desktop_in_use.h"

#include <memory>

void RecordingDesktop::showMessage(const std::string& title, const std::string& text,
                                   MessageIcon icon) {
    messages.push_back({title, text, icon});
    if (!whileOpen.empty()) {
        // Taken off the queue before it runs: if it opens another box, that call gets the next
        // entry and not this one again.
        const std::function<void()> meanwhile = whileOpen.front();
        whileOpen.pop_front();
        meanwhile();
    }
    if (realBoxes && realBoxRunner())
        realBoxRunner()(title, text, icon);
}

RecordingDesktop::BoxRunner& RecordingDesktop::realBoxRunner() {
    static BoxRunner runner;
    return runner;
}

RecordingDesktopScope::RecordingDesktopScope() {
    auto recorder = std::make_unique<RecordingDesktop>();
    // Kept before the move, which leaves the unique_ptr empty.
    recorder_ = recorder.get();
    useDesktop(std::move(recorder));
}

RecordingDesktopScope::~RecordingDesktopScope() {
    useDesktop(nullptr);
}
