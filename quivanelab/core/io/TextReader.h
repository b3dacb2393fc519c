// A cursor over a text, and the readers of the comma-separated form in which the content editor's XML packs
// its values: "7," is a value, "3,a,b," a string (length, bytes, separator), and a list is a count and its
// elements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

class TextReader {
public:
    explicit TextReader(std::string text) : text_(std::move(text)) {}

    int position() const { return position_; }
    void setPosition(int position) { position_ = position; }
    void skip(int count) { position_ += count; }
    int remain() const { return static_cast<int>(text_.size()) - position_; }

    /// Reads one byte; false at the end.
    bool read(std::string* out);
    /// Reads `length` bytes, or as many as remain; false when none remain or `length` is negative.
    bool readLen(int length, std::string* out);

private:
    std::string text_;
    int position_ = 0;
};

class TextDeserialize {
public:
    /// The bytes up to the next comma, which is consumed.
    static std::string getNext(TextReader& reader);

    // An empty integer is 0 and an unreadable one -1.
    static int32_t getInt(TextReader& reader);
    static int32_t getLong(TextReader& reader);
    static int16_t getShort(TextReader& reader);
    static int8_t getByte(TextReader& reader);

    static float getFloat(TextReader& reader);
    static double getDouble(TextReader& reader);
    static bool getBoolean(TextReader& reader);
    static std::string getString(TextReader& reader);

    // A list ends with the text, whatever its count claims.
    static std::vector<std::string> getStrings(TextReader& reader);
    static std::vector<bool> getBooleans(TextReader& reader);
};

} // namespace qv
