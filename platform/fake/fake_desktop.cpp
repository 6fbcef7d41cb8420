#include "platform/fake/fake_desktop.h"

#include "platform/fake/fake_backend.h"

void FakeDesktop::showMessage(const std::string& title, const std::string& text, MessageIcon) {
    messages.push_back(title + "\n" + text);
    fakeBackend().runBox();
}

std::unique_ptr<Desktop> FakeBackend::makeDesktop() {
    return std::make_unique<FakeDesktop>();
}
