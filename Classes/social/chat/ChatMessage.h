#pragma once

// One chat message, and the flags that name the channels in it and on the wire.

#include <cstdint>
#include <string>

namespace quivane {

inline constexpr uint32_t CHAT_CHANNEL_SYSTEM = 0x01000000;
inline constexpr uint32_t CHAT_CHANNEL_DEBUG = 0x02000000;
inline constexpr uint32_t CHAT_CHANNEL_PRIVATE = 0x04000000;
inline constexpr uint32_t CHAT_CHANNEL_NATION = 0x08000000;
inline constexpr uint32_t CHAT_CHANNEL_TEAM = 0x10000000;
inline constexpr uint32_t CHAT_CHANNEL_GUILD = 0x20000000;
inline constexpr uint32_t CHAT_CHANNEL_BIT30 = 0x40000000;
inline constexpr uint32_t CHAT_CHANNEL_BIT31 = 0x80000000;
/// A notice of the client's own, whose `nameColor` is that of the whole line.
inline constexpr uint32_t CHAT_CHANNEL_LOCAL = 0xFFFFFFFF;

struct CHAT_MESSAGE {
    bool isVoice() const { return !voiceFileName.empty() && !voiceSeconds.empty(); }

    uint32_t channel = 0;
    int32_t nameColor = 0; ///< 0xRRGGBB
    /// The sender; in the player's own private message, the other party.
    uint32_t roleId = 0;
    std::string sendName;
    std::string content; ///< Display markup.
    uint8_t isSelf = 0;  ///< 1 for the player's own private message.
    uint8_t nation = 0;
    uint8_t serverId = 0;
    uint8_t showName = 1; ///< 1 when the sender's name and ":" come before the content.
    std::string voiceFileName;
    std::string voiceSeconds;
    int32_t vipLevel = 0;

    /// The sender's VIP badge, before the name: none, narrow for the levels up to `kLastNarrowBadge`, and
    /// wide for those above up to `kLastBadge`.
    enum class Badge : uint8_t { None, Narrow, Wide };
    static constexpr int32_t kLastNarrowBadge = 7;
    static constexpr int32_t kLastBadge = 10;
    Badge badge() const {
        if (vipLevel < 1 || vipLevel > kLastBadge)
            return Badge::None;
        return vipLevel <= kLastNarrowBadge ? Badge::Narrow : Badge::Wide;
    }
    /// How far the badge moves the text of the line on, in points.
    float badgeShift() const { return shiftFor(badge(), 16, 22); }
    /// How much further on a voice bubble after the text of a badged line stands, in points.
    float badgeRoom() const { return shiftFor(badge(), 32, 44); }

private:
    static float shiftFor(Badge badge, float narrow, float wide) {
        switch (badge) {
        case Badge::Narrow:
            return narrow;
        case Badge::Wide:
            return wide;
        case Badge::None:
            break;
        }
        return 0;
    }
};

} // namespace quivane
