/*
 * Splits a TextId into the file number and id that TextParse looks up.
 */
#include "Classes/app/Text.h"

#include "Classes/app/TextParse.h"

namespace quivane {

std::string text(TextId id) {
    return TextParse::getString(static_cast<int>(id.file), id.id);
}

bool hasText(TextId id) {
    return TextParse::hasString(static_cast<int>(id.file), id.id);
}

} // namespace quivane
