/*
 * Looks texts up by file number and id, in tables that are filled on demand. A lookup goes through
 * findText, which reads the file the first time: loadText fetches it, and readFile visits each "="
 * in it, with getId looking back for the id and getString ahead for the text. The tables are
 * shared by all callers and stay until release.
 */
#include "Classes/app/TextParse.h"

#include "engine/base/Missing.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/file/LoadData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace quivane {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// In UTF-8, bytes from here up belong to characters of more than one byte.
constexpr uint8_t kFirstNonAscii = 0x80;

/// In the order of `TextFile`.
constexpr std::array<const char*, TextParse::kFileCount> kFilePaths{
    "txt/menu.txt",
    "txt/utilext.txt",
    "txt/npcmenu.txt",
    "txt/attribute.txt",
    "txt/shop.txt",
    "txt/tasklist.txt",
    "txt/warning.txt",
    "txt/social.txt",
    "txt/roleintro.txt",
    "res://download.txt",
    "txt/single.txt",
    "txt/vip.txt",
    "txt/manor.txt",
    "txt/face.txt",
    "txt/cdkey-exchange.txt",
    "res://txt/loadingres.txt",
    "txt/contact.txt",
    "txt/test.txt",
    "res://txt/loadingString.txt",
    "txt/square.txt",
    "txt/wakeup.txt",
    "txt/petcard.txt",
    "txt/legion.txt",
};

// Copied because strtol needs a terminating NUL. It stops at the first character that is no digit,
// so "7=c" gives 7, and text without a leading number gives 0.
int leadingNumber(std::string_view text) {
    return int(std::strtol(std::string(text).c_str(), nullptr, 10));
}

} // namespace

std::array<std::optional<TextParse::Table>, TextParse::kFileCount> TextParse::file_map;

// The pointer leads into the table and is good only until release.
const std::string* TextParse::findText(int file, int id) {
    if (file < 0 || file >= int(file_map.size()))
        return nullptr;
    auto& table = file_map[file];
    // The table is put in place before the read, so a file that gives no texts leaves an empty
    // table and is not read again at each lookup.
    if (!table)
        readFile(kFilePaths[file], table.emplace());
    const auto entry = table->find(id);
    return entry != table->end() ? &entry->second : nullptr;
}

std::string TextParse::getString(int file, int id) {
    if (const std::string* found = findText(file, id))
        return *found;
    engine::logMissing("text", std::to_string(id) + " of text file " + std::to_string(file));
    // In this note, index is the file number and pos the id of the text.
    return qv::stringFormat("not found string index={0%d} , pos={1%d}", file, id);
}

bool TextParse::hasString(int file, int id) {
    return findText(file, id) != nullptr;
}

void TextParse::release() {
    // Back to no table at all: an empty one would count as read.
    file_map.fill(std::nullopt);
}

// Goes by "=" and not by line. In "5=a=b", the first "=" stores "a=b" under 5; the second leads
// back to 5 as well, finds the entry filled and changes nothing.
void TextParse::readFile(std::string_view path, Table& table) {
    const std::string content = loadText(path);
    for (size_t at = content.find('='); at != std::string::npos; at = content.find('=', at + 1)) {
        // At a "=" that opens the file, `at - 1` wraps, and getId finds the file's first id.
        std::string& entry = table[getId(content, 0, at - 1)];
        if (entry.empty())
            entry = getString(content, at + 1, content.size());
    }
}

int TextParse::getId(std::string_view text, size_t start, size_t end) {
    // For a "=" at position 0, `end` has wrapped to the largest value, and adding 1 brings it back
    // to 0, so the loop below does not run.
    const size_t afterId = std::min(end + 1, text.size());
    for (size_t at = afterId; at > start; --at) {
        const auto before = static_cast<uint8_t>(text[at - 1]);
        // A line may also end at a lone CR: without it, every id after such a line would be the one before
        // it.
        if (before == '\n' || before == '\r')
            return leadingNumber(text.substr(at, afterId - at));
        // Such a byte shows that this "=" stands inside a text and not after an id.
        if (before >= kFirstNonAscii)
            break;
    }
    // No id is written in such bytes. The file's first id has its text already, so this "=" adds nothing.
    return leadingNumber(text.substr(start, text.find('=', start) - start));
}

std::string TextParse::getString(std::string_view text, size_t start, size_t end) {
    // Clamped because substr throws when the start lies beyond the end.
    const std::string_view rest = text.substr(std::min(start, text.size()));
    // `end` limits the search, not the result: with no line end found this is npos, and the whole
    // rest is taken.
    const size_t lineEnd = rest.substr(0, end > start ? end - start : 0).find_first_of("\r\n");
    return std::string(rest.substr(0, lineEnd));
}

// Copied by length, so zero bytes within the data are kept.
std::string TextParse::convertBytesToString(const uint8_t* bytes, size_t count) {
    return {bytes, bytes + count};
}

std::string TextParse::loadText(std::string_view path) {
    const qv::FileData file = qv::loadData(path);
    std::string content = convertBytesToString(file.bytes().data(), file.bytes().size());
    // Left in place, the mark would stand before the first id, and leadingNumber would read that
    // id as 0.
    if (content.starts_with(kByteOrderMark))
        content.erase(0, kByteOrderMark.size());
    return content;
}

} // namespace quivane
