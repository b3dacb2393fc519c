#pragma once

// The dungeon screen: the dungeons of one list, the details of the selected one, starting it alone or after
// waiting for a team with an estimate that outlives the screen, clearing it fast, its drops, and the dungeon
// power with its purchase and recovery. Its fifth list is the guild's dungeons, with their opening time,
// stars, help, ranking and settings.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/dungeon/DungeonMessages.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "Classes/instance/dungeon/UndercityItem.h"

#include <memory>
#include <optional>

namespace ui {
class UIBaseList;
}

namespace quivane {

class TextShow;

class UndercityUI : public Screen, public OpenInstance<UndercityUI> {
public:
    /// The lists, as `node` and the list request take them.
    enum ListMode : int8_t {
        kFirstList = 0,
        kSecondList = 1, ///< Starting goes through the dungeon setting screen.
        kThirdList = 2,
        kFourthList = 3,
        kGuildList = 4,
        kLastList = 5, ///< The one stored in `UserData`.
    };
    static constexpr const char* kLayout = "fuben/ui_fb_kuang.gui.xml";

    /// Autoreleased; open it on the main stack.
    static UndercityUI* node(char mode);
    /// Whether the player's level is high enough for the screen. Callers warn by themselves.
    static bool canOpenUI();
    /// The share reward button of the open screen; null while none is open.
    static LayoutView::Component* shareButton();
    /// Hides the share button of the open screen, if there is one.
    static void hideShareButton();

    explicit UndercityUI(char mode);

    bool init() override;
    void update(float seconds) override;
    void setClosedEvent() override;

    /// The start actions of the selected dungeon; the setting screen passes the setting the player chose, or
    /// 0.
    void doQuickStart(int id);
    void doTeamWait(int id);

    // The guild dungeon.
    void getLegionUnderCityInfo();
    void showLegionUndercityUI(bool show);
    /// The guild dungeon's details; its row, when selected, calls it.
    void updateLegionUndercityInfo(const LegionUnderCityInfo* record, int index);
    /// The details of a dungeon of the player's lists, or an empty pane; its row, when selected, calls it.
    void updateInfo(const UnderCityInfo* record, bool wait);

    int listMode() const { return listMode_; }
    bool isWaiting() const { return waiting_; }
    float estimatedWait() const { return estimate_; }
    /// The row that is selected in the list shown, if any.
    std::optional<size_t> selectedRow() const;

private:
    void sendList(int mode);
    void updateButton(int mode);
    void markCurrentTab();

    // The normal lists.
    void onList(NetPackage& package);
    void initUndercityUI();
    size_t defaultSelection() const;
    /// Takes the list shown out of the scroll pane.
    void removeList();
    /// A new list, empty, whose lines are as wide and high as the row template.
    ui::UIBaseList* makeList() const;
    /// Puts the list into the scroll pane, selects its row `index`, which fills the detail pane, and scrolls
    /// the pane to `top`.
    void showList(ui::UIBaseList* list, size_t index, float top);
    /// The selected row of the list shown, if it is a `T`.
    template <typename T> T* selectedItem() const;
    /// The rows of the list shown that are of the player's dungeons.
    std::vector<UndercityItem*> normalRows() const;
    /// The dungeon's picture in "map1", in place of the one there; none takes it away.
    void showPicture(std::optional<uint32_t> pictureId);
    void showMarks(const UnderCityInfo& record);
    void showEntryCount(const UnderCityInfo& record);
    void setTeamWaitButton(bool wait);
    const UnderCityInfo* selectedCity() const;
    const UnderCityInfo* cityOf(uint16_t dungeon) const;

    // Starting, waiting, clearing fast.
    void teamWaitOrCancel();
    void start();
    void openSetting(int fatherType);
    /// The dungeon that the setting screen was opened for, which its answer starts, where the list still
    /// holds it.
    const UnderCityInfo* settingCity() const;
    void askToStart(const UnderCityInfo& record, int settingId);
    void doStart(int id);
    /// Waits for a team for the dungeon, if there is one: `id` is a setting's, or 0 for the dungeon's own.
    void teamWaitFor(const UnderCityInfo* record, int id);
    /// Starts the dungeon of that id, where the list still holds it.
    void doStartOf(uint16_t dungeon, int id);
    /// Opens the power notice when the role's power is too low, and offers a missing package.
    bool mayEnter(const UnderCityInfo& record);
    /// Whether the package is present; if not, the download is offered.
    static bool checkRes(int packageId);
    void enter(int id, int32_t wait);
    void fastClear();
    void onWaiting(NetPackage& package);
    void onCancelled(NetPackage& package);
    void onFastCleared(NetPackage& package);
    void refreshEstimateTiming(float seconds);
    void showEstimate(const std::string& markup);
    void addEstimate(const std::string& markup);

    // Power.
    void buyPower();
    void onPowerFee(NetPackage& package);
    void onPowerBought(NetPackage& package);
    void onRecovery(NetPackage& package);
    void updatehHealth(uint32_t current, uint32_t maximum);
    void updaterRecoverPowerTxt(uint32_t current, uint32_t maximum);

    void showDrops();
    void onDrops(NetPackage& package);

    // The guild dungeon.
    void openGuildTab();
    void onGuildList(NetPackage& package);
    void buildGuildList();
    const LegionUnderCityInfo* selectedGuildCity() const;
    void showGuildHelp();
    void enterGuildDungeon();
    void askGuildRanking();
    void askGuildSettings();
    void onGuildSettings(NetPackage& package);
    void onGuildSettingsSaved(NetPackage& package);
    void onGuildRanking(NetPackage& package);

    /// A wait whose time-out closes the screen.
    void waitClosingOnTimeOut();

    /// The mode that `node` was given, as the byte it is whatever the sign of `char`.
    int openingMode_;
    int listMode_ = kLastList;
    /// The dungeon that the item detail asked this opening to select, taken from `UserData` at the start.
    std::optional<int32_t> jump_;
    /// The dungeon of the setting screen opened last.
    std::optional<uint16_t> settingDungeon_;
    std::unique_ptr<UnderCitiesResponse> list_;
    std::unique_ptr<LegionUnderCityResponse> guild_;
    std::unique_ptr<UnderCitiesRecoverPowerResponse> recovery_;
    /// Of normal or guild rows, in the scroll pane; null before the first list.
    ui::UIBaseList* rows_ = nullptr;
    bool guildView_ = false;
    uint32_t guildSelection_ = 0;
    bool waiting_ = false;
    float recoveryTextTimer_ = 0;
    float estimate_ = -1;
    /// Made once in the label "pptsfb1".
    TextShow* estimateView_ = nullptr;
    NetWait netWait_;
};

} // namespace quivane
