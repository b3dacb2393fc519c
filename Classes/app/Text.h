#pragma once

// Names for the texts of the text tables:
//
//     constexpr TextId kSortCoolingDown{TextFile::Warning, 80};
//     showError(text(kSortCoolingDown, seconds));

#include "quivanelab/core/StringFormat.h"

#include <string>

namespace quivane {

/// The files by number. `Download`, `LoadingRes` and `LoadingString` are among the application's assets; the
/// others must not be asked for before the resource packages are mounted.
enum class TextFile {
    Menu = 0,
    UtilExt = 1,
    NpcMenu = 2,
    Attribute = 3,
    Shop = 4,
    TaskList = 5,
    Warning = 6,
    Social = 7,
    RoleIntro = 8,
    Download = 9,
    Single = 10,
    Vip = 11,
    Manor = 12,
    Face = 13,
    CdkeyExchange = 14,
    LoadingRes = 15,
    Contact = 16,
    Test = 17,
    LoadingString = 18,
    Square = 19,
    Wakeup = 20,
    PetCard = 21,
    Legion = 22,
};

struct TextId {
    TextFile file;
    int id;

    /// A later text of a run of consecutive ids.
    constexpr TextId operator+(int offset) const { return {file, id + offset}; }
    constexpr bool operator==(const TextId&) const = default;
};

/// The text as it stands in its file.
std::string text(TextId id);

/// The text with its placeholders filled in, as by `qv::stringFormat`.
template <typename... Arguments> std::string text(TextId id, const Arguments&... arguments) {
    return qv::stringFormat(text(id), arguments...);
}

/// For a text that the content may leave out.
bool hasText(TextId id);

} // namespace quivane
