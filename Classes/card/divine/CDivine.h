#pragma once

// The divination screen: the player's figure and balances, the four draws with their prices, the card pack
// and the equipped cards, and the way to every other card panel. There is one at a time. It keeps the card
// the player tapped last and the mode that the panels share, answers the card replies for all of them, and
// flies drawn cards into the pack and dissolved souls to their counters.

#include "Classes/app/screen/AskedInTurn.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/card/CCardAtt.h"
#include "Classes/card/swallow/SwallowHost.h"
#include "engine/base/Geometry.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}
namespace qv {
class UICompoment;
}

namespace quivane {

class CCardMegBox;
class CCardpack;
class CLicensing;
class CQuickenUpgradeUI;
class CSwallowUI;
class SwallowListResponse;
class PopUpSoulConsume;
class SoulShop;
class SpriteExt1;
class TextShow;

class CDivine final : public Screen,
                      public CUpLevelListener,
                      public CSoulShopListener,
                      public SwallowHost,
                      public ui::UECompTouchListener,
                      public OpenInstance<CDivine> {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun.gui.xml";

    /// What the screen and its panels are doing.
    enum State : int {
        Equipping = 100,
        TakingOff = 101,
        Selling = 102,
        Swallowing = 103, ///< The swallow panel is open: a tapped pack card is fed to its card.
        AutoUpgrading = 104,
        Idle = 105,
    };

    /// The open screen, made when there is none.
    static CDivine* getInstance();
    /// The open screen, or null.
    static CDivine* getDivine() { return openInstance(); }
    static CDivine* node();

    /// The animated icon of a card: animation `animId` of the effect scene of `colour`.
    static void createIconAnimation(char colour, int animId, SpriteExt1** out);

    CDivine();
    ~CDivine() override;

    bool init() override;

    CCardpack* getCardPack() const { return cardPack_; }
    CLicensing* getLicensing() const { return equipPanel_; }
    // The panel and the boxes open on top of the screen, each null once it has gone, whichever road took it.
    CSwallowUI* getSwllow() const override { return swallowPanel_.get(); }
    CCardMegBox* getMessageBox() const { return infoBox_.get(); }
    PopUpSoulConsume* getConsumeBox() const { return consumeBox_.get(); }
    CQuickenUpgradeUI* getQuickUpgrade() const override { return speedUpDialog_.get(); }
    void setSwallowUI(CSwallowUI* panel);
    void setMessageBox(CCardMegBox* box);
    void setQuickUpgrade(CQuickenUpgradeUI* dialog);
    // A child that closes forgets itself here at once, before the stack releases it.
    void setSwallowUINULL() override { swallowPanel_.reset(); }
    void setMessageBoxNULL() override { infoBox_.reset(); }
    void setConsumeBoxNULL() { consumeBox_.reset(); }
    void setQuickUpgradeNULL() override { speedUpDialog_.reset(); }

    CCardAtt getClickCard() const override { return clickCard_; }
    uint64_t getFollowedCard() const override { return followedCard_ != 0 ? followedCard_ : clickCard_.id; }
    /// Asks how the automatic upgrade of a card stands, and follows that card's countdown from its answer.
    void askUpgradeStatus(uint64_t cardId);
    void setClickCard(CCardAtt& card) { clickCard_ = card; }
    int getCurstate() const override { return curState_; }
    void setCurstate(int state) override { curState_ = state; }
    /// Cards still flying into the pack.
    int getActionCount() const { return flyingCount_; }
    int GetPackSize() const override { return packCapacity_; }
    int getAutoMoney() const override { return autoMoney_; }
    void setAutoMoney(int amount) override { autoMoney_ = amount; }
    std::vector<CCardAtt> getPackCardInfo() const override;
    void setSwallowState(bool on) override;
    void quickenConfirmed() override { itemAction("QuickenConfirm"); }
    void setIsPackOrEqu(char where) { packOrEquip_ = where; }
    char getIsPackOrEqu() const { return packOrEquip_; }

    uint32_t getSoulPoints() const { return soulPoints_; }
    uint32_t getFragmentCount() const { return fragmentCount_; }
    uint32_t getStrength() const { return strength_; }
    uint8_t getConsumeFilter() const { return consumeFilter_; }
    int getFreeSlots() const { return freeSlots_; }
    int getRemainingSeconds() const { return remainingSeconds_; }
    bool countdownRunning() const { return countdownRunning_; }
    /// Diamonds that filling the pack with month-card draws costs; 0 when there is no such offer.
    uint32_t monthCardTotal() const;

    /// Draws or takes away the badge of a card that upgrades by itself.
    void showAutoSwallowIcon(CCardAtt card);
    /// Floats `text` over the middle of the screen: up for kind 1, down for any other.
    void createExpAction(unsigned char kind, std::string text);
    /// Prepares the flight of a card's icon from the pressed draw button into the pack.
    void createAnimation(int slot, int colour, int animId, int z);
    /// Souls and fragments fly from `start` to their counters, and the amounts rise in green.
    void aniOfSoulEat(int soul, int fragments, bool fromFilter, engine::Point start);
    void setShiLi(uint32_t value);
    /// Stops the countdown of an automatic upgrade and closes the speed-up dialog.
    void closeSchedule();
    /// The events of the boxes and dialogs that name the screen as their listener.
    void itemAction(const std::string& action);

    void updateUpLevelItem(unsigned int strength, unsigned int soulSpent) override;
    void updateSoulItem(CCardAtt card, unsigned int fragments) override;

    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;

private:
    void createDivineUI();
    void createMoney(uint32_t value, TextShow** text, const std::string& canvasName);
    void upDatePrice(uint32_t value, TextShow* text, const std::string& canvasName);
    void setNumberText(TextShow* text, uint32_t value);
    void rewriteGold();
    void draw(int button, uint8_t type);
    void drawMonthCard();
    void sendDraw(uint8_t type);
    void openConsumeBox();
    void openSoulShop();
    void showMonthCard();
    void closeInfoBox();
    void closeConsumeBox();
    void closeSwallowPanel();
    void openSwallowPanel(const SwallowListResponse& list);

    void onDraw(NetPackage& package);
    void onState(NetPackage& package);
    void onEquip(NetPackage& package);
    void onEquippedPush(NetPackage& package);
    void onPackPush(NetPackage& package);
    void onSale(NetPackage& package);
    void onDetail(NetPackage& package);
    void onSwallowList(NetPackage& package);
    void onSwallowResult(NetPackage& package);
    void onPack(NetPackage& package);
    void onLock(NetPackage& package);
    void onAutoQuote(NetPackage& package);
    void onAutoStarted(NetPackage& package);
    void onAutoStatus(NetPackage& package);
    void onQuicken(NetPackage& package);
    void onSoulShop(NetPackage& package);
    /// Shows a refused reply's text; true when it was refused.
    bool refused(NetPackage& package);

    /// The same from the draw button numbered `button`.
    void createAnimationFrom(int16_t button, int slot, int colour, int animId, int z);
    void AnimaUpdate(float seconds);
    void remainderTimeUpdate(float seconds);
    void cardSingleMoveToCallBack(engine::Node* icon, int slot);
    void anniFragCallBack();
    /// Starts the animation tick, once, as the layout is built.
    void createAnmiation();
    // The ends of the soul-eat effect's flights and rising labels: each takes its node away.
    void anniCallBack(engine::Node* picture);
    void soulAniCallBack(engine::Node* label);
    void spAniCallBack(engine::Node* label);
    engine::Point canvasCentre(const std::string& name) const;
    /// `inParent`, a point in the space of the named canvas's parent, as `holder` places its children.
    engine::Point seenFrom(engine::Node* holder, const std::string& name, engine::Point inParent) const;

    engine::Size windowSize_;
    CCardpack* cardPack_ = nullptr;
    CLicensing* equipPanel_ = nullptr;
    // Opened on the screen's stack, not in its own tree: another road may take each away.
    engine::WeakRef<CSwallowUI> swallowPanel_;
    engine::WeakRef<CCardMegBox> infoBox_;
    engine::WeakRef<PopUpSoulConsume> consumeBox_;
    engine::WeakRef<CQuickenUpgradeUI> speedUpDialog_;
    engine::WeakRef<SoulShop> soulShop_;
    TextShow* goldText_ = nullptr;
    TextShow* goldPriceText_ = nullptr;
    TextShow* diamondText_ = nullptr;
    TextShow* diamondPriceText_ = nullptr;
    TextShow* soulText_ = nullptr;

    std::vector<CCardAtt> drawQueue_;
    int16_t queueIndex_ = 0;
    int16_t flyingCount_ = 0;
    CCardAtt clickCard_;
    int16_t packCapacity_ = 0;
    int curState_ = Idle;
    int16_t lastDrawButton_ = 6;
    uint8_t drawType_ = 0;
    /// The button and type of each draw that waits for its result: a result names neither, and one that
    /// comes once its wait has run out answers an older draw than the last. The result keeps them to
    /// itself: the button pressed last stays the one that a draw asked later flies from.
    struct AskedDraw {
        int16_t button = 0;
        uint8_t type = 0;
    };
    AskedInTurn<AskedDraw> drawsAsked_;
    uint32_t strength_ = 0;
    uint32_t soulPoints_ = 0;
    uint32_t fragmentCount_ = 0;
    uint8_t consumeFilter_ = 0;
    bool monthCard_ = false;
    uint32_t discountLeft_ = 0;
    uint32_t discountPrice_ = 0;
    uint32_t normalPrice_ = 0;
    int freeSlots_ = 0;
    uint8_t firstFree_ = 0;
    uint8_t firstFree2_ = 0;
    int remainingSeconds_ = 0;
    int autoMoney_ = 0;
    char packOrEquip_ = 0;
    bool countdownRunning_ = false;
    // The countdown, the speed-up and the status they ask for belong to the card whose status was asked,
    // though the player may tap others while it runs.
    uint64_t followedCard_ = 0;

    bool soulEatRunning_ = false;
    std::vector<engine::Sprite*> soulSprites_;
    int16_t soulSpriteIndex_ = 0;
    engine::Sprite* fragmentSprite_ = nullptr;
    bool fragmentFlying_ = false;
};

} // namespace quivane
