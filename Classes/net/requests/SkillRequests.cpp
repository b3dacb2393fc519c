/*
 * Sends the requests about skills, their heraldry and soul skills. Most skill calls come in pairs,
 * one plain and one for the avatar, with equal parameters and equal bodies, so the message type
 * alone says which of the two is meant. The fields go to `send` as given, and nothing is
 * remembered from one call to the next. A change to the fields of one half of a pair usually
 * concerns the other half as well.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/skill.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

void SendHandler::getSkillList() {
    send(msg::GetSkillList);
}

void SendHandler::getAvatarSkillList() {
    send(msg::GetAvatarSkillList);
}

// The body is the four bytes of the id: skill 300 is sent as 2C 01 00 00. Learning, raising and
// lowering a skill share this body, so a wrong message type would still give a well-formed request
// for another action.
void SendHandler::skillLearn(int32_t skillId) {
    send(msg::SkillLearn, skillId);
}

void SendHandler::avatarSkillLearn(int32_t skillId) {
    send(msg::AvatarSkillLearn, skillId);
}

void SendHandler::skillDown(int32_t skillId) {
    send(msg::SkillDown, skillId);
}

void SendHandler::avatarSkillDown(int32_t skillId) {
    send(msg::AvatarSkillDown, skillId);
}

void SendHandler::skillUp(int32_t skillId) {
    send(msg::SkillUp, skillId);
}

void SendHandler::avatarSkillUp(int32_t skillId) {
    send(msg::AvatarSkillUp, skillId);
}

// The id is unsigned in the unlock calls but signed in the others; both take four bytes, so an id
// that is not negative is written the same way.
void SendHandler::unlockSkill(uint32_t skillId) {
    send(msg::UnlockSkill, skillId);
}

void SendHandler::avatarUnlockSkill(uint32_t skillId) {
    send(msg::AvatarUnlockSkill, skillId);
}

void SendHandler::sureUnlock(uint32_t skillId) {
    send(msg::SureUnlock, skillId);
}

void SendHandler::avatarSureUnlock(uint32_t skillId) {
    send(msg::AvatarSureUnlock, skillId);
}

void SendHandler::skillReset() {
    send(msg::SkillReset);
}

void SendHandler::avatarSkillReset() {
    send(msg::AvatarSkillReset);
}

void SendHandler::getSkillInfo(int32_t skillId) {
    send(msg::GetSkillInfo, skillId);
}

void SendHandler::getAvatarSkillInfo(int32_t skillId) {
    send(msg::GetAvatarSkillInfo, skillId);
}

// Four bytes of skill id, then one for the slot, five in all. Widening the slot parameter would
// lengthen the body.
void SendHandler::skillEquip(int32_t skillId, uint8_t shortcutSlot) {
    send(msg::SkillEquip, skillId, shortcutSlot);
}

void SendHandler::avatarSkillEquip(int32_t skillId, uint8_t shortcutSlot) {
    send(msg::AvatarSkillEquip, skillId, shortcutSlot);
}

void SendHandler::getSkillHeraldry(int32_t skillId) {
    send(msg::GetSkillHeraldry, skillId);
}

void SendHandler::getAvatarSkillHeraldry(int32_t skillId) {
    send(msg::GetAvatarSkillHeraldry, skillId);
}

void SendHandler::getSkillHeraldryDes(int32_t skillId) {
    send(msg::GetSkillHeraldryDes, skillId);
}

void SendHandler::getAvatarSkillHeraldryDes(int32_t skillId) {
    send(msg::GetAvatarSkillHeraldryDes, skillId);
}

// Skill and emblem are both `int32_t`, so the compiler does not notice swapped arguments. The
// skill goes first here and in the other calls that take an emblem.
void SendHandler::getSkillHeraldryAction(int32_t skillId, int32_t emblemId) {
    send(msg::GetSkillHeraldryAction, skillId, emblemId);
}

void SendHandler::getAvatarSkillHeraldryAction(int32_t skillId, int32_t emblemId) {
    send(msg::GetAvatarSkillHeraldryAction, skillId, emblemId);
}

void SendHandler::getSkillHeraldryCancelUse(int32_t skillId, int32_t emblemId) {
    send(msg::GetSkillHeraldryCancelUse, skillId, emblemId);
}

void SendHandler::getAvatarSkillHeraldryCancelUse(int32_t skillId, int32_t emblemId) {
    send(msg::GetAvatarSkillHeraldryCancelUse, skillId, emblemId);
}

void SendHandler::getSkillHeraldryLearnUpdate(int32_t skillId, int32_t emblemId) {
    send(msg::GetSkillHeraldryLearnUpdate, skillId, emblemId);
}

void SendHandler::getAvatarSkillHeraldryLearnUpdate(int32_t skillId, int32_t emblemId) {
    send(msg::GetAvatarSkillHeraldryLearnUpdate, skillId, emblemId);
}

// Carries no skill id, unlike the other heraldry requests.
void SendHandler::getSkillHeraldryAdd() {
    send(msg::GetSkillHeraldryAdd);
}

void SendHandler::getAvatarSkillHeraldryAdd() {
    send(msg::GetAvatarSkillHeraldryAdd);
}

void SendHandler::getSoulSkill(int32_t soulSkillId, int32_t value) {
    send(msg::GetSoulSkill, soulSkillId, value);
}

void SendHandler::getSoulPack() {
    send(msg::GetSoulPack);
}

void SendHandler::setSoulFast(int32_t soulSkillId) {
    send(msg::SetSoulFast, soulSkillId);
}

void SendHandler::delSoulFast(int32_t soulSkillId) {
    send(msg::DelSoulFast, soulSkillId);
}

void SendHandler::unlockSoulPackFee() {
    send(msg::UnlockSoulPackFee);
}

// One byte holds the count, so the range is 0 to 255; a larger number is already reduced when the
// argument is converted.
void SendHandler::addSoulPack(uint8_t count) {
    send(msg::AddSoulPack, count);
}

void SendHandler::reqSouleInfo() {
    send(msg::ReqSouleInfo);
}

void SendHandler::getSoulSkillTree() {
    send(msg::GetSoulSkillTree);
}

// Differs from `soulTreeDetail` only in the message type, as both send one soul skill id.
void SendHandler::learnSoulSkill(int32_t soulSkillId) {
    send(msg::LearnSoulSkill, soulSkillId);
}

void SendHandler::soulTreeDetail(int32_t soulSkillId) {
    send(msg::SoulTreeDetail, soulSkillId);
}

} // namespace quivane
