/*
 * Holds the numbers for sending, listing, reading and deleting mail, followed by a second group
 * with the high byte 0x4A. In the first group each request is followed by its reply, one higher;
 * the second group has no Reply constants.
 */
#pragma once

// Message types of mail (module 0x48).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType SendMail = 0x4802;
inline constexpr MessageType SendMailReply = 0x4803;
inline constexpr MessageType GetMailList = 0x4804;
inline constexpr MessageType GetMailListReply = 0x4805;
inline constexpr MessageType MailDetail = 0x4806;
inline constexpr MessageType MailDetailReply = 0x4807;
inline constexpr MessageType MailGetItem = 0x4808;
inline constexpr MessageType MailGetItemReply = 0x4809;
inline constexpr MessageType MailDelete = 0x480A;
inline constexpr MessageType MailDeleteReply = 0x480B;
// Requests turn odd from here, as 0x480C is not used in this list. The pair after this one crosses
// a digit: 0x480F plus one is 0x4810.
inline constexpr MessageType MailGetAllItem = 0x480D;
inline constexpr MessageType MailGetAllItemReply = 0x480E;
inline constexpr MessageType MailOneKeyDeleteAll = 0x480F;
inline constexpr MessageType MailOneKeyDeleteAllReply = 0x4810;

inline constexpr MessageType UnreadMail = 0x4A04;
inline constexpr MessageType RechargeNotice = 0x4A06;
inline constexpr MessageType SystemChat = 0x4A08;
inline constexpr MessageType AppRatingQuestion = 0x4A09;
inline constexpr MessageType MicroblogShare = 0x4A0A;
inline constexpr MessageType RatingWithRewards = 0x4A0C;

} // namespace quivane::msg
