/*
 * Names the message numbers of dungeons and of the contests run like them. Pairs of request and
 * reply come first, the reply being the request plus one, and types without a partner are mostly
 * in the last group. Several of those single types fill the number just before the request that
 * takes up the same matter, so the numeric order shows related messages better than the order of
 * the lines. Two types lie outside module 0x43.
 */
#pragma once

// Message types of dungeons, the tower of fate and the hall of heroes (module 0x43).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequestUnderCityList = 0x4300;
inline constexpr MessageType RequestUnderCityListReply = 0x4301;
/// Pushed after an entry request: the dungeon whose team the player now waits for, and the estimate.
inline constexpr MessageType UnderCityWaiting = 0x4302;
// The question comes as DungeonEntryQuestion (0x4303), just before this number.
inline constexpr MessageType EnterUnderCityVote = 0x4304;
inline constexpr MessageType EnterUnderCityVoteReply = 0x4305;
inline constexpr MessageType CancelUnderCity = 0x4306;
inline constexpr MessageType CancelUnderCityReply = 0x4307;
inline constexpr MessageType LeaveUnderCity = 0x4308;
inline constexpr MessageType LeaveUnderCityReply = 0x4309;
inline constexpr MessageType UnderCityTurnOver = 0x430A;
inline constexpr MessageType GetCardReward = 0x430B;
inline constexpr MessageType GetCardRewardReply = 0x430C;
inline constexpr MessageType KickoutUCTeam = 0x430D;
inline constexpr MessageType KickoutUCTeamReply = 0x430E;
// Kicking a member out uses three steps of numbers: the request 0x430D with its reply, KickVote at
// 0x430F, then this vote with its reply at 0x4311.
inline constexpr MessageType KickoutUCTeamVote = 0x4310;
inline constexpr MessageType KickoutUCTeamVoteReply = 0x4311;
inline constexpr MessageType CallUCFriend = 0x4312;
inline constexpr MessageType CallUCFriendReply = 0x4313;
// Comes after FriendCall (0x4314), as CallUCFriend and its reply come before it: 0x4312, 0x4313,
// 0x4314, 0x4315.
inline constexpr MessageType CallFriendAnswer = 0x4315;
inline constexpr MessageType CallFriendAnswerReply = 0x4316;
inline constexpr MessageType GetRewardDetail = 0x4318;
inline constexpr MessageType GetRewardDetailReply = 0x4319;
inline constexpr MessageType UcPowerUpFee = 0x431B;
inline constexpr MessageType UcPowerUpFeeReply = 0x431C;
inline constexpr MessageType UcPowerUp = 0x431D;
inline constexpr MessageType UcPowerUpReply = 0x431E;
inline constexpr MessageType UcFast = 0x431F;
inline constexpr MessageType UcFastReply = 0x4320;
inline constexpr MessageType GetUnderCityQueryList = 0x4321;
inline constexpr MessageType GetUnderCityQueryListReply = 0x4322;
inline constexpr MessageType GetRecoverpower = 0x4323;
inline constexpr MessageType GetRecoverpowerReply = 0x4324;
inline constexpr MessageType TOFGlobalInfo = 0x4330;
inline constexpr MessageType TOFGlobalInfoReply = 0x4331;
inline constexpr MessageType TOFUnitFBDetail = 0x4332;
inline constexpr MessageType TOFUnitFBDetailReply = 0x4333;
inline constexpr MessageType TOFEnterFB = 0x4336;
inline constexpr MessageType TOFEnterFBReply = 0x4337;
// The gap before this pair is taken: 0x4338 is SecondDungeonScore, 0x4339 InTowerOfFate and 0x433A
// BackLogMarkD.
inline constexpr MessageType TOFRewardItem = 0x433B;
inline constexpr MessageType TOFRewardItemReply = 0x433C;
inline constexpr MessageType TOFRewardGet = 0x433D;
inline constexpr MessageType TOFRewardGetReply = 0x433E;
// Listed with the tower's other rewards although its number is far from theirs, so the tower's
// types are not one continuous range.
inline constexpr MessageType TOFOtherReward = 0x4363;
inline constexpr MessageType TOFOtherRewardReply = 0x4364;
inline constexpr MessageType GetPKRobotChallenge = 0x4340;
inline constexpr MessageType GetPKRobotChallengeReply = 0x4341;
inline constexpr MessageType GetPKRobotDefend = 0x4342;
inline constexpr MessageType GetPKRobotDefendReply = 0x4343;
// The numbers 0x4344 and 0x4345 before this pair are the countdown's start and end.
inline constexpr MessageType GetRefreshPKRobotChallengeInfo = 0x4346;
inline constexpr MessageType GetRefreshPKRobotChallengeInfoReply = 0x4347;
inline constexpr MessageType RefreshPKRobotChallenge = 0x4349;
inline constexpr MessageType RefreshPKRobotChallengeReply = 0x434A;
inline constexpr MessageType GetPKRobotAward = 0x434B;
inline constexpr MessageType GetPKRobotAwardReply = 0x434C;
inline constexpr MessageType ExitPKRobot = 0x434D;
inline constexpr MessageType ExitPKRobotReply = 0x434E;
// The reply carries into the next digit, from 0x434F to 0x4350.
inline constexpr MessageType GetPKRobotItemDetail = 0x434F;
inline constexpr MessageType GetPKRobotItemDetailReply = 0x4350;
inline constexpr MessageType ReqYJFBSetting = 0x4370;
inline constexpr MessageType ReqYJFBSettingReply = 0x4371;
inline constexpr MessageType ReqYJFBGiftList = 0x4372;
inline constexpr MessageType ReqYJFBGiftListReply = 0x4373;
inline constexpr MessageType ReqShareYJFBGift = 0x4374;
inline constexpr MessageType ReqShareYJFBGiftReply = 0x4375;
/// Pushed: the challenge missions of the dungeons.
inline constexpr MessageType ChallengeMissionList = 0x4377;
/// Pushed: the seconds of the dungeon's timer, which then counts up.
inline constexpr MessageType UndercityTimeCountUp = 0x4382;
/// Pushed: a line for the tower of fate's record, of the first or the second kind.
inline constexpr MessageType TofContentFirstKind = 0x6717;
// The two kinds are in different modules, 0x67 and 0x7A. This one follows the star chart's last
// number, StarOneUpdateReply (0x7A08), so a filter on module 0x43 or on the star chart's module
// would sort it wrongly.
inline constexpr MessageType TofContentSecondKind = 0x7A09;

inline constexpr MessageType DungeonEntryQuestion = 0x4303;
inline constexpr MessageType KickVote = 0x430F;
inline constexpr MessageType FriendCall = 0x4314;
inline constexpr MessageType DungeonScore = 0x4317;
// Follows GetRecoverpowerReply (0x4324) and has no request of its own.
inline constexpr MessageType DungeonRefusal = 0x4325;
inline constexpr MessageType SecondDungeonScore = 0x4338;
inline constexpr MessageType InTowerOfFate = 0x4339;
// The start and the end of the countdown are separate types, so a handler for one does not see the
// other.
inline constexpr MessageType CountdownStart = 0x4344;
inline constexpr MessageType CountdownEnd = 0x4345;
inline constexpr MessageType RobotDuelResult = 0x4348;
inline constexpr MessageType MessageCountdown = 0x4378;
inline constexpr MessageType DungeonStars = 0x4379;
// Counting on from DungeonStars (0x4379) would give 0x437A; the numbers 0x437A to 0x437F have no
// name here.
inline constexpr MessageType DungeonNotice = 0x4380;
inline constexpr MessageType TowerRevives = 0x4381;

} // namespace quivane::msg
