// Colours, strings, numbers and durations.

#include "Classes/app/widget/UtilExt.h"

#include "Classes/app/Text.h"

#include <algorithm>
#include <span>

namespace quivane {
namespace {

constexpr TextId kSecondsWord{TextFile::UtilExt, 63};
constexpr TextId kHoursWord{TextFile::UtilExt, 75};
constexpr TextId kDaysWord{TextFile::UtilExt, 76};
constexpr TextId kMinutesWord{TextFile::UtilExt, 161};
constexpr TextId kTenThousandsWord{TextFile::UtilExt, 215};

constexpr uint32_t kLargestPlainNumber = 999'999;
constexpr uint32_t kTenThousand = 10'000;

/// By `TimeUnit`, and then a month: a duration up to the next unit's length is written in one unit alone.
constexpr int kUnitSeconds[] = {1, 60, 3600, 86'400, 2'592'000};

/// `words` names the units from seconds upward; there is none beyond its last.
std::string durationText(int seconds, char smallest, std::span<const std::string> words) {
    // A style beyond the last word falls back to that word, so Days with only "S" and "M" means
    // minutes.
    const size_t last = std::min(size_t(uint8_t(smallest)), words.size() - 1);
    const int lastLength = kUnitSeconds[last];

    std::string result;
    // Strictly greater, so 60 seconds stay "60S" while 61 become "1M1S".
    if (seconds > kUnitSeconds[last + 1]) {
        for (size_t unit = words.size() - 1; unit > last; --unit) {
            if (const int count = seconds / kUnitSeconds[unit]; count > 0)
                result += std::to_string(count) + words[unit];
            seconds %= kUnitSeconds[unit];
        }
        // Only the seconds style drops an empty last unit: 120 gives "2M".
        if (smallest == TimeUnit::Seconds && seconds == 0)
            return result;
    }
    // In the minutes style, 3725 seconds have left 125 after the hour, which become 3 minutes.
    const int roundedUp = seconds / lastLength + (seconds % lastLength != 0 ? 1 : 0);
    return result + std::to_string(roundedUp) + words[last];
}

} // namespace

engine::Color3 UtilExt::getColor3B(int rgb) {
    return engine::Color3::fromRgb(uint32_t(rgb));
}

qv::Color UtilExt::getColor(int rgb, int alpha) {
    qv::Color color = qv::Color::fromARGB(uint32_t(rgb));
    // Replaces whatever the top byte of `rgb` gave; 255 becomes 1, fully opaque.
    color.a = float(alpha) / 255;
    return color;
}

int UtilExt::getStringNum(std::string_view utf8) {
    // Continuation bytes of UTF-8 have the top bits 10 and are not counted, so two characters of
    // three bytes each give 2. Counting stops at the first zero byte.
    const auto startsCharacter = [](char byte) { return (uint8_t(byte) & 0xC0) != 0x80; };
    return int(std::ranges::count_if(utf8.substr(0, utf8.find('\0')), startsCharacter));
}

std::string UtilExt::keyGetString(std::string_view text, std::string_view key) {
    const size_t keyStart = text.find(key);
    const size_t bar = text.find('|', keyStart);
    // A missing key and a value without its closing bar both end here. In "a=1|b=2|" the key "b="
    // starts at 4 and the bar is at 7, which leaves "2".
    if (bar == text.npos || bar < keyStart + key.size())
        return {};
    return std::string(text.substr(0, bar).substr(keyStart + key.size()));
}

std::string UtilExt::numToString(uint32_t number) {
    if (number <= kLargestPlainNumber)
        return std::to_string(number);
    // Rounds to the nearest: 1,234,999 gives 123 and 1,235,000 gives 124. The sum is made in 64
    // bits, as it could overflow 32.
    return std::to_string((uint64_t(number) + kTenThousand / 2) / kTenThousand) + text(kTenThousandsWord);
}

std::string UtilExt::nameRemoveServerFlag(std::string_view name) {
    return std::string(name.substr(0, name.find('[')));
}

std::string UtilExt::secondToString(int seconds, char style) {
    // Ordered from the smallest unit up, to match kUnitSeconds.
    const std::string words[] = {text(kSecondsWord), text(kMinutesWord), text(kHoursWord), text(kDaysWord)};
    return durationText(seconds, style, words);
}

std::string UtilExt::secondToStringInEngLish(int seconds, char style) {
    const std::string words[] = {"S", "M"};
    return durationText(seconds, style, words);
}

} // namespace quivane
