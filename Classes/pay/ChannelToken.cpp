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

int Bytes2String(const unsigned char* source, int count, unsigned char* destination, int capacity) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    if (destination)
        destination[0] = '\0';
    if (!source || count <= 0 || !destination || 2 * static_cast<int64_t>(count) >= capacity)
        return 0;
    for (int i = 0; i < count; ++i) {
        destination[2 * i] = kDigits[source[i] >> 4];
        destination[2 * i + 1] = kDigits[source[i] & 0xF];
    }
    destination[2 * count] = '\0';
    return 2 * count;
}

std::string hexOfText(std::string_view text) {
    const auto count = static_cast<int>(text.size());
    std::string hex(2 * text.size() + 1, '\0');
    hex.resize(Bytes2String(reinterpret_cast<const unsigned char*>(text.data()), count,
                            reinterpret_cast<unsigned char*>(hex.data()), static_cast<int>(hex.size())));
    return hex;
}

} // namespace quivane
