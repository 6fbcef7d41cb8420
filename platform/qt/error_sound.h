#pragma once

// The desktop's error sound ("dialog-error" of the sound theme), or the plain beep where
// no sound service is available. The sound library is loaded on first use, not at start.
// Where no sound can be played, nothing is written on standard error either.
void playErrorSound();
