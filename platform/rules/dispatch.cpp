#include "platform/rules/dispatch.h"

#include "platform/rules/dialogs.h"

#include <exception>

void Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showModalMessage(error.what(), MessageIcon::Error);
    } catch (...) {
        showModalMessage("Unknown exception.", MessageIcon::Error);
    }
}
