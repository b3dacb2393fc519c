/*
 * Puts the player's worn equipment and bag side by side on one layout and routes tabs, drags,
 * drops and frames between the two panels. Opening builds the bag panel at once. The equipment
 * view is built at once from the local user, but for a transformed player it waits for a server
 * reply describing the look. Until that reply comes the equipment view is null, so code that
 * reaches it outside the reply handler checks first.
 */
#include "Classes/item/bag/RoleBag.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/avatar.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kLayout[] = "beibao/ui_beiba.gui.xml";
constexpr char kEquipmentTab[] = "uitabview";
constexpr char kFashionTab[] = "uitabview1";
constexpr char kBagMark[] = "new1";
constexpr char kFashionMark[] = "new2";
constexpr char kContainers[] = "totalcontainers";
/// A player's look has this many display slots; the reply may name others, which are skipped.
constexpr uint8_t kDisplaySlots = 18;
constexpr uint8_t kWeaponPart = 1;

} // namespace

// While a role bag is open it is returned as it stands, and both arguments are ignored.
RoleBag* RoleBag::create(MenuManage* manage, uint8_t mode) {
    if (RoleBag* open = openInstance())
        return open;
    return engine::create<RoleBag>(manage, mode);
}

RoleBag::~RoleBag() {
    if (transformedLook_)
        transformedLook_->removeFromParent();
}

bool RoleBag::init(MenuManage* manage, uint8_t mode) {
    mode_ = mode;
    manage_ = watchChain(manage);
    if (!openLayout(kLayout))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled(kContainers, false);
    layout_.forwardTo(this);
    layout_.onTap(kEquipmentTab, [this] { showTab(EquipShow::kEquipment); });
    layout_.onTap(kFashionTab, [this] { showTab(EquipShow::kFashion); });

    // The transformation's look dresses the equipment view whenever it comes.
    replies_.on(msg::ReqUserShowReply, {this, &RoleBag::onTransformedLook});
    const UserData* player = MainController::userData.get();
    if (player && player->getAvator() == Player::kTransformed) {
        showNetWait();
        // The handler is registered before this request goes out, so the reply finds it in place.
        SendHandler::reqUserShow();
    } else if (User* user = GameWorld::localUser()) {
        buildEquipment(*user);
    }

    // Items can be dragged only in the mode kInFrame; in other modes the panel is made without
    // drag and drop.
    bag_ = Packsack::nodeByMyPack(getSurface(), static_cast<int16_t>(qv::ScrollAxis::Horizontal),
                                  mode == kInFrame, Packsack::kBag, false);
    bag_->setMenuMange(manage);
    bag_->setUIType(mode);
    bag_->setClearMarksOnClose(true);
    // A mark is set here only if its container's reply has already arrived.
    if (player && player->getPacksackResponse())
        updateEquipNewIcon();
    if (player && player->getFashionPacksackResponse())
        updateFashionNewIcon();
    scheduleUpdate();
    return true;
}

// The figure may be the local user or the transformed look, but the worn items come from the
// player's own equipment pack in both cases.
void RoleBag::buildEquipment(Player& player) {
    equipment_ = EquipShow::node(getSurface(), manage_.lock().get(), mode_);
    equipment_->setData(&player,
                        MainController::userData ? MainController::userData->getEquipPack() : nullptr);
}

void RoleBag::update(float seconds) {
    if (bag_)
        bag_->update(seconds);
}

void RoleBag::updatePacksack() {
    if (bag_)
        bag_->updatePack();
}

void RoleBag::updateEquipNewIcon() {
    const Pack* bag = MainController::userData ? MainController::userData->getPacksack() : nullptr;
    layout_.setVisible(kBagMark, bag && bag->haveNewIcon());
}

void RoleBag::updateFashionNewIcon() {
    const Pack* fashion = MainController::userData ? MainController::userData->getFashionPacksack() : nullptr;
    layout_.setVisible(kFashionMark, fashion && fashion->haveNewIcon());
}

// A null screen or one of another class fails the cast and gives false.
bool RoleBag::checkController(MenuController* screen) {
    const auto* frame = dynamic_cast<ChildMenuUI*>(screen);
    return frame && frame->getMenuXmlIndex() == ChildMenuUI::kCharacterFrame;
}

