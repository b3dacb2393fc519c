/*
 * Builds the panel for a unit and keeps its row of buff icons. setTarget is the way in: it picks
 * the class by the unit's kind, opens the layout, lets that class fill it, adds the buff strip and
 * registers the panel as the unit's buff listener. Buffs then come in through addBuffer and
 * removeBuffer, until onExit or the destructor ends the registration.
 */
#include "Classes/battle/TargetUI.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/battle/TargetPanels.h"
#include "Classes/hud/BufferIcon.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/Player.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kContainer[] = "totalcontainers";
constexpr engine::Point kBuffStripOrigin{92, 77};
constexpr int kBuffSpacing = 20;

bool isPlayerKind(int16_t kind) {
    return kind == UnitId::kPlayer || kind == UnitId::kRobot;
}

/// Constructed only: the panel is filled once it knows its target.
engine::Ref<TargetUI> panelOfKind(int16_t kind) {
    switch (kind) {
    case UnitId::kNpc:
        return engine::makeRef<NpcTargetUI>();
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
        return engine::makeRef<MonsterTargetUI>();
    case UnitId::kPlayer:
    case UnitId::kRobot:
        return engine::makeRef<PlayerTargetUI>();
    case UnitId::kGatherable:
        return engine::makeRef<MaterialTargetUI>();
    default:
        return nullptr;
    }
}

} // namespace

TargetUI* TargetUI::setTarget(Unit* unit) {
    engine::Ref<TargetUI> panel = unit ? panelOfKind(unit->getKind()) : nullptr;
    if (!panel)
        return nullptr;
    // The order counts: loadXMLFile picks the frame by target_, init casts it, and the buff calls
    // need the strip before the panel becomes a listener.
    panel->target_ = unit;
    if (!panel->loadXMLFile() || !panel->init())
        return nullptr;
    panel->addBuffStrip();
    if (unit->isSprite())
        static_cast<UnitSprite*>(unit)->setBufferListner(panel);
    if (MainMenuUI::getInstance())
        panel->setVisible(false);
    // The local reference ends with this function; the extra count, handed to autorelease, keeps
    // the panel alive until the caller has taken it up.
    panel->retain();
    panel->autorelease();
    return panel;
}

TargetUI::~TargetUI() {
    stopListening();
}

void TargetUI::onExit() {
    stopListening();
    unscheduleUpdate();
    Node::onExit();
}

void TargetUI::stopListening() {
    // The same isSprite test as in setTarget, without which the cast would not hold. The
    // destructor calls this too, for a panel that never entered a scene.
    if (Unit* target = target_; target && target->isSprite())
        static_cast<UnitSprite*>(target)->removeBufferListner(this);
}

bool TargetUI::loadXMLFile() {
    if (!target_ || !layout_.open(*this, "kuang/ui_zhujiemian1.gui.xml"))
        return false;
    // The surface takes no touch that none of its components takes; the root keeps what its layout gives it.
    layout_.surface()->setTouchEnable(false);
    const bool player = isPlayerKind(target_->getKind());
    // One layout holds both frames and just one shows. Robots count as players here.
    layout_.setVisible("tm", player);
    layout_.setVisible("tm1", !player);
    layout_.onTap("tm", [] {
        if (GameWorld* world = GameWorld::current())
            world->doOk(true);
    });
    return true;
}

void TargetUI::showBystander(const std::string& name, const std::string& portrait) {
    layout_.setText("mingzi1", name);
    setPortrait(engine::Sprite::create(portrait));
    layout_.setText("dengji1", "N");
}

void TargetUI::setPortrait(engine::Sprite* portrait, float scale) {
    if (!portrait)
        return;
    // The negative factor flips both axes: x mirrors the picture, y turns it over for the downward
    // y.
    portrait->setScale(-scale);
    place(layout_.get("touxiang"), portrait, align::kCenter);
}

engine::Point TargetUI::getTargetUIPosition() const {
    const engine::Node* container = layout_.get(kContainer);
    if (!container)
        return {};
    const engine::Size size = container->getContentSize();
    // Adding the height leads to the lower edge: position (10, 20) and size 200 by 80 give (110,
    // 100).
    return container->getPosition() + engine::Point{size.width / 2, size.height};
}

// Buffs. The strip is turned half round, so the icons run to the left; each is mirrored back.

void TargetUI::addBuffStrip() {
    buffStrip_ = ui::UIComponent::create();
    buffStrip_->setScale(-1);
    buffStrip_->setAnchorPoint({0, 0});
    buffStrip_->setPosition(kBuffStripOrigin);
    if (engine::Node* container = layout_.get(kContainer))
        container->addChild(buffStrip_);
}

void TargetUI::initBuffer(const std::vector<State*>& buffs) {
    if (!buffStrip_)
        return;
    for (State* buff : buffs)
        addBuffer(buff);
}

void TargetUI::addBuffer(State* buff) {
    // A buff whose iconId is 0 takes no place in the row.
    BufferIcon* icon = buff->iconId != 0 ? BufferIcon::getBufferIcon(buff) : nullptr;
    if (!icon)
        return;
    icon->setScaleX(-1);
    // The count is read before the icon joins, so the third gets local x 40 and, in the turned
    // strip, appears at 92 - 40 = 52.
    icon->setPosition(engine::Point{kBuffSpacing * buffStrip_->getChildrenCount(), 0});
    buffStrip_->addChild(icon);
}

void TargetUI::removeBuffer(UnitId* id) {
    // Counts only the icons that stay, which closes gaps: with the middle one of three gone, the
    // last moves from 40 to 20.
    int index = 0;
    for (engine::Node* icon : buffStrip_->getChildren()) {
        if (id && static_cast<BufferIcon*>(icon)->shows(*id))
            icon->removeFromParent();
        else
            icon->setPosition(engine::Point{kBuffSpacing * index++, 0});
    }
}

} // namespace quivane
