#include "Classes/update/download/DownloadTexts.h"

#include "Classes/app/Text.h"
#include "quivanelab/core/Strings.h"

namespace quivane {
namespace {

constexpr TextId kTimeLeft{TextFile::LoadingRes, 7};
constexpr TextId kSeconds{TextFile::LoadingRes, 8};
constexpr TextId kMinutes{TextFile::LoadingRes, 9};
constexpr TextId kHours{TextFile::LoadingRes, 10};
constexpr TextId kNetwork{TextFile::LoadingRes, 21};
constexpr TextId kSpeed{TextFile::LoadingRes, 24};
constexpr TextId kWifi{TextFile::LoadingRes, 26};
constexpr TextId kMobileData{TextFile::LoadingRes, 27};

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr double kKilobyte = 1024;
constexpr double kSlowSpeed = 5 * kKilobyte;

constexpr uint32_t kAlarmingColor = 0xFFFF0000;
constexpr uint32_t kReassuringColor = 0xFF00FF00;

/// The caption, and the value in red or green after it.
std::string captioned(std::string_view opening, TextId caption, const std::string& value, bool alarming) {
    return qv::stringFormat(std::string(opening) + R"({0%s}<a color="{1%s}">{2%s}</a></f>)", text(caption),
                            qv::stringFormat("{0%X}", alarming ? kAlarmingColor : kReassuringColor), value);
}

std::string duration(int seconds) {
    if (seconds >= kHour)
        return std::to_string(seconds / kHour) + text(kHours);
    if (seconds >= kMinute)
        return std::to_string(seconds / kMinute) + text(kMinutes);
    return std::to_string(seconds) + text(kSeconds);
}

} // namespace

std::string timeLeftMarkup(int seconds) {
    return "<f>" + text(kTimeLeft, duration(seconds)) + "</f>";
}

std::string speedMarkup(double bytesPerSecond) {
    const std::string speed = bytesPerSecond < kMegabyte
                                  ? qv::stringFormat("{0%.0f}K/S", bytesPerSecond / kKilobyte)
                                  : qv::stringFormat("{0%.2f}M/S", bytesPerSecond / kMegabyte);
    return captioned("<f>", kSpeed, speed, bytesPerSecond < kSlowSpeed);
}

std::string networkMarkup(bool mobileData, int fontSize) {
    const std::string opening = fontSize > 0 ? qv::stringFormat(R"(<f size="{0%d}">)", fontSize) : "<f>";
    return captioned(opening, kNetwork, text(mobileData ? kMobileData : kWifi), mobileData);
}

std::string sizeText(int64_t bytes) {
    return bytes < kMegabyte ? "< 1M" : std::to_string(bytes / kMegabyte) + "M";
}

} // namespace quivane
