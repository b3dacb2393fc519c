/*
 * Names the numbers for skills, skill emblems and soul skills in module 0x33, and for the form's
 * skills and emblems in module 0x74. The two modules run in parallel: a form message has the low
 * byte of its character counterpart, so the numbers differ by 0x4100. The soul messages exist only
 * in module 0x33. A named reply is its request plus one, though a few messages stand without a
 * partner.
 */
#pragma once

// Message types of skills, emblems and soul skills, of the character and of its form (modules 0x33, 0x74).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetSkillList = 0x3300;
inline constexpr MessageType GetSkillListReply = 0x3301;
inline constexpr MessageType SkillLearn = 0x3302;
inline constexpr MessageType SkillLearnReply = 0x3303;
inline constexpr MessageType SkillDown = 0x3304;
inline constexpr MessageType SkillDownReply = 0x3305;
inline constexpr MessageType SkillUp = 0x3306;
inline constexpr MessageType SkillUpReply = 0x3307;
// Unlocking takes two pairs of messages, this one and `SureUnlock` at 0x330C. The numbers 0x3308
// and 0x3309 before it have no names here, and module 0x74 leaves the same gap at 0x7408 and
// 0x7409.
inline constexpr MessageType UnlockSkill = 0x330A;
inline constexpr MessageType UnlockSkillReply = 0x330B;
inline constexpr MessageType SureUnlock = 0x330C;
inline constexpr MessageType SureUnlockReply = 0x330D;
inline constexpr MessageType SkillReset = 0x330E;
inline constexpr MessageType SkillResetReply = 0x330F;
inline constexpr MessageType GetSkillInfo = 0x3310;
inline constexpr MessageType GetSkillInfoReply = 0x3311;
inline constexpr MessageType SkillEquip = 0x3312;
inline constexpr MessageType SkillEquipReply = 0x3313;
// The first pair in this list whose request is odd; the reply is still one higher, at 0x3318.
inline constexpr MessageType GetSoulSkill = 0x3317;
inline constexpr MessageType GetSoulSkillReply = 0x3318;
// The emblem requests all begin with `Get`, even those that act, such as
// `GetSkillHeraldryLearnUpdate`. Go by the rest of the name, not by the prefix, when deciding
// whether a message only reads.
inline constexpr MessageType GetSkillHeraldry = 0x3320;
inline constexpr MessageType GetSkillHeraldryReply = 0x3321;
inline constexpr MessageType GetSkillHeraldryDes = 0x3322;
inline constexpr MessageType GetSkillHeraldryDesReply = 0x3323;
inline constexpr MessageType GetSkillHeraldryAction = 0x3324;
inline constexpr MessageType GetSkillHeraldryActionReply = 0x3325;
inline constexpr MessageType GetSkillHeraldryCancelUse = 0x3326;
inline constexpr MessageType GetSkillHeraldryCancelUseReply = 0x3327;
inline constexpr MessageType GetSkillHeraldryLearnUpdate = 0x3328;
inline constexpr MessageType GetSkillHeraldryLearnUpdateReply = 0x3329;
inline constexpr MessageType GetSkillHeraldryAdd = 0x332A;
inline constexpr MessageType GetSkillHeraldryAddReply = 0x332B;
inline constexpr MessageType GetSoulPack = 0x3350;
inline constexpr MessageType GetSoulPackReply = 0x3351;
inline constexpr MessageType SetSoulFast = 0x3352;
inline constexpr MessageType SetSoulFastReply = 0x3353;
inline constexpr MessageType DelSoulFast = 0x3354;
inline constexpr MessageType DelSoulFastReply = 0x3355;
/// Whole seconds of the soul catching's cooldown.
inline constexpr MessageType SoulCatchCooldown = 0x3356;
// The pair is 0x3359 and 0x335A. The number just below, 0x3358, is `SoulSkillRefused`, a message
// of its own that is listed at the end.
inline constexpr MessageType UnlockSoulPackFee = 0x3359;
inline constexpr MessageType UnlockSoulPackFeeReply = 0x335A;
inline constexpr MessageType AddSoulPack = 0x335B;
inline constexpr MessageType AddSoulPackReply = 0x335C;
// No constant exists here for 0x335E, the place where a reply would stand; the next named number
// is `UserSoulInfo` at 0x335F.
inline constexpr MessageType ReqSouleInfo = 0x335D;
/// Pushed: the souls that the role holds, and how many there are.
inline constexpr MessageType UserSoulInfo = 0x335F;
// The skill tree of the souls has its own range from 0x3380, apart from `GetSoulSkill` at 0x3317.
inline constexpr MessageType GetSoulSkillTree = 0x3380;
inline constexpr MessageType GetSoulSkillTreeReply = 0x3381;
inline constexpr MessageType LearnSoulSkill = 0x3382;
inline constexpr MessageType LearnSoulSkillReply = 0x3383;
inline constexpr MessageType SoulTreeDetail = 0x3384;
inline constexpr MessageType SoulTreeDetailReply = 0x3385;

