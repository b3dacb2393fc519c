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

template <typename Panel, typename Target> TargetUI* createPanel(Unit* unit) {
    auto* target = dynamic_cast<Target*>(unit);
    return target ? engine::create<Panel>(*target) : nullptr;
}

TargetUI* createPanelFor(Unit* unit) {
    switch (unit->getKind()) {
    case UnitId::kNpc:
        return createPanel<NpcTargetUI, Npc>(unit);
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
        return createPanel<MonsterTargetUI, Monster>(unit);
    case UnitId::kPlayer:
    case UnitId::kRobot:
        return createPanel<PlayerTargetUI, Player>(unit);
    case UnitId::kGatherable:
        return createPanel<MaterialTargetUI, InteractMetiral>(unit);
    default:
        return nullptr;
    }
}

} // namespace

TargetUI* TargetUI::setTarget(Unit* unit) {
    TargetUI* panel = unit ? createPanelFor(unit) : nullptr;
    if (!panel)
        return nullptr;
    panel->addBuffStrip();
    if (unit->isSprite()) {
        panel->buffOwner_ = static_cast<UnitSprite*>(unit);
        panel->buffOwner_->setBufferListner(panel);
    }
    panel->setVisible(!MainMenuUI::getInstance());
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
    if (UnitSprite* owner = std::exchange(buffOwner_, nullptr))
        owner->removeBufferListner(this);
}

bool TargetUI::loadXMLFile(Frame frame) {
    if (!layout_.open(*this, "kuang/ui_zhujiemian1.gui.xml"))
        return false;
    // The surface takes no touch that none of its components takes; the root keeps what its layout gives it.
    layout_.surface()->setTouchEnable(false);
    layout_.setVisible("tm", frame == Frame::Player);
    layout_.setVisible("tm1", frame == Frame::Other);
    layout_.onTap("tm", [] {
        if (GameWorld* world = GameWorld::current())
            world->doOk(true);
    });
    return true;
}

bool TargetUI::showBystander(const std::string& name, const std::string& portrait) {
    if (!loadXMLFile(Frame::Other))
        return false;
    layout_.setText("mingzi1", name);
    layout_.setText("dengji1", "N");
    setPortrait(portrait);
    return true;
}

void TargetUI::setPortrait(const std::string& path, float scale) {
    if (engine::Sprite* portrait = uprightSprite(path)) {
        portrait->setScale(-scale);
        layout_.fillCentered("touxiang", portrait);
    }
}

engine::Point TargetUI::getTargetUIPosition() const {
    const engine::Node* container = layout_.get(kContainer);
    if (!container)
        return {};
    const engine::Size size = container->getContentSize();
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
    for (State* buff : buffs)
        addBuffer(buff);
}

void TargetUI::addBuffer(State* buff) {
    BufferIcon* icon = buff->iconId != 0 ? BufferIcon::getBufferIcon(buff) : nullptr;
    if (!icon)
        return;
    icon->setScaleX(-1);
    icon->setPosition(engine::Point{kBuffSpacing * buffStrip_->getChildrenCount(), 0});
    buffStrip_->addChild(icon);
}

void TargetUI::removeBuffer(const UnitId& id) {
    int index = 0;
    for (engine::Node* icon : buffStrip_->getChildren()) {
        if (static_cast<BufferIcon*>(icon)->shows(id))
            icon->removeFromParent();
        else
            icon->setPosition(engine::Point{kBuffSpacing * index++, 0});
    }
}

} // namespace quivane
