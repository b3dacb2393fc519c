#pragma once

// The text tables: every text that the player sees is a line "id=text" in one of 23 numbered files. A file
// is read when one of its texts is first asked for, and at most once until `release`. Code that knows which
// text it wants names it with a `TextId` (Text.h). GL thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quivane {

class TextParse {
public:
    using Table = std::map<int, std::string>;

    /// The text, or a note that names the file and the id when there is none.
    static std::string getString(int file, int id);
    /// For a text that the content may leave out.
    static bool hasString(int file, int id);

    /// Forgets every file, so that each is read again.
    static void release();

    /// Adds the texts of the file at a scheme path. The first non-empty text of an id wins.
    static void readFile(std::string_view path, Table& table);
    /// The id of the line whose "=" stands right after `end`. The file's first line begins at `start`.
    static int getId(std::string_view text, size_t start, size_t end);
    /// From `start` up to the first line end before `end`, or to the end of `text` when there is none.
    static std::string getString(std::string_view text, size_t start, size_t end);
    static std::string convertBytesToString(const uint8_t* bytes, size_t count);

    /// A whole file without its byte-order mark; empty when it cannot be read.
    static std::string loadText(std::string_view path);

    static constexpr size_t kFileCount = 23;

private:
    static const std::string* findText(int file, int id);

    /// One table for each file number, empty until one of the file's texts is asked for.
    static std::array<std::optional<Table>, kFileCount> file_map;
};

} // namespace quivane
