#pragma once

// How the chat window numbers its channels and draws a message. The HUD's chat ticker draws the same way.

#include <cstdint>

namespace quivane {

struct CHAT_MESSAGE;
class TextShow;

class ChatRoomUI {
public:
    /// The first six are those that the player can send on.
    enum Channel : int { kLocalArea, kNation, kPrivate, kGuild, kTeam, kHorn, kSystem, kOther };

    static Channel getChannelIndex(uint32_t flags);
    /// Appends the message as a paragraph: channel, sender and content. Its runs link to the sender.
    static void createMessageNode(const CHAT_MESSAGE& message, TextShow& view, bool hideChannel,
                                  int fontSize);
};

} // namespace quivane
