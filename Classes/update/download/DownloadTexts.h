#pragma once

// The figures of a download, put into words.

#include <cstdint>
#include <string>

namespace quivane {

constexpr int64_t kMegabyte = 1 << 20;

// These three are markup.

/// In the largest of hours, minutes and seconds that it reaches.
std::string timeLeftMarkup(int seconds);
/// Red when it is very slow.
std::string speedMarkup(double bytesPerSecond);
/// Red on mobile data.
std::string networkMarkup(bool mobileData, int fontSize = 0);

/// "12M", or "< 1M".
std::string sizeText(int64_t bytes);

} // namespace quivane
