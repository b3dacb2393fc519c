/*
 * Fills the target frame for players, monsters, NPCs and gatherable materials. An init casts the
 * target to its own class, returns false when that fails, and otherwise writes name, level and
 * portrait. Player and monster panels then schedule an update that compares the current figures
 * with the last ones shown and redraws the bars and their labels on a change; the other two are
 * filled once. A monster panel also touches the HUD's soul button: init may mark it, and the
 * destructor clears the mark.
 */
#include "Classes/battle/TargetPanels.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/Player.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

// The values are the numbers in the image file names: pathOf(kHpBar) gives
// "ui_edit/res/big_picture/bui/zjm39.png".
enum Picture {
    kHpBar = 39,
    kMpBar = 40,
    kSecondNationMan = 56,
    kSecondNationWoman = 57,
    kFirstNationWoman = 58,
    kFirstNationMan = 59,
    kBossPortrait = 62,
    kMonsterPortrait = 63,
    kNpcPortrait = 64,
    kMaterialPortrait = 73,
};

constexpr float kSoulIconScale = 1.2888889f;

std::string pathOf(Picture picture) {
    return "ui_edit/res/big_picture/bui/zjm" + std::to_string(picture) + ".png";
}

Picture portraitOf(const Player& player) {
    const bool man = player.getGender() == 0;
    // The nations number man and woman in opposite order, 59 and 58 against 56 and 57, so a shared
    // offset would not work. A nation other than 1 takes the second pair.
    if (player.getNation() == 1)
        return man ? kFirstNationMan : kFirstNationWoman;
    return man ? kSecondNationMan : kSecondNationWoman;
}

std::string fraction(uint32_t value, uint32_t maximum) {
    return UtilExt::numToString(value) + "/" + UtilExt::numToString(maximum);
}

/// Whether the monster has a soul that the player lacks, or holds at a lower level.
bool offersSoul(const Monster& monster) {
    const UserData& data = *MainController::userData;
    if (!data.soulTip || !data.needSoule() || monster.soulId == 0)
        return false;
    const auto held = data.souls.find(monster.soulId);
    // With level 2 held, a soulLimit of 3 gives true and one of 2 gives false.
    return held == data.souls.end() || monster.soulLimit > held->second;
}

/// The HUD forgets itself as it goes, so that a panel that outlives it reaches no button.
void markSoulButton(bool marked) {
    const MainUI* hud = MainUI::getInstance();
    if (SoulButton* button = hud ? hud->getSoulButton() : nullptr)
        button->selectedSoulMonst(marked);
}

} // namespace

void TargetBar::replace(const LayoutView& layout, const char* box, const std::string& picture,
                        engine::Point offset) {
    bar_ = upright(engine::ProgressTimer::create(engine::Sprite::create(picture)));
    bar_->setType(engine::ProgressTimer::Type::BarFromRight);
    bar_->setAnchorPoint({0, 1});
    // The box lends its position and its parent, so both are read before it is removed. Depth -1
    // puts the bar behind siblings at depth 0 and up. Without the box the bar exists but joins no
    // parent.
    if (engine::Node* place = layout.get(box)) {
        bar_->setPosition(place->getPosition() + offset);
        place->getParent()->addChild(bar_, -1);
        place->removeFromParent();
    }
}

void TargetBar::set(uint32_t value, uint32_t maximum) {
    if (bar_)
        bar_->setPercentage(maximum == 0 ? 0 : float(value) / float(maximum) * 100);
}

bool TargetBar::show(uint32_t value, uint32_t maximum) {
    // `set` does not record what it draws, so the first `show` after it still reports a change and
    // the labels get written. Only 0 of 0 counts as already shown.
    if (value == lastValue_ && maximum == lastMaximum_)
        return false;
    lastValue_ = value;
    lastMaximum_ = maximum;
    set(value, maximum);
    return true;
}

std::string hpInPercent(uint32_t hp, uint32_t maxHp) {
    // A maximum of 0 takes the 100 branch, which also avoids dividing by it. The product is 64
    // bits wide because from 42,949,673 HP on, hp * 100 no longer fits 32.
    const uint64_t percent = hp < maxHp ? uint64_t(hp) * 100 / maxHp : 100;
    // 3 of 1000 rounds down to 0 and becomes 1%; 0 of 1000 stays 0%.
    return std::to_string(percent == 0 && hp > 0 ? 1 : percent) + "%";
}

