#pragma once

// The decimal separator of the user's regional settings, read afresh on every call so a
// change of those settings takes effect at once. ',' where it is not one ASCII character.
char DecimalSeparator();
