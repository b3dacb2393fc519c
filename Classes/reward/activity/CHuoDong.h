#pragma once

// The activity hall: the server's activities on four tabs, the chosen one's description, and joining it.
// Joining asks the server first; by the activity's kind its answer sends the player running to a place,
// opens another screen, shows the server's word, or joins an event. The tab of limited-time activities shows
// the achievements of the chosen one inside the hall.
//
// Other screens open it on a tab, or on the activity of a given name, and read the page that the last join
// opened while it is open.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Tabs.h"
#include "Classes/reward/activity/HuoDongRecords.h"

#include <memory>
#include <string>
#include <vector>

namespace quivane {

class CHuoDongLIST;
class LimitAchieveListResponse;
class MenuManage;

class CHuoDong : public Screen, public OpenInstance<CHuoDong> {
public:
    /// Which list the hall shows, and asks for.
    enum UiType : int { kYunying = 100, kShiduan = 101, kXianshi = 102, kKaifu = 103 };
    /// Of `node(tab, name)`.
    enum Tab : int { kFirstTab = 0, kSecondTab = 1, kNamedActivity = 2, kLimitedTab = 3, kOpeningTab = 4 };

    /// On the tab of that code; with `kNamedActivity`, on the activity of that name, looked for on the first
    /// two tabs in turn.
    static CHuoDong* node(int tab, std::string name);
    /// On the first tab, or with a flag set on the limited-time or the server-opening tab; the other two of
    /// those are hidden.
    static CHuoDong* node(int limitedFirst, int openingFirst);
    static CHuoDong* getInstance() { return openInstance(); }
    /// The page or tab of the screen that the last join answer opened.
    static uint8_t getChlidId() {
        const CHuoDong* hall = openInstance();
        return hall ? hall->childId_ : 0;
    }
    /// Asks again for the list that the open hall shows.
    static void updateHuoDongList();

    CHuoDong(int limitedFirst, int openingFirst);
    ~CHuoDong() override;

    bool init() override;
    virtual bool init(int tab, std::string name);
    void update(float seconds) override;

    int getUiType() const { return uiType_; }
    int32_t getHuoDongMax() const { return int32_t(list_.size()); }
    std::vector<LIST_INFO> getListInfo() const { return list_; }
    void setListInfo(std::vector<LIST_INFO> list) { list_ = std::move(list); }
    int GetChooseHD() const { return chosen_; }
    void SetChooseHD(int index) { chosen_ = index; }
    uint8_t GetIsScrollPanPoint() const { return noTarget_; }
    /// A copy of the chosen activity; its id is -1 when none is chosen.
    LIST_INFO getList() const;
    void setShowButton();
    /// In limited mode, the limited activity whose page is shown.
    int32_t limitedPageId() const { return limitedPageId_; }
    bool inLimitedMode() const { return limitedMode_; }

private:
    void buildFrame();
    void changeSelectButton(int uiType);
    void requestList(int uiType);
    bool chosenInList() const { return chosen_ >= 0 && size_t(chosen_) < list_.size(); }

    void onTab(int index);
    void onRowTap(Layout::Component& toggle);
    void join();

    void onList(NetPackage& package);
    /// The answer to the join of the activity of that id.
    void onJoinAnswer(NetPackage& package, int32_t askedId);
    void onBattlefields(NetPackage& package);
    void onArenaMenu(NetPackage& package);
    void onSnowBattle(NetPackage& package);
    void onLimitedList(NetPackage& package);

    void CheckButtonEvent(const LIST_INFO& entry);
    void Change(uint8_t screenCode, uint8_t subPage);
    void openSignIn();
    void showLimitAchieve();
    void showPage();
    void showEmptyNotice(bool empty);

    Tabs tabs_;
    int uiType_ = kYunying;
    std::vector<LIST_INFO> list_;
    int chosen_ = 0;
    uint8_t noTarget_ = 1;
    int targetTab_ = 0;
    std::string targetName_;
    int limitedFirst_;
    int openingFirst_;
    uint8_t childId_ = 0;
    std::string serverText_;
    uint8_t noticeFlag_ = 0;
    engine::Ref<CHuoDongLIST> panel_;
    bool limitedMode_ = false;
    std::unique_ptr<LimitAchieveListResponse> limited_;
    std::vector<engine::Ref<engine::Node>> limitedRows_;
    engine::Ref<engine::Node> selectedLimitedRow_;
    int32_t limitedPageId_ = 0;
    /// Set once a limited row is touched; until then each limited list shows its first row's page.
    bool limitedPageTouched_ = false;
    std::unique_ptr<MenuManage> inner_;
};

} // namespace quivane
