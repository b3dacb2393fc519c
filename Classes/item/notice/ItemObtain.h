#pragma once

// The two notices of a gain while playing. `ItemObtain` is a card for one notable gain (an item, a mount, a
// soul skill, a title, a reached goal, a pet, a challenge) that fades in, stays and goes, and opens the
// gain's screen when touched. `PropObtain` is an item icon that rises and fades, for items gained in bulk.
// Neither is opened in a screen stack: their creator adds them to the game menu's `ShowItemLayer`, and they
// remove themselves.

#include "Classes/app/screen/Callback.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/unit/UnitId.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>
#include <string>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class NodeRGB;

/// What both notices share: the layout whose "totalcontainers" holds the content, and the touch.
class GainNotice : public Screen, public ui::ActionListener {
public:
    /// Called with the notice when it is touched, once.
    using TouchHandler = Callback<engine::Node*>;

    /// What a creator sets as the node's user value, for `checkController`.
    enum Source : intptr_t {
        kOther = 0,
        kItem = 1,
        kMount = 2,
        kSoulSkill = 3,
    };

    ~GainNotice() override;

    /// Marks it closed and removes it from its layer at the next frame.
    void exitDialogue();
    /// Nothing of a notice is built to act.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

protected:
    [[nodiscard]] bool openNotice(const std::string& layout, TouchHandler onTouch);
    /// Of the bag frame or the soul frame, according to the user value.
    bool belongsToFrame(MenuController* screen, bool soulFrameToo) const;
    engine::Point centreOf(const char* component) const;

    NodeRGB* content_ = nullptr;

private:
    void touched();

    TouchHandler onTouch_;
};

class ItemObtain : public GainNotice {
public:
    enum Kind : uint8_t {
        kItemGain = 1,
        kMountGain = 2,
        kSoulSkillGain = 3,
        kTitleGain = 4,
        kGoalReached = 5,
        kPetGain = 6,
        kChallenge = 7,
    };

    /// Autoreleased. `iconPath` may be null, and then or when it is missing a placeholder shows.
    static ItemObtain* itemObtainWith(const char* iconPath, int16_t count, uint8_t kind,
                                      const std::string& name, int16_t quality, TouchHandler onTouch = {});

    /// Whether notices may be made now; off while the wishing well is open.
    static void setShow(bool show) { g_isShow = show; }
    static bool canShow() { return g_isShow; }

    bool initWith(const char* iconPath, int16_t count, uint8_t kind, const std::string& name, int16_t quality,
                  TouchHandler onTouch);
    bool checkController(MenuController* screen) override { return belongsToFrame(screen, true); }

    // What the touch opens. The creator fills these in.

    /// Takes `id`, which may be null, and deletes the one held so far.
    void setItemId(UnitId* id) { itemId_.reset(id); }
    UnitId* getItemId() const { return itemId_.get(); }
    bool isEquipment = false;
    bool isFashion = false;
    uint16_t bagSlot = 0;
    int32_t rewardTab = 0;
    int32_t rewardValue = 0;

    /// The sparkle has played: it goes.
    static void animFinishCB(ui::SimpleAnimat* sparkle);

private:
    static bool g_isShow;

    void addPictures(const char* iconPath, int16_t count, uint8_t kind, const std::string& name,
                     int16_t quality);
    /// The whole life, or only the fade-in and the stay while the guide points at it.
    void startActions();

    std::unique_ptr<UnitId> itemId_;
};

class PropObtain : public GainNotice {
public:
    /// The `index` of a batch of `total` starts after those before it. The name is not shown.
    static PropObtain* PropObtainWith(const char* iconPath, int index, int total, uint8_t kind,
                                      const std::string& name, int16_t quality, TouchHandler onTouch = {});

    /// The seconds of the fade-in: the larger the batch, the quicker.
    static float fadeTimeFor(int total);

    /// The name is not shown.
    bool initWith(const char* iconPath, int index, int total, uint8_t kind, const std::string& name,
                  int16_t quality, TouchHandler onTouch);
    bool checkController(MenuController* screen) override { return belongsToFrame(screen, false); }

    float getFadeTime() const { return fadeTime_; }

private:
    float fadeTime_ = 0;
};

} // namespace quivane
