#include "recording_desktop.h"

#include "platform/qt/message_box.h"

#include <QMessageBox>

#include <memory>

void RecordingDesktop::showMessage(const std::string& title, const std::string& text,
                                   MessageIcon icon) {
    messages.push_back({title, text, icon});
    if (realBoxes)
        runMessageBox(title, text, icon, [](QMessageBox& box) { box.accept(); });
}

RecordingDesktopScope::RecordingDesktopScope() {
    auto recorder = std::make_unique<RecordingDesktop>();
    recorder_ = recorder.get();
    useDesktop(std::move(recorder));
}

RecordingDesktopScope::~RecordingDesktopScope() {
    useDesktop(nullptr);
}
