#pragma once

#include <functional>

// Runs a handler on behalf of the toolkit's event code. An exception that escapes it never
// crosses into the toolkit: it is shown in the application's error box and the program carries on.
void Dispatch(const std::function<void()>& handler);
