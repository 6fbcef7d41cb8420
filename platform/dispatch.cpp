#include "platform/dispatch.h"

#include "platform/application.h"

#include <exception>

void Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Application->ShowException(error.what());
    } catch (...) {
        Application->ShowException("Unknown exception.");
    }
}