// Both halves switch together: the fashion type shows the fashion bag, and any other type the
// ordinary bag.
void RoleBag::showTab(uint8_t type) {
    if (equipment_)
        equipment_->setShowType(type);
    bag_->setPackType(type == EquipShow::kFashion ? Packsack::kFashionBag : Packsack::kBag);
}

// Touches.

void RoleBag::onTouchFromUEComp(const std::string& name, qv::UICompoment* component) {
    bag_->onTouchFromUEComp(name, component);
}

void RoleBag::onStartDragDropFromUEComp(qv::UICompoment* dragged) {
    if (dragged && dragged->getDragDropTag() == BagController::kBagDragTag)
        bag_->onStartDragDropFromUEComp(dragged);
}

void RoleBag::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    // A drop on the half that it came from does nothing.
    if (!target || !dragged || dragged->getDragDropTag() == target->getAcceptDragDropTag())
        return;
    // The half that the item was dragged from handles the drop, not the half it lands on.
    if (dragged->getDragDropTag() == EquipShow::kDragTag && equipment_)
        equipment_->onStopDragDropFromUEComp(target, dragged);
    else if (dragged->getDragDropTag() == BagController::kBagDragTag)
        bag_->onStopDragDropFromUEComp(target, dragged);
    else
        return;
    // Reached only when a half was handed the drop, whatever that half then did with it.
    playSound(UiSound::DragInBag);
}

// The transformation's look.

// The body is read whatever the result byte; one that falls short changes nothing.
void RoleBag::onTransformedLook(NetPackage& package) {
    const uint8_t profession = package.popU8();
    const uint8_t gender = package.popU8();
    struct Part {
        uint8_t part;
        uint16_t first;
        uint16_t look;
    };
    auto parts = readList<uint8_t>(package, [](NetPackage& body) {
        // Braces evaluate their values left to right, so the byte is read before the first word.
        // Each entry is one byte and five words, of which the first and third words are kept; the
        // other reads must stay, or the next entry would start at the wrong place.
        Part part{body.popU8(), body.popU16(), 0};
        body.popU16(); // Not used.
        part.look = body.popU16();
        body.popU16();
        body.popU16();
        return part;
    });
    const uint32_t firstEffect = package.popU32();
    const uint32_t secondEffect = package.popU32();
    User* user = GameWorld::localUser();
    // Closed ahead of the checks below, so a short reply or a missing user does not leave the wait
    // showing.
    closeNetWait();
    if (package.truncated() || !user)
        return;

    Player* look = Player::initPlayer();
    look->setRoleId(user->getRoleId());
    look->setNation(user->getNation());
    look->setDirectGender(gender);
    look->setPro(profession);
    look->setDefaultEquip(gender, profession);
    // Taken after the default equipment is set, so slots that the reply does not name keep what
    // this array already holds.
    EquipArray equipment = look->getEquipArray();
    // Stays empty when no entry is the weapon part, which keeps that case apart from a weapon type
    // of 0.
    std::optional<uint16_t> weaponType;
    for (const Part& part : parts) {
        if (part.part >= kDisplaySlots)
            continue;
        // If a part is named twice, the later entry wins, for the weapon type too.
        equipment[part.part] = part.look;
        if (part.part == kWeaponPart)
            weaponType = part.first;
    }
    look->setFashion(equipment);
    look->setEquipArray(equipment);
    // Dressing leaves the weapon type 0.
    if (weaponType)
        look->setWeaponType(*weaponType);
    look->setAction(0);
    // An effect number of 0 means that there is none to create.
    if (firstEffect != 0)
        look->createParticleEffect(static_cast<int>(firstEffect), 1);
    if (secondEffect != 0)
        look->createParticleEffect(static_cast<int>(secondEffect), 2);
    // The look joins the tree hidden and is handed to the equipment view as its figure; the
    // destructor takes it out again.
    look->setVisible(false);
    addChild(look);
    transformedLook_ = look;
    buildEquipment(*look);
    equipment_->setUserChangeListener();
}

} // namespace quivane
