#pragma once

#include <cstddef>

// The most resident memory this process has had so far (VmHWM), in kilobytes.
std::size_t peakResidentKilobytes();

// AddressSanitizer keeps freed memory in quarantine, so its process grows by design.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool memoryGrowsByDesign = true;
#else
inline constexpr bool memoryGrowsByDesign = false;
#endif
