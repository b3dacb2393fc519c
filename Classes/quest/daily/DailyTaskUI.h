#pragma once

// The daily task board: up to nine cards, each promising a reward. The player takes one task at a time, may
// abandon it or finish it at once for diamonds, and turns a finished card over to see its reward; three
// alike are marked as a match. Beside the cards stand the day's chests, two lines about the rewards and the
// marks of the stage reached.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/quest/daily/DailyTaskList.h"

#include <memory>

namespace qv {
class UICompoment;
}

namespace quivane {

class MenuManage;

class DailyTaskUI : public Screen, public OpenInstance<DailyTaskUI> {
public:
    static constexpr size_t kCards = 9;
    // The children of a card's slot.
    static constexpr int kTextTag = 97;
    static constexpr int kHiddenRewardTag = 98;
    static constexpr int kPictureTag = 99;
    static constexpr int kMatchTag = 100;

    /// The open board; with `create`, one is made for the main stack when there is none. The caller opens it.
    static DailyTaskUI* getInstance(bool create);
    /// Autoreleased, asking for the list. Without a stack it opens its pop-ups on one of its own.
    static DailyTaskUI* node(MenuManage* stack);
    /// The picture of a reward, 50 points square; null for a kind that has none.
    static qv::UICompoment* getIcon(uint8_t kind, int32_t value);

    explicit DailyTaskUI(MenuManage* stack);
    ~DailyTaskUI() override;

    bool init() override;
    void update(float seconds) override;

    /// 1 when the card of that slot can be taken now, 0 when not, -1 before the board has its cards.
    int16_t checkIsCanAccept(const std::string& name) const;

    const std::vector<DailyTaskInfo>& tasks() const { return list_.tasks; }
    int8_t current() const { return current_; }

private:
    void onCardTapped(Layout::Component& card);
    void onTap(size_t index);
    bool validCard(size_t index) const { return index < list_.tasks.size(); }

    void onList(NetPackage& package);
    void onListRefused(NetPackage& package);
    void onDetail(NetPackage& package);
    void onAccepted(NetPackage& package);
    void onAbandoned(NetPackage& package);
    void onQuickFinished(NetPackage& package);
    void onStage(NetPackage& package);
    void onRevealed(NetPackage& package);

    bool initDailyTaskUI();
    void resetAward(uint8_t finishFlag, uint8_t stage);
    void createNode(size_t index);
    void doCartoon(size_t index);
    void checkSameIcon();
    void checkSameIconByIndex(size_t index);
    void showChests();

    std::unique_ptr<MenuManage> ownStack_;
    /// Its own chain, or the one that it was given, which may go first.
    std::weak_ptr<MenuManage> stack_;
    DailyTaskList list_;
    int8_t current_ = -1;
};

} // namespace quivane
