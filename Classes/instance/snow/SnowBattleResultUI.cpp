/*
 * Shows the outcome, the scores and the rewards of a finished battle, and leaves the battle when
 * the screen is destroyed. init() takes the reply, opens the layout and fills it in three passes,
 * after which the reply is no longer needed. What a later tap needs, the item's template id, is
 * kept as the tag of its slot, where openDetail() finds it.
 */
#include "Classes/instance/snow/SnowBattleResultUI.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/instance/snow/SBResultResponse.h"
#include "Classes/instance/snow/SnowBattleInfoUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

#include <utility>

namespace quivane {
namespace {

// Indexed by the reply's outcome: 0 shows zhankuang1 and 2 shows zhankuang2. An outcome of 3 or
// more shows none of them.
constexpr const char* kOutcomePictures[] = {"zhankuang1", "zhankuang", "zhankuang2"};
constexpr int kMvpZ = -1;
/// The mark's frames stay loaded for as long as the screen shows them.
constexpr uint32_t kMvpResidentLevel = 100;

// Names the layout parts of one reward: showRewardAt() shows the frame, fills the slot and writes
// the caption.
struct RewardPlace {
    const char* frame;
    const char* slot;
    const char* caption;
};

constexpr RewardPlace kPairPlaces[] = {{"11", "12", "13"}, {"21", "22", "23"}};
constexpr RewardPlace kSinglePlace{"31", "32", "33"};

void showRewardAt(const LayoutView& layout, const RewardPlace& place, const _SBReward& reward) {
    layout.show(place.frame);
    if (engine::Node* slot = layout.get(place.slot)) {
        slot->setTag(int(reward.templateId));
        showRewardSlot(layout, place.slot, reward, SlotFit::Filling);
        slot->setVisible(true);
    }
    // A count of 3 is written after the name as X3; a count of 0 or 1 leaves the name alone.
    layout.setText(place.caption,
                   reward.count > 1 ? reward.name + "X" + std::to_string(reward.count) : reward.name);
}

} // namespace

SnowBattleResultUI* SnowBattleResultUI::create(const SBResultResponse& reply) {
    return engine::create<SnowBattleResultUI>(reply);
}

// Tied to destruction and not to the close button, so the server is told and the scores are
// cleared however the screen goes away.
SnowBattleResultUI::~SnowBattleResultUI() {
    SendHandler::exitSnowBattle();
    SnowBattleInfoUI::resetInfo();
}

bool SnowBattleResultUI::init() {
    // Taken out of the member so that no pointer to the caller's reply outlives this call. A
    // second init() would find null and fail.
    const SBResultResponse* reply = std::exchange(reply_, nullptr);
    if (!reply || !openLayout("huodong/ui_xueqiu2.gui.xml", Presentation::Modal))
        return false;
    layout_.onTap("b4", {this, &SnowBattleResultUI::setClosedEvent});
    for (const char* slot : {kPairPlaces[0].slot, kPairPlaces[1].slot, kSinglePlace.slot})
        layout_.onTap(slot, {this, &SnowBattleResultUI::openDetail});
    showResult(*reply);
    showScore(*reply);
    showReward(*reply);
    return true;
}

void SnowBattleResultUI::showResult(const SBResultResponse& reply) {
    for (const char* picture : kOutcomePictures)
        layout_.hide(picture);
    if (reply.outcome < std::size(kOutcomePictures))
        layout_.show(kOutcomePictures[reply.outcome]);
}

void SnowBattleResultUI::showScore(const SBResultResponse& reply) {
    const size_t shown = std::min(reply.scores.size(), kShownPlayers);
    for (size_t index = 0; index < shown; ++index) {
        const _SBPersonScore& player = reply.scores[index];
        // Labels are named by number: the names take 1 to kShownPlayers and the scores the same
        // count after them, so the first player's score is in label kShownPlayers + 1.
        const std::string scoreLabel = std::to_string(index + 1 + kShownPlayers);
        layout_.setText(std::to_string(index + 1), player.name + ":");
        layout_.setNumber(scoreLabel, player.score);
        auto* label = layout_.get<qv_uiedit::UELabel>(scoreLabel);
        if (!player.best || !label)
            continue;
        if (ui::SimpleAnimat* mvp = loopingAnimation("uieffect/mvp/output/mvp.xml", "mvp")) {
            if (MyResourceManager* resources = MyResourceManager::getInstance(true))
                resources->setResourceInfo(mvp->getCellResource(), true, kMvpResidentLevel, 0);
            // Measured after setNumber() has written the score, as the mark's place depends on the
            // text's width: a text 40 wide in a label 20 high puts it at 80, 10.
            const float textWidth = label->getLabel() ? label->getLabel()->getContentSize().width : 0;
            mvp->setPosition(2 * textWidth, label->getContentSize().height / 2);
            label->addChild(mvp, kMvpZ);
        }
    }
}

void SnowBattleResultUI::showReward(const SBResultResponse& reply) {
    // Two rewards and a single one have places of their own in the layout; with any other count no
    // place is filled.
    if (reply.rewards.size() == 2) {
        showRewardAt(layout_, kPairPlaces[0], reply.rewards[0]);
        showRewardAt(layout_, kPairPlaces[1], reply.rewards[1]);
    } else if (reply.rewards.size() == 1) {
        showRewardAt(layout_, kSinglePlace, reply.rewards[0]);
    }
}

void SnowBattleResultUI::openDetail(Layout::Component& slot) {
    openScreen(ItemDetail::vipNode(uint32_t(slot.getTag())));
}

} // namespace quivane
