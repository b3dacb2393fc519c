/*
 * Names the message numbers for the character's attributes, titles and star chart, and the
 * currency codes found inside one of the bodies. Types with a Reply come in pairs, the reply being
 * the request plus one, and the rest stand alone. Module 0x35 is spread over three groups, so its
 * numbers must be checked against each of them before a new one is added.
 */
#pragma once

// Message types of attributes, titles and the star chart (modules 0x35, 0x64, 0x7A).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetGS = 0x3517;
inline constexpr MessageType GetGSReply = 0x3518;
inline constexpr MessageType AttributInfo = 0x3521;
inline constexpr MessageType AttributInfoReply = 0x3522;
inline constexpr MessageType AchieventPoint = 0x3523;
inline constexpr MessageType AchieventPointReply = 0x3524;

inline constexpr MessageType TitleList = 0x6400;
inline constexpr MessageType TitleListReply = 0x6401;
inline constexpr MessageType ChangeTitle = 0x6402;
inline constexpr MessageType ChangeTitleReply = 0x6403;

inline constexpr MessageType StarMYZSNum = 0x7A00;
inline constexpr MessageType StarMYZSNumReply = 0x7A01;
/// Pushed: the player's new MYZS count.
inline constexpr MessageType StarMYZSNumChanged = 0x7A02;
// StarMYZSNumChanged takes 0x7A02, so from here the requests are odd and the replies even.
inline constexpr MessageType StarMainInfo = 0x7A03;
inline constexpr MessageType StarMainInfoReply = 0x7A04;
inline constexpr MessageType StarOneDetail = 0x7A05;
inline constexpr MessageType StarOneDetailReply = 0x7A06;
inline constexpr MessageType StarOneUpdate = 0x7A07;
inline constexpr MessageType StarOneUpdateReply = 0x7A08;

inline constexpr MessageType PersonalAttribute = 0x3500;
inline constexpr MessageType PersonalAttributeReply = 0x3501;

inline constexpr MessageType LevelUp = 0x3502;
inline constexpr MessageType ExperienceGained = 0x3505;
inline constexpr MessageType MoneyChanged = 0x350C;
inline constexpr MessageType ProfessionChanged = 0x3514;
// SoulPower and SoulAbsorbed come just before GetGS (0x3517), and the soul types go on at 0x3519
// after its reply.
inline constexpr MessageType SoulPower = 0x3515;
inline constexpr MessageType SoulAbsorbed = 0x3516;
inline constexpr MessageType SoulSkillObtained = 0x3519;
inline constexpr MessageType SoulCatchingOpened = 0x351A;
inline constexpr MessageType SecondGuide = 0x351B;
inline constexpr MessageType SoulDamage = 0x351C;
inline constexpr MessageType SoulAmount = 0x351D;
inline constexpr MessageType NumberEffect = 0x3520;
inline constexpr MessageType TitleObtained = 0x6404;
inline constexpr MessageType PlayerTitle = 0x6405;

/// The currency that a `MoneyChanged` body names in its first byte.
inline constexpr uint8_t DiamondsKind = 2;
// A value inside a body, not a message type, hence the one-byte type. A MoneyChanged body that
// starts with the byte 4 is about this currency. The codes are not contiguous, as 3 has no name
// here, so do not use them as indexes into a packed table.
inline constexpr uint8_t MoneyKind = 4;
inline constexpr uint8_t CouponsKind = 5;

} // namespace quivane::msg