// Players

bool PlayerTargetUI::init() {
    player_ = dynamic_cast<Player*>(target_.get());
    if (!player_)
        return false;
    Player& player = *player_;
    layout_.setText("mingzi", player.getPlayerName());
    hpBar_.replace(layout_, "xue", pathOf(kHpBar));
    hpBar_.set(player.getHP(), player.getMaxHP());
    showHp(player.getHP(), player.getMaxHP());
    mpBar_.replace(layout_, "lan", pathOf(kMpBar));
    mpBar_.set(player.getMP(), player.getMaxMP());
    layout_.setText("lan1", fraction(player.getMP(), player.getMaxMP()));
    layout_.setNumber("dengji", player.getLevel());
    // Kept loaded for as long as the panel may be made again.
    place(layout_.get("touxiang1"), upright(ui::UIResourcesManage::create(pathOf(portraitOf(player)), false)),
          align::kTopLeft);
    scheduleUpdate();
    return true;
}

void PlayerTargetUI::showHp(uint32_t hp, uint32_t maxHp) {
    // Only the snow battle uses the two arguments. Elsewhere getAllHP reads the player itself and
    // is called for the label it writes, not for its result.
    if (MainController::userData->mapKind == MapKind::SnowBattle)
        layout_.setText("xue1", hpInPercent(hp, maxHp));
    else
        getAllHP();
}

void PlayerTargetUI::update(float) {
    if (!player_)
        return;
    const uint32_t hp = player_->getHP();
    const uint32_t maxHp = player_->getMaxHP();
    if (hpBar_.show(hp, maxHp))
        showHp(hp, maxHp);
    if (mpBar_.show(player_->getMP(), player_->getMaxMP()))
        layout_.setText("lan1", fraction(player_->getMP(), player_->getMaxMP()));
    layout_.setNumber("dengji", player_->getLevel());
}

std::string PlayerTargetUI::getPerHP() const {
    // Without a player this yields 100%, as 0 of 0 does.
    return player_ ? hpInPercent(player_->getHP(), player_->getMaxHP()) : hpInPercent(0, 0);
}

std::string PlayerTargetUI::getAllHP() {
    if (!player_)
        return {};
    std::string words = fraction(player_->getHP(), player_->getMaxHP());
    layout_.setText("xue1", words);
    return words;
}

// Monsters

MonsterTargetUI::~MonsterTargetUI() {
    markSoulButton(false);
}

bool MonsterTargetUI::init() {
    monster_ = dynamic_cast<Monster*>(target_.get());
    if (!monster_)
        return false;
    Monster& monster = *monster_;
    layout_.setText("mingzi1", monster.getMonsterName());
    hpBar_.replace(layout_, "xue2", pathOf(kHpBar), {-1, -1});
    // Its numbers wait for the first update.
    hpBar_.set(monster.getHP(), monster.getMaxHP());
    // Decided once, when the panel is filled: a soul gained later does not change this panel's
    // portrait.
    if (offersSoul(monster)) {
        markSoulButton(true);
        setPortrait(ui::UIResourcesManage::create("skillicon/" + std::to_string(monster.soulIcon) + ".png"),
                    kSoulIconScale);
    } else {
        setPortrait(engine::Sprite::create(
            pathOf(monster.grade == Monster::kBossGrade ? kBossPortrait : kMonsterPortrait)));
    }
    layout_.setNumber("dengji1", monster.getLevel());
    scheduleUpdate();
    return true;
}

void MonsterTargetUI::update(float) {
    if (monster_ && hpBar_.show(monster_->getHP(), monster_->getMaxHP()))
        layout_.setText("xue3", fraction(monster_->getHP(), monster_->getMaxHP()));
}

// Those who do not fight

bool NpcTargetUI::init() {
    const auto* npc = dynamic_cast<const Npc*>(target_.get());
    if (!npc)
        return false;
    // The name is read once and no update is scheduled, so the cast pointer need not be kept.
    showBystander(npc->getNpcName(), pathOf(kNpcPortrait));
    return true;
}

bool MaterialTargetUI::init() {
    const auto* material = dynamic_cast<const InteractMetiral*>(target_.get());
    if (!material)
        return false;
    showBystander(material->getInteractName(), pathOf(kMaterialPortrait));
    return true;
}

} // namespace quivane
