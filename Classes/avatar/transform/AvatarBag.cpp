/*
 * Fills one page from network replies. The init step wires controls and reply handlers, then asks
 * for the attributes and for one of two kinds of equipment, chosen by whether the form is
 * fighting. The attribute reply is kept, and the tabs, profession, bars and score are drawn from
 * that copy, so they do nothing before it exists. Either equipment reply drops the previous pack,
 * view and model, then builds a new view around the local user's figure or around a model made
 * from the look that was sent. During a fight, a timer refreshes HP and MP from the map.
 */
#include "Classes/avatar/transform/AvatarBag.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/avatar/profession/ProfessionTable.h"
#include "Classes/avatar/sheet/AttributeDetailList.h"
#include "Classes/avatar/transform/AvatarMenuUI.h"
#include "Classes/avatar/transform/AvatarMessages.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/avatar.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <array>
#include <optional>

namespace quivane {
namespace {

namespace table = profession_table;

constexpr char kBaseTab[] = "bqbut1";
constexpr char kAddedTab[] = "bqbut2";
constexpr char kTime[] = "time";
constexpr char kTimeCaption[] = "timesmwz";
constexpr char kHpBar[] = "hpshow";
constexpr char kMpBar[] = "spshow";
constexpr char kProfession[] = "zymz";
constexpr char kIntoBattle[] = "but1";
constexpr char kCallBack[] = "but2";

constexpr uint8_t kWeaponPart = 1;
constexpr int kStanding = 0;
constexpr int kFirstParticleKind = 1;
constexpr int kSecondParticleKind = 2;

// For 50 and 200 this gives 50/200.
std::string twoFigures(uint32_t first, uint32_t second) {
    return qv::stringFormat("{0%u}/{1%u}", first, second);
}

bool transformationFights() {
    return userData().getAvator() == Player::kTransformed;
}

} // namespace

AvatarBag* AvatarBag::node(MenuManage* manage) {
    return engine::create<AvatarBag>(manage);
}

int AvatarBag::getProIndex(uint8_t profession) {
    return table::getProIndex(profession);
}

std::string AvatarBag::getProPricture(int index) {
    // Both ends are tested before the row is read, so an index past the table gives an empty
    // string just as -1 does.
    return index < 0 || index >= table::kRows ? std::string() : table::toggleUpPicture(table::row(index));
}

AvatarBag::AvatarBag(MenuManage* manage) : manage_(watchChain(manage)) {}

AvatarBag::~AvatarBag() {
    delteEquip();
}

bool AvatarBag::init() {
    if (!openLayout(kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    // The handlers are in place before the requests at the end of init go out.
    replies_.on(msg::ReqAvatarEquipReply, {this, &AvatarBag::onFightingEquipment});
    replies_.on(msg::ReqAvatarShowAndEquipReply, {this, &AvatarBag::onLookAndEquipment});
    replies_.onAnswer(msg::AvatarAttributeReply, {this, &AvatarBag::onAttributes});

    for (const char* tab : {kBaseTab, kAddedTab})
        if (auto* toggle = layout_.find<ui::UEPToggleButton>(tab))
            toggle->setSelectedTouchInvalid(true);
    // The tabs work as a pair: each tap sets both toggles itself and redraws from the kept reply,
    // without a new request.
    layout_.setChecked(kBaseTab, true);
    layout_.setChecked(kAddedTab, false);
    layout_.onTap(kBaseTab, [this] {
        layout_.setChecked(kBaseTab, true);
        layout_.setChecked(kAddedTab, false);
        showAttribute();
    });
    layout_.onTap(kAddedTab, [this] {
        layout_.setChecked(kBaseTab, false);
        layout_.setChecked(kAddedTab, true);
        showAddAttribute();
    });
    layout_.onTap(kIntoBattle, [this] { goIntoBattle(true); });
    layout_.onTap(kCallBack, [this] { goIntoBattle(false); });
    // The caption stays hidden until setTime shows it together with the time.
    layout_.hide(kTimeCaption);
    bars_.attach(layout_, {kHpBar, kMpBar});

    // Read once, when the page opens: the visible button, the equipment request and the timer all
    // follow this one value and are not switched later.
    const bool fighting = transformationFights();
    layout_.setVisible(kIntoBattle, !fighting);
    layout_.setVisible(kCallBack, fighting);
    showNetWait();
    // A fighting form is shown on the local user's own figure, so its reply brings just the items.
    // Otherwise the reply must also bring the gender, profession and look from which a model is
    // built.
    if (fighting) {
        SendHandler::reqAvatarEquip();
        schedule(&AvatarBag::updateInfo, kRefreshSeconds);
    } else {
        SendHandler::reqAvatarShowAndEquip();
    }
    reqAttribute();
    return true;
}

void AvatarBag::reqAttribute() {
    showNetWait();
    SendHandler::sendMessage(AvatarAttributeRequest());
}

void AvatarBag::setTime(const std::string& time) {
    if (!layout_.has(kTime))
        return;
    layout_.setText(kTime, time);
    layout_.show(kTime, kTimeCaption);
}

void AvatarBag::setTimeOver() {
    if (layout_.has(kTime))
        layout_.hide(kTime, kTimeCaption);
}

// Both directions send the same request. The flag decides just whether the wait is shown: it is
// for going into battle, and is not for calling the form back.
void AvatarBag::goIntoBattle(bool waitForIt) {
    if (waitForIt)
        showNetWait();
    SendHandler::reqAvatarOrUserGoBattle();
    // This comes last because the page goes with its frame.
    if (AvatarMenuUI* menu = AvatarMenuUI::getInstance())
        menu->setClosedEvent();
}

// Attributes.

void AvatarBag::onAttributes(NetPackage& package) {
    // A refusal leaves what the labels show.
    if (!package.succeeded())
        return;
    auto reply = std::make_unique<AvatarAttributeResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    // The reply is read into a fresh object and takes the old one's place once it is complete, so
    // a short package leaves the earlier figures on the page.
    attributes_ = std::move(reply);
    showAttribute();
    showInfo();
    showGS();
}

void AvatarBag::showAttribute() {
    if (attributes_)
        showAttributeDetails(layout_, attributes_->baseAttributes);
}

void AvatarBag::showAddAttribute() {
    if (attributes_)
        showAttributeDetails(layout_, attributes_->addedAttributes);
}

void AvatarBag::showInfo() {
    if (!attributes_)
        return;
    const std::string picture = getProPricture(getProIndex(attributes_->profession));
    // Each reply's picture takes the place of the last one: added on top, the pictures would pile up, and a
    // profession without a picture would go on showing the one before it.
    if (picture.empty())
        layout_.clear(kProfession);
    else
        layout_.fillCentered(kProfession, uprightSprite(picture));
    // While the form fights, these figures last until the next timer tick, at most about half a
    // second, when updateInfo writes those of the map's figure.
    showHpAndMp(attributes_->hp, attributes_->maxHp, attributes_->mp, attributes_->maxMp);
}

void AvatarBag::showGS() {
    if (attributes_)
        layout_.setText("shili", qv::stringFormat("{0%d}", attributes_->powerScore));
}

void AvatarBag::updateInfo(float) {
    // Without a local user the labels and bars keep their last values.
    if (const User* user = GameWorld::localUser())
        showHpAndMp(user->getHP(), user->getMaxHP(), user->getMP(), user->getMaxMP());
}

void AvatarBag::showHpAndMp(uint32_t hp, uint32_t maxHp, uint32_t mp, uint32_t maxMp) {
    layout_.setText("hpnum", twoFigures(hp, maxHp));
    setShowBarSize(kHpBar, ProgressBars::share(hp, maxHp));
    layout_.setText("mpnum", twoFigures(mp, maxMp));
    setShowBarSize(kMpBar, ProgressBars::share(mp, maxMp));
}

void AvatarBag::setShowBarSize(const std::string& canvasName, float ratio) {
    bars_.setShowBarSize(canvasName, ratio);
}

// Equipment.

engine::Ref<Pack> AvatarBag::readPack(NetPackage& package) const {
    const auto items = readList<uint16_t>(package, PropItemDisplay::readWithSlot);
    // Tested before the pack is made: both callers return on null before they clear anything, so a
    // short list leaves the equipment that is already shown.
    if (package.truncated())
        return nullptr;
    auto pack = engine::makeRef<Pack>(kEquipSlots, Pack::Kind::Equipment);
    for (const auto& item : items)
        pack->updateItem(Pack::Change::Add, item);
    return pack;
}

void AvatarBag::onFightingEquipment(NetPackage& package) {
    engine::Ref<Pack> pack = readPack(package);
    if (!pack)
        return;
    // The order matters: delteEquip sets pack_ to null, so the new pack is held in the local
    // reference and stored afterwards.
    delteEquip();
    pack_ = pack;
    showEquipment(GameWorld::localUser(), pack_);
}

void AvatarBag::onLookAndEquipment(NetPackage& package) {
    if (!package.succeeded())
        return;
    engine::Ref<Pack> pack = readPack(package);
    // Reading goes on even if the pack came back null; the single test after the last field covers
    // both cases.
    const uint8_t profession = package.popU8();
    const uint8_t gender = package.popU8();
    auto entries = readList<uint8_t>(package, [](NetPackage& body) {
        LookEntry entry;
        entry.part = body.popU8();
        entry.weaponType = body.popU16();
        entry.value = body.popU16();
        entry.look = body.popU16();
        // Four bytes of each entry are passed over. Without this the next entry would start inside
        // the current one.
        body.skip(4);
        return entry;
    });
    const int32_t firstEffect = package.popI32();
    const int32_t secondEffect = package.popI32();
    if (package.truncated() || !pack)
        return;

    // Up to here nothing on the page has changed, so an incomplete package costs nothing. The
    // clearing also empties looks_, which is why the new entries are moved in after it.
    delteEquip();
    pack_ = pack;
    looks_ = std::move(entries);
    Player* model = Player::initPlayer();
    model->setGender(gender);
    model->setPro(profession);
    if (const User* user = GameWorld::localUser())
        model->setNation(user->getNation());
    // The defaults for the gender and profession go on first and are read back as the starting
    // look. Entries then replace single parts, and a part without an entry keeps its default.
    model->setDefaultEquip(gender, profession);
    EquipArray look = model->getEquipArray();
    std::optional<uint16_t> weaponType;
    for (const LookEntry& entry : looks_) {
        // The part number comes from the network, so one beyond the array is skipped instead of
        // being used as an index.
        if (entry.part >= look.size())
            continue;
        look[entry.part] = entry.look;
        // If two entries name the weapon part, the later one gives both look and type. With none,
        // the optional stays empty and the model's own weapon type is left alone.
        if (entry.part == kWeaponPart)
            weaponType = entry.weaponType;
    }
    model->setFashion(look);
    model->setEquipArray(look);
    // Putting the look on resets the stance, which the weapon's entry gives.
    if (weaponType)
        model->setWeaponType(*weaponType);
    model->setAction(kStanding);
    if (firstEffect != 0)
        model->createParticleEffect(firstEffect, kFirstParticleKind);
    if (secondEffect != 0)
        model->createParticleEffect(secondEffect, kSecondParticleKind);
    // The model joins the page as an invisible child and is handed to the equipment view below;
    // delteEquip takes it out of the page again.
    model->setVisible(false);
    addChild(model);
    model_ = model;
    showEquipment(model, pack_);
}

void AvatarBag::showEquipment(Player* player, Pack* pack) {
    // The chain is held weakly, so the view gets a null pointer if the chain has already gone.
    equipment_ = AvatarEquipShow::node(layout_.surface(), manage_.lock().get(), kEquipContext);
    equipment_->setData(player, pack);
    equipment_->clearUserChangeListener();
}

void AvatarBag::delteEquip() {
    // The view goes first, since it was given plain pointers to the pack and the figure that are
    // released after it.
    equipment_.reset();
    pack_ = nullptr;
    looks_.clear();
    // The destructor comes through here too, and a page whose layout failed to open may have no
    // surface to clear.
    if (layout_.surface()) {
        layout_.clear("equipshow");
        layout_.clear("roleshow");
    }
    // Only a model built by onLookAndEquipment is ever stored here, so the local user's figure,
    // used during a fight, stays on the map.
    if (model_)
        model_->removeFromParent();
    model_ = nullptr;
}

} // namespace quivane
