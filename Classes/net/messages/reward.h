#pragma once

// Message types of reward claims and the month card (modules 0x53, 0x7C).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType PKReward = 0x5300;
inline constexpr MessageType PKRewardReply = 0x5301;
inline constexpr MessageType SUBReward = 0x5302;
inline constexpr MessageType SUBRewardReply = 0x5303;
inline constexpr MessageType GetReward = 0x5304;
inline constexpr MessageType GetRewardReply = 0x5305;
inline constexpr MessageType GetRewardItemInfo = 0x5306;
inline constexpr MessageType GetRewardItemInfoReply = 0x5307;
inline constexpr MessageType ReqOnLineRewardItemList = 0x530B;
inline constexpr MessageType ReqOnLineRewardItemListReply = 0x530C;
inline constexpr MessageType ReqGetOnLineBigReward = 0x530D;
inline constexpr MessageType ReqGetOnLineBigRewardReply = 0x530E;
inline constexpr MessageType ReqSignInDayInfo = 0x5310;
inline constexpr MessageType ReqSignInDayInfoReply = 0x5311;
inline constexpr MessageType ReqSignInRewardInfo = 0x5312;
inline constexpr MessageType ReqSignInRewardInfoReply = 0x5313;
inline constexpr MessageType ReqGetSignInReward = 0x5314;
inline constexpr MessageType ReqGetSignInRewardReply = 0x5315;
// 0x5317 and 0x5318 carry one message each way. To the server, 0x5317 asks where a board entry's missing
// package is and 0x5318 asks for the sliced-download rewards; from it, 0x5317 is the download-reward notice
// (`DownloadReward`) and 0x5318 the answer about the package.
inline constexpr MessageType UpdateResRequset = 0x5317;
inline constexpr MessageType UpdateResResponse = 0x5318;
inline constexpr MessageType ReqSlicedDownList = 0x5318;
inline constexpr MessageType ReqSlicedDownListReply = 0x5319;
inline constexpr MessageType ReqSlicedDownClaim = 0x531A;
inline constexpr MessageType ReqSlicedDownClaimReply = 0x531B;
inline constexpr MessageType AchievementPointsChanged = 0x531C;
inline constexpr MessageType ReqLoginRewardInfo = 0x531F;
inline constexpr MessageType ReqLoginRewardInfoReply = 0x5320;
inline constexpr MessageType ReqGetLoginReward = 0x5321;
inline constexpr MessageType ReqGetLoginRewardReply = 0x5322;

inline constexpr MessageType ReqMonthCardVip = 0x7C00;
inline constexpr MessageType ReqMonthCardVipReply = 0x7C01;
inline constexpr MessageType ReqMonthCardReward = 0x7C04;
inline constexpr MessageType ReqMonthCardRewardReply = 0x7C05;

inline constexpr MessageType RewardAvailable = 0x5308;
inline constexpr MessageType OnlineReward = 0x5309;
inline constexpr MessageType RewardQuiet = 0x530A;
inline constexpr MessageType RewardPopUp = 0x5316;
inline constexpr MessageType DownloadReward = 0x5317; ///< From the server; see `UpdateResRequset`.
inline constexpr MessageType LoginReward = 0x531E;
inline constexpr MessageType RewardQuietB = 0x540B;

} // namespace quivane::msg
