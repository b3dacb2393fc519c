// Writes resource packages, without the help of the code that reads them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace test {

// Gathers index records and contents in two strings, which build joins. Since build changes
// nothing, more can be added afterwards and the package built again.
class PackageBuilder {
public:
    /// `name` begins with "/".
    PackageBuilder& add(std::string_view name, std::string_view content, int64_t version = 1) {
        // Must come before the content is appended, as the offset is the data's size so far: after
        // a first entry of "abc" at 0, the next is at 3.
        addRecord(name, static_cast<int32_t>(data_.size()), static_cast<int32_t>(content.size()), version);
        data_ += content;
        return *this;
    }

    /// An index record alone, which may point anywhere.
    PackageBuilder& addRecord(std::string_view name, int32_t offset, int32_t size, int64_t version = 1) {
        const int64_t storedHash = 0;
        const int32_t unusedNumber = 0;
        records_ += bytesOf(storedHash) + bytesOf(unusedNumber) + counted(name) + bytesOf(unusedNumber);
        records_ += counted("md5") + bytesOf(offset) + bytesOf(size) + bytesOf(version) + counted("");
        ++count_;
        return *this;
    }

    std::string build() const {
        const std::string rest = "QVET" + bytesOf(count_) + records_ + "QVTK" + data_ + "QVED";
        // The length counts the whole package, with the leading tag and the length itself: 28 for
        // an empty one, 4 + 8 + 16.
        return "QVFS" + bytesOf<int64_t>(4 + sizeof(int64_t) + rest.size()) + rest;
    }

private:
    template <class Integer> static std::string bytesOf(Integer value) {
        // Copies the value in the machine's own byte order.
        return {reinterpret_cast<const char*>(&value), sizeof value};
    }

    static std::string counted(std::string_view text) {
        // The length prefix has 16 bits, so a text may have at most 65,535 bytes.
        return bytesOf(static_cast<uint16_t>(text.size())).append(text);
    }

    int32_t count_ = 0;
    std::string records_;
    std::string data_;
};

} // namespace test
