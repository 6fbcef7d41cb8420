#pragma once

#include "platform/seam/peers.h"

// What a result text's context menu says, on every backend that draws the menu itself.
inline constexpr CopyMenuWords resultTextCopyMenu{"&Копировать", "Выделить всё"};
