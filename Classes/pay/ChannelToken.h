#pragma once

// What a channel login shows the account service: which channel vouches for the player, and the token in the
// form that the service expects of that channel.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace quivane {

namespace login_type {
constexpr int8_t kDL = 1;
constexpr int8_t kTaiwan = 1;
constexpr int8_t kUC = 2;
constexpr int8_t kNd91 = 3;
constexpr int8_t kV360 = 4;
constexpr int8_t kV51 = 7;
constexpr int8_t kXiaomi = 9;
constexpr int8_t kPPS = 10;
constexpr int8_t kMobage = 11;
constexpr int8_t kE7wan = 12;
constexpr int8_t kPptv = 13;
constexpr int8_t kOppo = 14;
constexpr int8_t kV3g = 15;
constexpr int8_t kRVKQ = 16;
constexpr int8_t kWdj = 17;
constexpr int8_t kLenovo = 18;
constexpr int8_t kKuDong = 19;
constexpr int8_t kSina = 20;
constexpr int8_t kSanxing = 21;
constexpr int8_t kChangWan = 22;
constexpr int8_t kV4399 = 23;
constexpr int8_t kSohu = 24;
constexpr int8_t kWegame = 25;
constexpr int8_t kPPW = 26;
constexpr int8_t kDK = 27;
constexpr int8_t kDoveviv = 28;
constexpr int8_t kVietnam = 30;
constexpr int8_t kV37 = 31;
constexpr int8_t kJinli = 32;
constexpr int8_t kYouLong = 34;
constexpr int8_t kBykn = 35;
constexpr int8_t kMMY = 36;
constexpr int8_t kShiYao = 37;
constexpr int8_t kYouYou = 38;
constexpr int8_t kTianTian = 39;
constexpr int8_t kLvyou = 41;
constexpr int8_t kIndonesia = 42;
constexpr int8_t kOwnSdk = 100;
} // namespace login_type

/// A JSON object of string members, in this order. Only quotes and backslashes are escaped.
std::string jsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members,
                       std::string_view separator = ",");

/// Writes two upper-case hexadecimal digits for each of `count` bytes, high half first, and a closing zero,
/// and gives the number of digits. When they would not fit below `capacity`, or there is nothing to write,
/// it gives 0 and leaves `destination` an empty text.
int Bytes2String(const unsigned char* source, int count, unsigned char* destination, int capacity);

/// The same for a whole text, into a buffer that always fits it.
std::string hexOfText(std::string_view text);

} // namespace quivane
