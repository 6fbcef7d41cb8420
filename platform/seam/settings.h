#pragma once

// Settings of the designer's properties, kept by the layer and carried out by a backend.

enum class TCursor { crDefault, crHandPoint };
using enum TCursor;

enum class TBevelCut { bvNone, bvLowered, bvRaised };
using enum TBevelCut;

enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
enum class TFormBorderStyle { bsSizeable, bsSingle };
using enum TFormBorderStyle;

enum class TLabelPosition { lpAbove };
using enum TLabelPosition;
