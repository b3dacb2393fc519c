/*
 * Splits the loading of a new map into numbered steps. The caller counts a stage up and runStage
 * turns each number into at most one step: the old caches are emptied, then the scene, the default
 * looks, the player's own look and the monsters are loaded. Nearly all steps read the current role
 * through the shared user data, which must be in place before the first stage. In single mode
 * extra stages read an XML list and load the sections named in it. Two things carry over between
 * stages: that list and the count of monsters loaded so far.
 */
#include "Classes/app/MapPreloader.h"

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

// The values are the numbers at which a step runs, so their order is the loading order. The
// prologue stages do their work in single mode only. kFirstMonster opens a range that ends just
// before kRemainingMonsters.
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

void dropOldMap() {
    resources().destoryAll();
    textures().removeAllTextures();
}

// Looks are loaded by dressing a player who is never shown. What that loads stays in the caches.

Player& mannequin(uint8_t gender, uint8_t nation) {
    Player& player = *Player::initPlayer();
    player.setGender(gender);
    player.setNation(nation);
    return player;
}

// Gender and profession go in before the callers read getEquipArray, from which they take the
// default pieces.
Player& mannequin(uint8_t gender, uint8_t nation, uint8_t profession) {
    Player& player = mannequin(gender, nation);
    player.setPro(profession);
    player.setDefaultEquip(gender, profession);
    return player;
}

// Dresses four figures, one for each pair of nation and gender. Hair is loaded for all four,
// clothes and pants only for nation 0, which makes four hair, two clothes and two pants calls.
void loadDefaultEquip() {
    for (const uint8_t nation : {0, 1}) {
        for (const uint8_t gender : {0, 1}) {
            Player& player = mannequin(gender, nation);
            player.addHair(0, true);
            if (nation != 0)
                continue;
            player.addClothes(0, true);
            player.addPants(0, true);
        }
    }
}

void loadUserEquip() {
    using namespace equip_slot;
    Player& player = mannequin(user().gender, user().nation, user().pro);
    // The two indices address different arrays: `worn` the user's looks, `fallback` the
    // mannequin's own equipment. A look of 0 means an empty slot. That is why the weapon can pass
    // the same slot twice and still get a default.
    const auto wornOrDefault = [&](int16_t worn, int16_t fallback) {
        const uint32_t look = user().equipLook[worn];
        return look != 0 ? look : player.getEquipArray()[fallback];
    };
    player.addHair(wornOrDefault(kFashionHair, kHair));
    player.addClothes(wornOrDefault(kFashionClothes, kClothes));
    player.addPants(wornOrDefault(kFashionPants, kPants));
    // A role without a face, back or mount loads none, even where a map dresses every role in one.
    if (const uint32_t face = user().equipLook[kFace]; face != 0)
        player.addFace(face);
    if (const uint32_t back = user().equipLook[kBack]; back != 0)
        player.addRoleBack(back);
    player.addWeapon(uint16_t(wornOrDefault(kWeapon, kWeapon)));
    if (user().horse != 0)
        player.addHorse(user().horse);
}

/// An attribute of the element at `path` in the prologue's configuration; 0 when there is no such element.
int32_t prologueSetting(std::initializer_list<std::string_view> path, std::string_view attribute) {
    // A missing configuration and a missing step on the path both end as null, and the loop
    // carries that null to the end instead of following it.
    const XMLNode* element = user().getSingleConfig();
    for (const std::string_view name : path)
        element = element ? element->findChild(name) : nullptr;
    return element ? element->getAttributeAsInt(attribute) : 0;
}

// The figure is dressed for the profession number plus one, while the configuration is searched
// with the number itself: for 10 it wears the defaults of 11 and takes its weapon from "p10".
void loadSingleUserEquip() {
    Player& player = mannequin(user().gender, user().nation, user().pro + 1);
    player.addHair(player.getEquipArray()[equip_slot::kHair]);
    player.addClothes(player.getEquipArray()[equip_slot::kClothes]);
    player.addPants(player.getEquipArray()[equip_slot::kPants]);
    player.addWeapon(uint16_t(prologueSetting({"procfg", qv::stringFormat("p{0%d}", user().pro)}, "anim")));
    // A missing element yields 0, which loads no mount.
    if (const auto horse =
            uint16_t(prologueSetting({"user", "horse", user().nation == 1 ? "n1" : "n2"}, "horse")))
        player.addHorse(horse);
}

// The memory is measured after the equipment is loaded, so that the figure includes it. The
// monsters come in later stages and are not in this figure.
void loadOwnEquipment() {
    if (user().getIsSingleMode())
        loadSingleUserEquip();
    else
        loadUserEquip();
    PublicConst::getInstance()->freshTotalMemory();
    PublicConst::getInstance()->countMemeOnUsed();
}

