#pragma once

#include "platform/seam/desktop.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Stands in for the desktop: remembers every message box, sound, open and help request.
// With real boxes on, each message also runs a real modal box, closed as soon as it is up,
// so focus and activation go through the toolkit exactly as for a user who presses OK at
// once. The backend's test main says how such a box is run.
class RecordingDesktop final : public Desktop {
public:
    struct Message {
        std::string title;
        std::string text;
        MessageIcon icon;
    };
    struct HelpRequest {
        std::string file;
        int context;
    };

    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override;
    void errorSound() override { ++sounds; }
    void open(const std::string& bareName) override { opened.push_back(bareName); }
    void showHelp(const std::string& helpFile, int context) override {
        help.push_back({helpFile, context});
    }

    using BoxRunner =
        std::function<void(const std::string& title, const std::string& text, MessageIcon icon)>;
    static BoxRunner& realBoxRunner();

    bool realBoxes = false;
    // What happens while each box is open, the first for the next box: the user goes on
    // typing and clicking until the box is answered.
    std::deque<std::function<void()>> whileOpen;
    std::vector<Message> messages;
    int sounds = 0;
    std::vector<std::string> opened;
    std::vector<HelpRequest> help;
};

// Installs a fresh recorder for the lifetime of the object.
class RecordingDesktopScope {
public:
    RecordingDesktopScope();
    ~RecordingDesktopScope();
    RecordingDesktopScope(const RecordingDesktopScope&) = delete;
    RecordingDesktopScope& operator=(const RecordingDesktopScope&) = delete;
    RecordingDesktop& operator*() const { return *recorder_; }
    RecordingDesktop* operator->() const { return recorder_; }

private:
    RecordingDesktop* recorder_;
};
