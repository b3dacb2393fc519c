#include "Classes/pay/ChannelToken.h"

namespace quivane {

namespace {

void appendQuoted(std::string& json, std::string_view text) {
    json += '"';
    for (const char character : text) {
        if (character == '"' || character == '\\')
            json += '\\';
        json += character;
    }
    json += '"';
}

} // namespace

std::string jsonObject(std::initializer_list<std::pair<std::string_view, std::string_view>> members,
                       std::string_view separator) {
    std::string json = "{";
    for (const auto& [name, value] : members) {
        if (json.size() > 1)
            json += separator;
        appendQuoted(json, name);
        json += ':';
        appendQuoted(json, value);
    }
    return json + '}';
}

std::string Bytes2String(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

} // namespace quivane