// To find the form's counterpart of a character message, add 0x4100: `SkillEquip` 0x3312 becomes
// `AvatarSkillEquip` 0x7412, and its reply 0x3313 becomes 0x7413. Keep both blocks in step when a
// number changes.
inline constexpr MessageType GetAvatarSkillList = 0x7400;
inline constexpr MessageType GetAvatarSkillListReply = 0x7401;
inline constexpr MessageType AvatarSkillLearn = 0x7402;
inline constexpr MessageType AvatarSkillLearnReply = 0x7403;
inline constexpr MessageType AvatarSkillDown = 0x7404;
inline constexpr MessageType AvatarSkillDownReply = 0x7405;
inline constexpr MessageType AvatarSkillUp = 0x7406;
inline constexpr MessageType AvatarSkillUpReply = 0x7407;
inline constexpr MessageType AvatarUnlockSkill = 0x740A;
inline constexpr MessageType AvatarUnlockSkillReply = 0x740B;
inline constexpr MessageType AvatarSureUnlock = 0x740C;
inline constexpr MessageType AvatarSureUnlockReply = 0x740D;
inline constexpr MessageType AvatarSkillReset = 0x740E;
inline constexpr MessageType AvatarSkillResetReply = 0x740F;
inline constexpr MessageType GetAvatarSkillInfo = 0x7410;
inline constexpr MessageType GetAvatarSkillInfoReply = 0x7411;
inline constexpr MessageType AvatarSkillEquip = 0x7412;
inline constexpr MessageType AvatarSkillEquipReply = 0x7413;
inline constexpr MessageType GetAvatarSkillHeraldry = 0x7420;
inline constexpr MessageType GetAvatarSkillHeraldryReply = 0x7421;
inline constexpr MessageType GetAvatarSkillHeraldryDes = 0x7422;
inline constexpr MessageType GetAvatarSkillHeraldryDesReply = 0x7423;
inline constexpr MessageType GetAvatarSkillHeraldryAction = 0x7424;
inline constexpr MessageType GetAvatarSkillHeraldryActionReply = 0x7425;
inline constexpr MessageType GetAvatarSkillHeraldryCancelUse = 0x7426;
inline constexpr MessageType GetAvatarSkillHeraldryCancelUseReply = 0x7427;
inline constexpr MessageType GetAvatarSkillHeraldryLearnUpdate = 0x7428;
inline constexpr MessageType GetAvatarSkillHeraldryLearnUpdateReply = 0x7429;
inline constexpr MessageType GetAvatarSkillHeraldryAdd = 0x742A;
inline constexpr MessageType GetAvatarSkillHeraldryAddReply = 0x742B;

// Belongs by number between `SoulCatchCooldown` (0x3356) and `UnlockSoulPackFee` (0x3359), and has
// no counterpart in module 0x74.
inline constexpr MessageType SoulSkillRefused = 0x3358;

} // namespace quivane::msg
