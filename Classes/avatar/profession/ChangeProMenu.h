#pragma once

// The profession change that the server offers a character of a base profession: the current profession's
// name, a toggle for each of the one or two advanced professions on offer, and the chosen one's picture,
// description and animated figure. Confirming asks the server for the change; the world shows its result.

#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/profession/ProfessionPreview.h"

#include <cstdint>
#include <vector>

namespace quivane {

class NetPackage;

class ChangeProMenu final : public Screen {
public:
    static constexpr char kLayout[] = "shuxing/ui_zhuanzhi.gui.xml";
    static constexpr TextId kReallyChange{TextFile::Warning, 228};
    /// A notice offers at most this many professions; the rest are not shown.
    static constexpr size_t kMostOffers = 2;

    /// Autoreleased; null without the notice or the layout. `notice` is the body of the offer.
    static ChangeProMenu* create(NetPackage* notice);

    ChangeProMenu() : preview_({kFirstPause, kSecondPause}) {}

    bool initWithPackage(NetPackage* notice);
    /// The preview runs on actions of its own; the frame has nothing to do.
    void update(float) override {}
    /// The answer to the change is heard while the screen is in the scene.
    void onEnter() override;
    void onExit() override;
    void setClosedEvent() override;
    /// Whether `other` is a sharing screen, above which this one closes alone.
    bool checkController(MenuController* other) override;

    const std::vector<uint8_t>& offers() const { return offers_; }
    /// 0 or 1.
    size_t chosen() const { return chosen_; }
    /// Of the chosen offer; -1 without one.
    int chosenIndex() const { return chosenIndex_; }
    /// The weapon kind of the chosen profession; -1 for one that holds none, or without an offer.
    int getWeaponType() const;
    const ProfessionPreview& preview() const { return preview_; }
    const Layout& layout() const { return layout_; }

private:
    static constexpr float kFirstPause = 1.3f;
    static constexpr float kSecondPause = 3.0f;

    void initCurProName();
    void initToggleBtnImg();
    void updateContent();
    void updateToggleBtnStatus();
    void updateProCharacter();
    void choose(size_t offer);
    void askToConfirm();

    std::vector<uint8_t> offers_;
    size_t chosen_ = 0;
    int chosenIndex_ = -1;
    ProfessionPreview preview_;
};

} // namespace quivane
