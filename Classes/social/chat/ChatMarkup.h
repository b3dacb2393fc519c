#pragma once

// The markup in chat texts: faces, links to items and pets, and the marker of a voice message.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quivane {

class ChatMarkup {
public:
    /// A voice marker's parts, and where it stands in the text: from `begin` up to `end`.
    struct Voice {
        std::string fileName;
        std::string seconds;
        size_t begin = 0;
        size_t end = 0;
    };

    /// What the text around faces and links is: markup of its own (system lines and notices), or what a
    /// player wrote, shown as it stands.
    enum class Plain { Markup, Written };

    /// The display markup of a received text. Face codes become pictures, and the text around them and
    /// around links is wrapped in elements of its own. Of written text, only the first item link and the
    /// first pet link between two faces stay markup.
    static std::string parseContent(std::string_view received, Plain plain = Plain::Markup);
    static std::string removeTextFlag(std::string_view markup);
    /// The picture of face 0 to 19.
    static std::string faceImage(int face);

    static std::string formatVoiceContent(std::string_view fileName, std::string_view seconds);
    /// The first marker of the text; nothing unless it is whole and has both its parts.
    static std::optional<Voice> findVoiceMarker(std::string_view received);

    // The links as they are sent. The colour is 0xRRGGBB; the name is markup, as the item's or pet's
    // detail shows it.
    static std::string formatItemLink(uint32_t color, uint64_t itemId, std::string_view name);
    static std::string formatPetLink(uint32_t color, uint64_t petId, std::string_view name);
};

} // namespace quivane
