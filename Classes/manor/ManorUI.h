#pragma once

// The manor: the player's own fields with their crops, a friend's manor on a visit, or the insect game, one
// at a time, beside the list of friends. It asks the server for the manor, turns the buttons and the fields
// into requests, asks the player the server's fee and confirmation questions, and shows what each reply
// brought. There is at most one.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/manor/game/ManorGame.h"
#include "engine/base/Ref.h"

#include <string_view>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class Manor;
class ManorBaseData;
class ManorField;
class ManorFieldSelf;
class ManorFriendList;
struct ManorInfo;

class ManorUI : public Screen, public ManorGameOverListener, public OpenInstance<ManorUI> {
public:
    enum ViewMode : uint8_t { kOwnManor = 0, kFriendManor = 1, kGame = 2 };

    /// The one there is, or a new one that has asked for the manor; null when it cannot be made.
    static ManorUI* node();
    static ManorUI* getInstance() { return openInstance(); }

    ~ManorUI() override;
    bool init() override;
    void goBack(int backType, int backFlag) override;

    void setClosedEvent() override { setClosed(); }

    virtual ManorBaseData* getManorBaseData() const { return baseData_; }
    virtual void setManorBaseData(ManorBaseData* data);
    virtual Manor* getManor() const { return manor_; }
    /// Takes the place of the view on screen.
    virtual void setManor(Manor* manor);
    ViewMode viewMode() const { return viewMode_; }
    ManorFriendList* friendList() const { return friendList_; }

    /// For the guide's condition "hasCrop{t2}": -1 before the manor has come, 1 when the own field of the
    /// number after the first letter is open and planted, else 0.
    int16_t checkHasCrop(std::string_view name) const;
    /// Points at the fields while none is planted.
    void showFingerAnim(bool show);
    void showManorExperienceGainLabelWith(int exp);
    ManorField* searchFieldWithID(uint8_t id) const;
    /// An own field that has no crop, a locked one included.
    bool hasEmptyLand() const;

    /// "1:2:5" for 3725 seconds.
    static std::string formatTimeWithSeccons(float seconds);
    /// The same in words, leaving out the parts that are 0.
    static std::string formatTimeWithSecconsInChinese(float seconds);

private:
    ManorFieldSelf* ownField(uint8_t id) const;
    bool showingOwn() const { return viewMode_ == kOwnManor; }
    /// Loads the layout and asks for the friends, once; false when the layout cannot be loaded.
    bool openManor();
    void removeFieldWidgets();
    /// Clears what the fields that the manor on screen does not have still show of the one before.
    void showAbsentFields();
    void onTap(LayoutView::Component& component);
    void plantAll();
    void harvestAll();
    void waterAll();
    /// The friend whose manor is on screen, else the one selected in the list; 0 for none.
    uint32_t visitedFriendId() const;
    void requestOwnManor();
    void startGame();
    void addFriends();
    void ask(const std::string& question, Callback<> onOk, std::string okCommand, std::string cancelCommand);

    // The replies.
    void onOpened(NetPackage& package);
    void onManorInfo(NetPackage& package);
    void onManorInfoRefused(NetPackage& package);
    void onFriendPage(NetPackage& package);
    void onFriendManor(NetPackage& package);
    void onFieldOpened(NetPackage& package);
    void onPlanted(NetPackage& package);
    void onCropState(NetPackage& package);
    void onHarvest(NetPackage& package);
    void onProgress(NetPackage& package);
    void onWatered(NetPackage& package);
    void onHarvestFee(NetPackage& package);
    void onOpeningFee(NetPackage& package);
    void onBottles(NetPackage& package);
    void onGameStart(NetPackage& package);
    void onTimeTakenOff(NetPackage& package);
    void onFriendAdded(NetPackage& package);

    void showOwnManor(ManorInfo& info);
    void gameOverCallBack(int score) override;

    engine::Ref<ManorBaseData> baseData_;
    engine::Ref<Manor> manor_;
    ManorFriendList* friendList_ = nullptr;
    ViewMode viewMode_ = kOwnManor;
    int64_t pendingScore_ = -1;
    engine::Ref<ui::SimpleAnimat> fingerHint_;
};

} // namespace quivane
