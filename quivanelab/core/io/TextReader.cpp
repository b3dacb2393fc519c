#include "quivanelab/core/io/TextReader.h"

#include "quivanelab/core/Strings.h"

namespace qv {
namespace {

constexpr std::string_view kSeparator = ",";

/// A list ends with its text as well as with its count: a count that a damaged file gives as millions would
/// otherwise fill memory with empty elements read past the end.
template <class T> std::vector<T> readList(TextReader& reader, T (*readElement)(TextReader&)) {
    std::vector<T> elements;
    for (int32_t count = TextDeserialize::getInt(reader); count > 0 && reader.remain() > 0; --count)
        elements.push_back(readElement(reader));
    return elements;
}

} // namespace

bool TextReader::read(std::string* out) {
    return readLen(1, out);
}

bool TextReader::readLen(int length, std::string* out) {
    // A negative length or position, which `skip` and `setPosition` allow, would read before the text: such a
    // read is refused rather than taken from outside it.
    if (length < 0 || position_ < 0 || remain() <= 0)
        return false;
    out->assign(text_, position_, length);
    position_ += static_cast<int>(out->size());
    return true;
}

std::string TextDeserialize::getNext(TextReader& reader) {
    std::string value;
    for (std::string byte; reader.read(&byte) && byte != kSeparator;)
        value += byte;
    return value;
}

int32_t TextDeserialize::getInt(TextReader& reader) {
    return stringToInt(getNext(reader));
}

int32_t TextDeserialize::getLong(TextReader& reader) {
    return getInt(reader);
}

int16_t TextDeserialize::getShort(TextReader& reader) {
    return static_cast<int16_t>(getInt(reader));
}

int8_t TextDeserialize::getByte(TextReader& reader) {
    return static_cast<int8_t>(getInt(reader));
}

float TextDeserialize::getFloat(TextReader& reader) {
    return stringToFloat(getNext(reader));
}

double TextDeserialize::getDouble(TextReader& reader) {
    return stringToDouble(getNext(reader));
}

bool TextDeserialize::getBoolean(TextReader& reader) {
    return stringToBool(getNext(reader));
}

std::string TextDeserialize::getString(TextReader& reader) {
    std::string text;
    std::string separator;
    if (reader.readLen(getInt(reader), &text))
        reader.read(&separator);
    return text;
}

std::vector<std::string> TextDeserialize::getStrings(TextReader& reader) {
    return readList(reader, getString);
}

std::vector<bool> TextDeserialize::getBooleans(TextReader& reader) {
    return readList(reader, getBoolean);
}

} // namespace qv
