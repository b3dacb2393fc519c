#pragma once

// The foster screen of the chosen mount: four bars of its attributes against their common cap, three ways
// to roll new values (for money, for diamonds while VIP fostering is open, and the super foster, which
// takes effect at once), the rise or fall of each attribute, and the button that saves an ordinary result.
// It sends its requests itself; the mount screen hears the replies and drives it.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/mount/MountsInfo.h"

#include <array>

namespace quivane {

class CMountsMore final : public Screen {
public:
    static constexpr char kLayout[] = "zuoqi_ui/ui_zuoqi2.gui.xml";
    static constexpr char kFadePicture[] = "ui_edit/res/big_picture/zj1.png";
    static constexpr float kFadeSeconds = 3;
    static constexpr size_t kBars = 4;
    static constexpr int kMoneyTag = 20;
    static constexpr int kDiamondTag = 21;
    enum FosterType : uint8_t { kSaved = 0, kMoney = 1, kVip = 2, kSuper = 3 };

    /// Autoreleased; null without its layout.
    static CMountsMore* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }

    void setMountsFoster(const CMountsFoster& foster) { foster_ = foster; }
    void setMountsFosterUpdate(const CMountsFosterUpdate& update) { update_ = update; }
    CMountsFosterUpdate getMountsFosterUpdate() const { return update_; }
    const CMountsFoster& getMountsFoster() const { return foster_; }
    uint8_t getfosterType() const { return fosterType_; }
    bool getSuperFo() const { return superFoster_; }
    /// A foster result has come: the foster type and the super flag become those of the request that it
    /// answers. A result says nothing of its mode, and it answers an older request than the last one where
    /// its wait ran out and the player fostered again.
    void answerFoster();

    /// Draws the saved values, the prices and the foster buttons.
    void shwoInfo();
    /// Draws the last foster's outcome over the saved values.
    void setMountsAtt();
    /// The bars will move to the last outcome.
    void setAttOval();
    /// Starts the bars moving, a value a frame.
    void updateAllExpBar();
    void setSaveState(bool shown);
    void setSaveButtonVisible(bool shown);
    void setFosterMoney(const std::string& label, int value);
    void setCurrMoney(const std::string& label, int value, int tag);
    void setVIPButton();
    bool isAttValMax() const;
    bool isPlayFadeAction() const;
    void createFadeOutAction();

    const Layout& layout() const { return layout_; }
    /// Whether the animation of bar `index` still runs each frame.
    bool barMoving(size_t index) const;

private:
    void foster(FosterType type);
    void save();
    float barWidth(int value) const;
    /// Sizes a part of the bar to `value`, as tall as itself or as the part `heightOf`.
    void sizeBar(size_t bar, const char* part, int value, const char* heightOf = nullptr);
    void showBarText(size_t bar, int value);
    /// One frame of a bar's move; false once it stands at its target.
    bool stepBar(size_t bar);
    // The per-frame moves of bars 0 to 3: strength, agility, intelligence and focus.
    virtual void updateLiLiangExpBar(float);
    virtual void updateMinJieExpBar(float);
    virtual void updateZhiLiExpBar(float);
    virtual void updateZhuanZhuExpBar(float);
    /// The attributes that arrived, at most the four that have bars.
    size_t bars(size_t count) const { return std::min(count, kBars); }

    CMountsFoster foster_;
    CMountsFosterUpdate update_;
    std::array<int, kBars> targets_{};
    int barWidth_ = 0;
    uint8_t fosterType_ = kSaved;
    bool superFoster_ = false;
    /// The modes of the foster requests that wait for their results.
    AskedInTurn<FosterType> asked_;
};

} // namespace quivane
