#pragma once

// Small helpers that the plaza screens share: the option texts of a card's attributes, a duration in
// words, a board message as rich text with its expressions, and showing or enabling a named component.
// The photo helpers are with the photo cache.

#include "Classes/social/plaza/SquareRecords.h"
#include "quivanelab/ui/text/TextAttribute.h"

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace quivane {

class TextShow;

namespace SquareUtils {

void setVisibleUENode(engine::Node* surface, const std::string& name, bool visible);
void setEnableUENode(engine::Node* surface, const std::string& name, bool enable, bool children);

/// The option text of an index; empty for 0 and for an index past the list.
std::string getCacheSexFromIndex(uint8_t index);
std::string getCacheAgeFromIndex(uint8_t index);
std::string getCacheRegionFromIndex(uint8_t index);

/// Hours and minutes for an hour or more, else minutes and seconds, to the nearest second; empty for 0.
std::string formatTimeWithSecconsInChinese(float seconds);

/// Appends the message: its time, its author (a link) and its content with the expressions drawn.
void createMessageNode(const SquareChatData& message, TextShow* view, int fontSize, bool noColon);
/// Laid over the author's name: "tag=..|id=..|name=..|", which the boards read back when it is touched.
qv::TextAttribute createMessageInfo(const SquareChatData& message, int fontSize);
/// `markup` in a font element of that colour (0xAARRGGBB, shown opaque) and size.
std::string formatToXml(const std::string& markup, const int& colour, int fontSize);
/// Markup of a message's text: plain runs escaped in "<a>" elements, each expression code as its picture.
std::string parseExpression(const std::string& text);

} // namespace SquareUtils

} // namespace quivane
