// The loading scene's stages: what the player's new map needs is brought into the caches, in steps small
// enough for a frame each. The old map's resources go first, so that the memory of two maps never adds up.

#include "Classes/app/LoadingScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/player/Player.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/tex/UITextureCache.h"

namespace quivane {

using qv::XMLNode;

namespace {

// The numbers are both the order of the work and its place on the bar, so they must stay within 1
// to `kStageCount`. The old map is dropped at 5, before the new scene is loaded at 20, and the
// prologue's list is read at 40, before 50 and 60 use it. The gaps are frames that only move the
// bar.
enum Stage {
    kDropOldMap = 5,
    kDropUnusedTextures = 9,
    kPrologueData = 15,
    kMapScene = 20,
    kDefaultEquipment = 30,
    kPrologueList = 40,
    kPrologueCommon = 50,
    kPrologueProfession = 60,
    kOwnEquipment = 70,
    kFirstMonster = 81,
    kRemainingMonsters = 95,
};

// Each takes the resource's number.
constexpr char kScenePath[] = "g2d/scene/scene_{0%06u}/output/scene.xml";
// The number is padded to six digits: 7 gives "g2d/actor/actor_000007/output/actor.bin".
constexpr char kActorPath[] = "g2d/actor/actor_{0%06u}/output/actor.bin";
constexpr char kEffectPath[] = "g2d/effect/effect_{0%06u}/output/effect.bin";
constexpr char kAvatarPath[] = "g2d/avatar/item_{0%06u}/output/item.bin";

UserData& user() {
    return *MainController::userData;
}

MyResourceManager& resources() {
    return *MyResourceManager::getInstance(true);
}

engine::TextureCache& textures() {
    return *qv::UITextureCache::sharedTextureCache();
}

// Must run before any stage that loads for the new map, since it empties both caches without
// regard to what is in them.
void dropOldMap() {
    resources().destoryAll();
    textures().removeAllTextures();
}

// Gender and nation are set before the caller puts anything on. In `loadDefaultEquip` they are all
// that tells one pass from another, as each asks for look 0.
Player& mannequin(uint8_t gender, uint8_t nation) {
    Player& player = *Player::initPlayer();
    player.setGender(gender);
    player.setNation(nation);
    return player;
}

Player& mannequin(uint8_t gender, uint8_t nation, uint8_t profession) {
    Player& player = mannequin(gender, nation);
    player.setPro(profession);
    // Fills the equipment array that `loadUserEquip` and `loadSingleUserEquip` read their default
    // looks from, so it has to come before those reads.
    player.setDefaultEquip(gender, profession);
    return player;
}

/// An attribute of the element at `path` in the prologue's configuration; 0 when there is no such element.
int32_t prologueSetting(std::initializer_list<std::string_view> path, std::string_view attribute) {
    const XMLNode* element = user().getSingleConfig();
    // Goes one level down for each name. Once a name is not found, the element stays null through
    // the rest of the path and the result is 0; a missing configuration ends the same way.
    for (const std::string_view name : path)
        element = element ? element->findChild(name) : nullptr;
    return element ? element->getAttributeAsInt(attribute) : 0;
}

uint32_t idOf(const XMLNode& entry) {
    return uint32_t(entry.getAttributeAsInt("id"));
}

} // namespace

// The stages that every load shares are handled in the switch. What is left goes to the monsters
// from 81 to 94, and any other number goes to the prologue, in single mode only.
void LoadingScene::runStage(int stage) {
    switch (stage) {
    case kDropOldMap:
        return dropOldMap();
    case kDropUnusedTextures:
        return textures().removeUnusedTextures();
    case kMapScene:
        resources().addResource(qv::stringFormat(kScenePath, user().mapSceneId), false);
        return;
    case kDefaultEquipment:
        return loadDefaultEquip();
    case kOwnEquipment:
        return loadOwnEquipment();
    case kRemainingMonsters:
        // Catches up with what the single stages left over. With 20 looks, stages 81 to 94 load 14
        // and this one loads the last 6 in a single frame; with 3 looks, all are done by stage 83.
        while (monstersLoaded_ < user().monsterLooks.size())
            loadMonster(monstersLoaded_++);
        return;
    }
    if (stage >= kFirstMonster && stage < kRemainingMonsters) {
        // `monstersLoaded_` carries the position from frame to frame, so each stage takes the next
        // look. When the looks run out, the stage does nothing.
        if (monstersLoaded_ < user().monsterLooks.size())
            loadMonster(monstersLoaded_++);
    } else if (user().getIsSingleMode()) {
        runPrologueStage(stage);
    }
}

void LoadingScene::runPrologueStage(int stage) {
    switch (stage) {
    case kPrologueData:
        // The data is made before the music is asked for, because `playMusic` reads the track from
        // the user data. `onEnter` already asked once, with the track known at that time.
        user().createSingleData();
        return playMusic();
    case kPrologueList:
        return loadSingleXml();
    case kPrologueCommon:
        return loadSingleAllRes();
    case kPrologueProfession:
        return loadSinglepRroRes();
    }
}

void LoadingScene::loadDefaultEquip() {
    for (const uint8_t nation : {0, 1}) {
        for (const uint8_t gender : {0, 1}) {
            Player& player = mannequin(gender, nation);
            player.addHair(0, false, true);
            // Hair is loaded for all four pairs of nation and gender, but clothes and pants only
            // in the passes for nation 0, once for each gender.
            if (nation != 0)
                continue;
            player.addClothes(0, false, true);
            player.addPants(0, false, true);
        }
    }
}

void LoadingScene::loadUserEquip() {
    using namespace equip_slot;
    // Dressed in the default equipment first, so that there is a look to fall back on for every
    // slot the role leaves empty.
    Player& player = mannequin(user().gender, user().nation, user().pro);
    // A worn look of 0 means that the slot is empty, and the mannequin's look from the fallback
    // slot is taken. Hair, clothes and pants ask the fashion slot first; the weapon uses one slot
    // for both.
    const auto wornOrDefault = [&](int16_t worn, int16_t fallback) {
        const uint32_t look = user().equipLook[worn];
        return look != 0 ? look : player.getEquipArray()[fallback];
    };
    player.addHair(wornOrDefault(kFashionHair, kHair), false, false);
    player.addClothes(wornOrDefault(kFashionClothes, kClothes), false, false);
    player.addPants(wornOrDefault(kFashionPants, kPants), false, false);
    // A role without a face, back or mount loads none, even where a map dresses every role in one.
    if (const uint32_t face = user().equipLook[kFace]; face != 0)
        player.addFace(face);
    if (const uint32_t back = user().equipLook[kBack]; back != 0)
        player.addRoleBack(back);
    player.addWeapon(uint16_t(wornOrDefault(kWeapon, kWeapon)));
    // The mount comes from its own field of the user data, not from the equipment looks; 0 means
    // none.
    if (user().horse != 0)
        player.addHorse(user().horse, false, false);
}

void LoadingScene::loadSingleUserEquip() {
    Player& player = mannequin(user().gender, user().nation, user().pro + 1);
    player.addHair(player.getEquipArray()[equip_slot::kHair], false, false);
    player.addClothes(player.getEquipArray()[equip_slot::kClothes], false, false);
    player.addPants(player.getEquipArray()[equip_slot::kPants], false, false);
    // For profession 2 this reads "anim" of "procfg/p2". The formatted name is a temporary that
    // lives until the call returns, which is long enough because the path is not kept. A missing
    // element gives weapon 0.
    player.addWeapon(uint16_t(prologueSetting({"procfg", qv::stringFormat("p{0%d}", user().pro)}, "anim")));
    // Nation 1 reads "n1" and any other nation "n2". A missing element and a value of 0 both mean
    // that no mount is loaded.
    if (const int32_t horse = prologueSetting({"user", "horse", user().nation == 1 ? "n1" : "n2"}, "horse"))
        player.addHorse(uint16_t(horse), false, false);
}

void LoadingScene::loadOwnEquipment() {
    if (user().getIsSingleMode())
        loadSingleUserEquip();
    else
        loadUserEquip();
    // The memory figures are brought up to date after the role's looks are in the caches.
    // `onEnter` compared the total before this point.
    PublicConst::getInstance()->freshTotalMemory();
    PublicConst::getInstance()->countMemeOnUsed();
}

void LoadingScene::loadMonster(uint32_t index) {
    // `runStage` checks the count itself; this keeps other callers from reading past the end.
    if (index < user().monsterLooks.size())
        resources().addResource(qv::stringFormat(kActorPath, user().monsterLooks[index]), false);
}

void LoadingScene::loadSingleXml() {
    // Stays null when the list cannot be read. The two stages that use it then do nothing, and the
    // loading goes on.
    singleResources_ = XMLNode::parseFromFile("new_player/singleres.xml");
}

void LoadingScene::loadSingleAllRes() {
    if (singleResources_)
        loadXML(singleResources_->findChild("all"));
}

void LoadingScene::loadSinglepRroRes() {
    // The section is named by the profession: 2 reads "pro2". A list without that section is
    // passed on as null, which `loadXML` accepts.
    if (singleResources_)
        loadXML(singleResources_->findChild(qv::stringFormat("pro{0%d}", user().pro)));
}

void LoadingScene::loadXML(const XMLNode* section) {
    if (!section)
        return;
    // Runs `load` on every child of the named group, whatever the child is called. A group that
    // the section lacks is skipped, so a section may list only what it needs.
    const auto eachEntry = [&](std::string_view group, auto&& load) {
        if (const XMLNode* entries = section->findChild(group)) {
            for (const auto& entry : entries->children())
                load(*entry);
        }
    };
    // Actors, effects, avatars and "soundxml" give a number as their "id"; the other three groups
    // give text that is passed on as it stands, such as the name of a picture.
    eachEntry("actor", [&](const XMLNode& entry) { loadActorRes(idOf(entry)); });
    eachEntry("effect", [&](const XMLNode& entry) { loadEffectRes(idOf(entry)); });
    eachEntry("avatar", [&](const XMLNode& entry) { loadAvatarRes(idOf(entry)); });
    eachEntry("otherpng", [&](const XMLNode& entry) { textures().addImage(entry.getAttribute("id")); });
    eachEntry("otherxml",
              [&](const XMLNode& entry) { resources().addResource(entry.getAttribute("id"), true); });
    eachEntry("soundxml", [&](const XMLNode& entry) { loadSoundRes(idOf(entry)); });
    eachEntry("oggsoundxml", [&](const XMLNode& entry) { loadOggSoundRes(entry.getAttribute("id")); });
}

void LoadingScene::loadActorRes(uint32_t id) {
    // Uses the same path as `loadMonster` but passes true as the second argument where that one
    // passes false, so the two calls cannot simply be exchanged.
    resources().addResource(qv::stringFormat(kActorPath, id), true);
}

void LoadingScene::loadEffectRes(uint32_t id) {
    resources().addResource(qv::stringFormat(kEffectPath, id), true);
}

void LoadingScene::loadAvatarRes(uint32_t id) {
    resources().addResource(qv::stringFormat(kAvatarPath, id), true);
}

void LoadingScene::loadSoundRes(uint32_t id) {
    // Only loads the effect by its number; nothing in this stage plays it.
    SoundController::getInstance()->loadEffect(int32_t(id));
}

void LoadingScene::loadOggSoundRes(std::string_view name) {
    SoundController::getInstance()->loadOggEffect(name);
}

} // namespace quivane
