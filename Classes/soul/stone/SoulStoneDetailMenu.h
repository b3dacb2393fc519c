#pragma once

// One soul stone: its three attribute lines and the refreshed values that wait to be saved. The player opens
// lines 2 and 3, locks lines against the next refresh, chooses refresh type 1, refreshes with materials or,
// when the server offers it, with diamonds, and saves in the save pop-up. Closing with unsaved values asks
// first, unless the player has said not to ask again. Every request names the stone of the list page.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quivane {

class SoulStoneDetailResponse;
struct SoulStoneAttr;

class SoulStoneDetailMenu final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "hunji/ui_fenghun1.gui.xml";
    /// Posted whenever the screen closes; the enhancement screen reloads on it.
    static constexpr char kClosedNotice[] = "NOTIFICATION_ENHANCE_ATTR_UI_CLOSED";
    static constexpr float kRefreshPause = 1.0f;

    /// Autoreleased; null without its layout or one of its buttons. Asks for the stone's detail at once.
    static SoulStoneDetailMenu* create(unsigned short stoneId);

    SoulStoneDetailMenu();
    ~SoulStoneDetailMenu() override;

    bool initWithPack(unsigned short stoneId);
    void setClosedEvent() override;
    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    const SoulStoneDetailResponse* detail() const { return detail_.get(); }
    bool hasUnsaved() const { return hasUnsaved_; }
    bool refreshEnabled() const { return refreshLockTimer_ < 0; }
    const Layout& layout() const { return layout_; }

private:
    enum Mode { kCurrent = 0, kRefreshed = 1 };
    using Handler = void (SoulStoneDetailMenu::*)(NetPackage&);

    /// Listens for a reply, which only the detail screen in front answers.
    void answer(MessageType type, Handler handler, Handler refused);
    void answerIfInFront(Handler handler, NetPackage& package);

    void onRefused(NetPackage& package);
    void onClosed(NetPackage& package);
    void onDetail(NetPackage& package);
    void onLineOpened(NetPackage& package);
    void onOpeningRefused(NetPackage& package);
    void onRefreshed(NetPackage& package);
    void onRefreshRefused(NetPackage& package);
    void onSaved(NetPackage& package);
    void onLockChanged(NetPackage& package);
    void onLockRefused(NetPackage& package);

    void requestDetail(uint16_t stoneId);
    void updateOneAttr(const SoulStoneAttr& attr, Mode mode, bool animate);
    void updateUnsaveAttrs();
    void updateLockBtnStatus();
    void updateRefreshMaterials();
    void refreshCurMaterialCount();
    int neededMaterials() const;
    enum Button { kRefreshButton = 0, kSaveButton = 1 };
    /// The refresh button enabled with its bright picture or disabled with its dim one; or the save button
    /// "hc" shown in place of the idle "hc1".
    void setBtnStatus(Button button, bool on);
    void disableResfreshBtnForWhile(float seconds);
    void platEffect(const std::string& component);

    void close();
    void openLine(uint16_t line);
    void refresh();
    void toggleLock(int toggle, bool checked);
    void toggleRefreshType(bool checked);
    void openSave();
    void openEnhancement();
    /// 1 while "button1" is ticked, else 0.
    uint16_t chosenRefreshType() const;
    /// The same, with the net wait shown, for a refresh request.
    uint16_t getRefreshType() const;
    /// `asked` is the line to open, or the refresh type, that the offer answers.
    void popupForUsingDiamonds(std::string offer, bool forOpening, uint16_t asked);

    std::unique_ptr<SoulStoneDetailResponse> detail_;
    bool hasUnsaved_ = false;
    uint16_t pendingOpenLine_ = 0;
    /// The line of the last lock request, and the state of its toggle before the touch.
    uint16_t pendingLockLine_ = 0;
    bool pendingLockRestore_ = false;
    /// The line of each opening and each lock, and the type of each refresh, that waits for its reply: a
    /// refusal names none of them, and one that comes once its wait has run out answers an older request
    /// than the last.
    struct AskedLock {
        uint16_t line = 0;
        bool restore = false;
    };
    AskedInTurn<uint16_t> openingsAsked_;
    AskedInTurn<AskedLock> locksAsked_;
    AskedInTurn<uint16_t> refreshesAsked_;
    float refreshLockTimer_ = -1;
    int shownDiamonds_ = 0;
    int materialNeedSum_ = 0;
};

} // namespace quivane
