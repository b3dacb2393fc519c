#pragma once

// The twelve constellations, the third page of the tower's frame: the sign buttons, the player's MYZS
// count and the sign's bonus lines, with the sign's own panel in a stack of this page's own. The panel
// borrows the sign's reply, and is replaced whenever the reply is.

#include "Classes/app/screen/Screen.h"

#include <cstdint>
#include <memory>

namespace quivane {

class MenuManage;
class StarInfoResponse;

class StarMainUI final : public Screen {
public:
    static constexpr char kLayout[] = "shierxingzuo/ui_12xingzuo.gui.xml";
    static constexpr int kSigns = 12;

    /// Autoreleased. Asks for the count and a sign at once, and shows nothing until the sign comes.
    static StarMainUI* node();

    StarMainUI();
    ~StarMainUI() override;

    bool init() override;
    void update(float seconds) override;

    /// Puts down the button of the current sign, and the others up.
    void checkButtonState();

    int currentSign() const { return sign_; }
    uint32_t myzsCount() const { return myzs_; }
    const StarInfoResponse* info() const { return info_.get(); }
    /// The sign's panel, or null.
    MenuController* descScreen() const;

private:
    void onCount(NetPackage& package);
    void onCountChanged(NetPackage& package);
    void onInfo(NetPackage& package);
    void onInfoRefused(NetPackage& package);
    void pickSign(Layout::Component& button);
    void createUI();
    void updateContent();

    std::unique_ptr<StarInfoResponse> info_;
    int sign_ = 1;
    uint32_t myzs_ = 0;
    // Declared after the reply that the panel borrows, so that the panel goes first.
    std::unique_ptr<MenuManage> panels_;
    bool firstBuild_ = false;
};

} // namespace quivane