// `index` must be below the size of monsterLooks; loadMonsters checks that before each call.
void loadMonster(size_t index) {
    resources().addResource(qv::stringFormat(kActorPath, user().monsterLooks[index]), false);
}

// The entries of the prologue's resource list.

void loadNumbered(std::string_view pathPattern, const XMLNode& entry) {
    resources().addResource(qv::stringFormat(pathPattern, entry.getAttributeAsInt("id")), true);
}

void loadActorRes(const XMLNode& entry) {
    loadNumbered(kActorPath, entry);
}

void loadEffectRes(const XMLNode& entry) {
    loadNumbered(kEffectPath, entry);
}

void loadAvatarRes(const XMLNode& entry) {
    loadNumbered(kAvatarPath, entry);
}

// Here the id is text and goes to the cache as it stands, without a path pattern or a number.
void loadPicture(const XMLNode& entry) {
    textures().addImage(entry.getAttribute("id"));
}

void loadOtherRes(const XMLNode& entry) {
    resources().addResource(entry.getAttribute("id"), true);
}

void loadSoundRes(const XMLNode& entry) {
    SoundController::getInstance()->loadEffect(entry.getAttributeAsInt("id"));
}

void loadOggSoundRes(const XMLNode& entry) {
    SoundController::getInstance()->loadOggEffect(entry.getAttribute("id"));
}

struct EntryGroup {
    std::string_view name;
    void (*load)(const XMLNode& entry);
};

// The groups load in this order, whatever their order in the XML. A group whose name is not in the
// table is skipped, so a new kind of resource needs a row here.
constexpr EntryGroup kEntryGroups[] = {
    {"actor", loadActorRes},          {"effect", loadEffectRes},  {"avatar", loadAvatarRes},
    {"otherpng", loadPicture},        {"otherxml", loadOtherRes}, {"soundxml", loadSoundRes},
    {"oggsoundxml", loadOggSoundRes},
};

// A null section, such as a profession the list does not name, loads nothing.
void loadXML(const XMLNode* section) {
    if (!section)
        return;
    for (const EntryGroup& group : kEntryGroups) {
        if (const XMLNode* entries = section->findChild(group.name)) {
            for (const auto& entry : entries->children())
                group.load(*entry);
        }
    }
}

} // namespace

// Both are defined here because the header only declares XMLNode, and the unique_ptr needs the
// complete type to delete it.
MapPreloader::MapPreloader() = default;
MapPreloader::~MapPreloader() = default;

void MapPreloader::runStage(int stage) {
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
        return loadMonsters(user().monsterLooks.size());
    }
    // Stages 81 to 94 load one monster each, and 95 takes whatever is left. With 20 monsters, 14
    // load one by one and the last 6 together; with 5, the stages from 86 on find nothing to do.
    if (stage >= kFirstMonster && stage < kRemainingMonsters)
        loadMonsters(1);
    else if (user().getIsSingleMode())
        runPrologueStage(stage);
}

// The list must be read at stage 40 before stages 50 and 60 can use it. Numbers without a case
// fall through and do nothing.
void MapPreloader::runPrologueStage(int stage) {
    switch (stage) {
    case kPrologueData:
        user().createSingleData();
        return LoadingScene::playMusic();
    case kPrologueList:
        return loadSingleXml();
    case kPrologueCommon:
        return loadSingleAllRes();
    case kPrologueProfession:
        return loadSinglepRroRes();
    }
}

// No stage drops the list, so it stays in memory until this call or the end of the preloader.
// Stages 50 and 60 do nothing after it.
void MapPreloader::dropPrologueList() {
    singleResources_.reset();
}

// `most` is an upper limit, and the loop also stops at the end of the list, so passing the full
// size is enough to finish from any point. The counter is never set back, so one preloader serves
// one map.
void MapPreloader::loadMonsters(size_t most) {
    for (; most > 0 && monstersLoaded_ < user().monsterLooks.size(); --most)
        loadMonster(monstersLoaded_++);
}

void MapPreloader::loadSingleXml() {
    singleResources_ = XMLNode::parseFromFile("new_player/singleres.xml");
}

void MapPreloader::loadSingleAllRes() {
    if (singleResources_)
        loadXML(singleResources_->findChild("all"));
}

void MapPreloader::loadSinglepRroRes() {
    if (singleResources_)
        loadXML(singleResources_->findChild(qv::stringFormat("pro{0%d}", user().pro)));
}

} // namespace quivane
