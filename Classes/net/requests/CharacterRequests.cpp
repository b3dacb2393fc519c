/*
 * Sends the requests about the player's attributes, titles, star chart, mounts and transformation
 * forms. Each method is a single send call with a message constant and the values in the order the
 * message needs. Mounts are named by a 64-bit id and forms by a one-byte index. Steps that belong
 * together, such as training a mount and affirming it, are separate calls that share nothing here
 * but the id passed in.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/avatar.h"
#include "Classes/net/messages/character.h"
#include "Classes/net/messages/mount.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

// Attributes, titles and the star chart.

void SendHandler::getGS() {
    send(msg::GetGS);
}

void SendHandler::attributInfo() {
    send(msg::AttributInfo);
}

void SendHandler::achieventPoint() {
    send(msg::AchieventPoint);
}

void SendHandler::titleList() {
    send(msg::TitleList);
}

void SendHandler::changeTitle(uint32_t titleId) {
    send(msg::ChangeTitle, titleId);
}

void SendHandler::starMYZSNum() {
    send(msg::StarMYZSNum);
}

void SendHandler::starMainInfo(uint32_t page) {
    send(msg::StarMainInfo, page);
}

void SendHandler::starOneDetail(uint32_t page, uint32_t star) {
    send(msg::StarOneDetail, page, star);
}

// Uses the same page and star pair as starOneDetail. Both are uint32_t, so a swap would compile
// and address another star.
void SendHandler::starOneUpdate(uint32_t page, uint32_t star) {
    send(msg::StarOneUpdate, page, star);
}

// Mounts.

void SendHandler::getMountsInfo() {
    send(msg::GetMountsInfo);
}

void SendHandler::getMountsMoreInfo() {
    send(msg::GetMountsMoreInfo);
}

void SendHandler::UpMounts(uint64_t mountId) {
    send(msg::UpMounts, mountId);
}

void SendHandler::getMountsFoster(uint64_t mountId) {
    send(msg::GetMountsFoster, mountId);
}

// fosterKind goes before the mount id, and it is not remembered: MountsFosterSave later passes the
// id alone.
void SendHandler::MountsFosterSend(uint8_t fosterKind, uint64_t mountId) {
    send(msg::MountsFosterSend, fosterKind, mountId);
}

void SendHandler::MountsFosterSave(uint64_t mountId) {
    send(msg::MountsFosterSave, mountId);
}

void SendHandler::MountsTrainSend(uint64_t mountId) {
    send(msg::MountsTrainSend, mountId);
}

void SendHandler::MountsTrainAffirm(uint64_t mountId) {
    send(msg::MountsTrainAffirm, mountId);
}

void SendHandler::deleteMountsNewIcon(uint64_t mountId) {
    send(msg::DeleteMountsNewIcon, mountId);
}

// Source and target have the same type, so reversing them compiles but exchanges their roles.
// inheritKind is the one signed byte among these requests and can hold -128 to 127.
void SendHandler::MountsInherit(int8_t inheritKind, uint64_t sourceMountId, uint64_t targetMountId) {
    send(msg::MountsInherit, inheritKind, sourceMountId, targetMountId);
}

// Keeps the source-then-target order of MountsInherit but has no kind, so the request is the same
// whichever inheritKind follows.
void SendHandler::getInheritMountsInfo(uint64_t sourceMountId, uint64_t targetMountId) {
    send(msg::GetInheritMountsInfo, sourceMountId, targetMountId);
}

void SendHandler::MountsEvolveInfo(uint64_t mountId) {
    send(msg::MountsEvolveInfo, mountId);
}

void SendHandler::MountsEvolve(uint64_t mountId) {
    send(msg::MountsEvolve, mountId);
}

void SendHandler::MountsSuperTrain(uint64_t mountId) {
    send(msg::MountsSuperTrain, mountId);
}

// Separate from MountsTrainAffirm: the super training has its own message constant, and the two
// must not be mixed.
void SendHandler::MountsSuperTrainAffirm(uint64_t mountId) {
    send(msg::MountsSuperTrainAffirm, mountId);
}

// The transformation form.

void SendHandler::reqAvatarPropList() {
    send(msg::ReqAvatarPropList);
}

void SendHandler::reqCreateAvatar(uint8_t formIndex) {
    send(msg::ReqCreateAvatar, formIndex);
}

void SendHandler::reqAvatarOrUserGoBattle() {
    send(msg::ReqAvatarOrUserGoBattle);
}

void SendHandler::reqAvatarChangeList() {
    send(msg::ReqAvatarChangeList);
}

void SendHandler::reqUserShow() {
    send(msg::ReqUserShow);
}

// Sends the slot as well as the item; slot is signed, so a negative value passes through
// unchanged.
void SendHandler::itemDetail_AvatarEquip(int16_t slot, UnitIdRef item) {
    send(msg::ItemDetail_AvatarEquip, slot, item);
}

void SendHandler::reqChangeAvatar(uint8_t formIndex) {
    send(msg::ReqChangeAvatar, formIndex);
}

void SendHandler::reqAvatarEquip() {
    send(msg::ReqAvatarEquip);
}

void SendHandler::reqAvatarShowAndEquip() {
    send(msg::ReqAvatarShowAndEquip);
}

void SendHandler::reqBufAvatar(uint8_t formIndex) {
    send(msg::ReqBufAvatar, formIndex);
}

} // namespace quivane
