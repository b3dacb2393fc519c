/*
 * Names the chat message numbers of two modules: 0x44 holds the channel settings and chat details,
 * 0x80 the sending of messages and the channel limit. Each Reply is its request plus one.
 */
#pragma once

// Message types of chat (modules 0x44, 0x80).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType SetChannelSetting = 0x4400;
inline constexpr MessageType SetChannelSettingReply = 0x4401;
inline constexpr MessageType GetChannelSetting = 0x4402;
inline constexpr MessageType GetChannelSettingReply = 0x4403;
inline constexpr MessageType ChatDetail = 0x4409;
inline constexpr MessageType ChatDetailReply = 0x440A;

inline constexpr MessageType SendSecreteChatMessage = 0x8000;
inline constexpr MessageType SendSecreteChatMessageReply = 0x8001;
inline constexpr MessageType SendChatMessage = 0x8002;
inline constexpr MessageType SendChatMessageReply = 0x8003;
inline constexpr MessageType ReqChannelChatLimit = 0x8006;
inline constexpr MessageType ReqChannelChatLimitReply = 0x8007;

// Follows SendChatMessageReply (0x8003) but belongs to no request and reply pair.
inline constexpr MessageType ChatMessage = 0x8004;

// Sits directly before ChatDetail (0x4409), in the settings module and not in 0x80.
inline constexpr MessageType NoticeLine = 0x4408;

} // namespace quivane::msg
