#pragma once

// The pop-up that shows an item's description, with the actions that the place it was opened from allows.
// A factory asks the server for the description, and the reply builds the pop-up:
//
//     openScreenAbove(*this, ItemDetail::roleBagAndEquipNodeWithCache(item, ItemContext::Bag, true, false));
//
// It keeps its own copies of ids and records. It hears the results of every pop-up's actions on items, and
// otherwise only the replies to what it has asked itself.

#include "Classes/app/CloseChild.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/Pack.h"
#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDetailListeners.h"
#include "engine/base/WeakListener.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class LabelTTF;
}

namespace ui {
class UIScrollViewExt;
}

namespace quivane {

namespace description {
class Writer;
}

class MailMenuUI;
class AuctionItemInfoReponse;
class PropItemDetailInfoReponse;
class tActivityShopIemDetail;
struct COMPOSE_MATERIAL;
struct EQUIP_DETAIL;
struct MATERIAL_ENTRY;
struct MissionRewardProp;
struct OrderFormItem;

class ItemDetail : public Screen,
                   public ui::ActionListener,
                   public UINumInputListener,
                   public CloseChildListner {
public:
    static constexpr int kBackType = 7;
    /// The back flag with which a screen above leaves the pop-up hidden.
    static constexpr int kStayHidden = 100;
    /// The tag of the first action button in the description canvas; the others follow.
    static constexpr int kFirstButtonTag = 1000;

    // The factories give an autoreleased pop-up. Those that take a record give null for a null one.

    // The player's own items. `isBag` is false for worn equipment.

    /// Shows the item's cached description, if it has one, until the fresh one has come.
    static ItemDetail* roleBagAndEquipNodeWithCache(PropItemDisplay* item, ItemContext context, bool isBag,
                                                    bool fashion);
    static ItemDetail* roleBagAndEquipNode(PropItemDisplay* item, ItemContext context, bool isBag,
                                           bool fashion);
    static ItemDetail* avatarEquipNode(PropItemDisplay* item, ItemContext context);
    static ItemDetail* itemListNode(int16_t slot, UnitIdRef itemId);
    static ItemDetail* ObtainNode(UnitIdRef itemId, bool isEquipment, uint16_t slot, bool fashion);
    /// For `Warehouse` and `BagBesideNpcShop`. Whether the shop is the remote one changes nothing here.
    static ItemDetail* depotAndSaleNode(UnitIdRef npcId, PropItemDisplay* item, ItemContext context,
                                        bool remoteShop);
    /// A holder that shows nothing, through which a function is run on a dropped item. Open it, then call
    /// `doFunction`; it closes when that is over.
    static ItemDetail* detailNode(PropItemDisplay* item, ItemContext context);

    // The forge.

    static ItemDetail* composeNode(PropItemDisplay* item, bool fromBag);
    static ItemDetail* ReiningNode(PropItemDisplay* item, bool fromBag);
    static ItemDetail* ceNode(uint32_t templateId);
    /// Of the item `itemId`, or without one of the template.
    static ItemDetail* fashionCompNode(UnitIdRef fashionId, uint8_t source, UnitIdRef itemId,
                                       uint32_t templateId, uint8_t kind);
    static ItemDetail* gemChangeNode(PropItemDisplay* item, ItemContext context);
    static ItemDetail* gemExchangeNode(uint32_t templateId, uint8_t kind, ItemContext context);
    static ItemDetail* gemNode(uint32_t templateId, ItemContext context, uint8_t place, UnitIdRef equipId,
                               UnitIdRef gemId);
    static ItemDetail* holeNode(uint32_t templateId, ItemContext context, uint8_t place, UnitIdRef equipId,
                                uint32_t hole);
    static ItemDetail* soulStoneMaterialNode(uint32_t id);
    /// An `opener` that is a pop-up too closes with this one once the item has been composed.
    static ItemDetail* bestEquip(int32_t slot, engine::Node* opener);
    static ItemDetail* besetEquipFromComp(uint32_t id);

    // Shops and the market.

    static ItemDetail* shoppingNode(uint32_t templateId, uint32_t goodsId, ItemContext context);
    static ItemDetail* mysteryShopNode(uint32_t id, ItemContext context);
    static ItemDetail* tradeNode(UnitIdRef npcId, PropItemDisplay* item, bool byInstance, ItemContext context,
                                 uint8_t kind);
    /// The goods' template id is not needed: the goods are asked for by their id.
    static ItemDetail* activityNode(tActivityShopIemDetail* goods, uint32_t goodsId, int32_t value,
                                    PropItemDisplay* item, ItemContext context, uint32_t templateId,
                                    CActivityShopListener* listener);
    static ItemDetail* marketNode(UnitIdRef npcId, PropItemDisplay* item, ItemContext context,
                                  ItemMarketListener* listener);
    static ItemDetail* marketNode(UnitIdRef npcId, UnitIdRef offerId, AuctionItemInfoReponse* offer,
                                  ItemContext context);
    static ItemDetail* supplyNode(UnitIdRef npcId, UnitIdRef orderId, uint32_t templateId,
                                  ItemContext context);
    static ItemDetail* supplyNode(UnitIdRef npcId, UnitIdRef orderId, uint32_t templateId,
                                  const OrderFormItem& entry, ItemContext context);

    // Rewards, links and other players' items.

    static ItemDetail* tempIdNode(uint32_t templateId, ItemContext context);
    static ItemDetail* chatNodeByUnitId(uint32_t roleId, UnitIdRef itemId);
    static ItemDetail* chatNodeByTempId(uint32_t templateId);
    static ItemDetail* otherPlayerNode(uint32_t roleId, UnitIdRef itemId, ItemContext context,
                                       uint32_t templateId, uint16_t slot);
    static ItemDetail* mailItemNode(UnitIdRef mailId, UnitIdRef itemId, ItemContext context);
    /// Its caller adds it as a plain child.
    static ItemDetail* missionRewardNode(uint32_t missionId, const MissionRewardProp& reward,
                                         ItemDetailListener* listener, ItemContext context);
    static ItemDetail* ucNode(uint8_t index);
    static ItemDetail* onhookNode(uint32_t id);
    static ItemDetail* pkRobotNode(uint8_t index);
    static ItemDetail* vipNode(uint32_t templateId);
    static ItemDetail* firstRechargeNode(uint32_t templateId);
    static ItemDetail* ActiveItemInfoNode(uint32_t id);
    static ItemDetail* rouletteItemNode(uint32_t id);
    static ItemDetail* wishItemNode(uint32_t id);
    static ItemDetail* RewardItemInfoNode(uint32_t id, uint8_t kind);
    static ItemDetail* HuoDongItemInfoNode(uint32_t activityId, uint32_t templateId);

    ItemDetail();
    ~ItemDetail() override;

    using Screen::init;
    /// Modal, hidden and waiting for a description; a wait that times out closes it. For `SeedChoice` the
    /// caller sends the request.
    bool init(ItemContext context);
    /// Modal only.
    void initWithOutFlower(ItemContext context);

    /// Builds the pop-up from its description, or builds it again.
    void show();
    /// Turns on the button of the suit page that is in view.
    virtual void updatePage(engine::Node* view);
    /// The wait for a description ran out: the pop-up closes.
    virtual void overTimeResult();

    // The pieces of its columns.

    /// A separator as wide as the description, centred in `node` at `y`; gives the y below it, in whole
    /// points.
    int createLine(engine::Node& node, float y) const { return createLine(node, y, detailWidth_); }
    /// The same, `width` wide, for a column written before the pop-up has measured its description.
    static int createLine(engine::Node& node, float y, float width);
    /// Upright, in the description's font at 16 points, anchored at its top left.
    static engine::LabelTTF* createLabel(const std::string& text, float x, float y, Rgb color);
    /// A frame of "dongtai" at `(x, y)`, with the number in a white label to its right.
    static qv::UICompoment* createIconAndNum(int frame, int32_t number, float x, float y);
    /// Of the description within its canvas, and of the suit pages.
    float marginX() const { return marginX_; }
    float marginY() const { return marginY_; }

    // The shown item. The bag and the equipment view tell the pop-up above them when it changes or goes.

    /// Asks for the description of another record of the same item.
    void reset(PropItemDisplay* item);
    bool isOldDisplay(const PropItemDisplay* item) const;
    void checkCloseItemByUID(const PropItemDisplay* item);
    /// Whether a change of the item closes the pop-up, instead of resetting it.
    bool nextUiUseItem() const;

    PropItemDisplay* getDisplay() const { return display_; }
    void setDisplay(PropItemDisplay* item);
    /// Without taking its id as that of the shown item.
    void setDisplayOnly(PropItemDisplay* item) { display_ = item; }
    void setDisplayCache(PropItemDetailInfoReponse* detail);
    PropItemDetailInfoReponse* getDetail() const { return detail_; }
    uint32_t getTempId();
    ItemContext getContext() const { return context_; }

    // Functions.

    MenuState checkMenu(ItemFunction function) const;
    /// The frame of "dongtai" with the caption of the function's button.
    static uint16_t getMenuNamePic(ItemFunction function) { return captionOf(function); }
    /// Does nothing unless `checkMenu` says `Shown`.
    void doFunction(ItemFunction function);
    /// The buttons of the two columns, from 0. Null while a cached description is shown.
    qv::UICompoment* getButtonWithIndex(int index) const;
    int getMenuButtonCount() const { return menuButtonCount_; }

    void discardFrame(int32_t count);
    void doDiscard(int32_t count);
    void doUse(UnitIdRef item, UnitIdRef target, bool confirmed);
    void doSetFast(uint8_t slot);
    // These two act only above the warehouse.
    void doPutin(int32_t count);
    void doWithdraw(int32_t count);
    void npcSaleSure(int32_t count);
    void checkComposeMsaterialNum();
    void checkComposeEquipNum();
    void doComposeEquip(UnitIdRef material, uint8_t place);

    // What the opener may set.

    void setParseDetail(bool parse) { parseDetail_ = parse; }
    void setFromLink(bool fromLink) { fromLink_ = fromLink; }
    void setClickListener(ItemDetailListener* listener) { clickListener_ = listener; }
    void setMarketListener(ItemMarketListener* listener) { marketListener_ = listener; }
    void setActivityShopListener(CActivityShopListener* listener, int32_t value);
    void setActivityShopIemDetail(tActivityShopIemDetail* goods);
    tActivityShopIemDetail* getActivityShopItemDetail() const;
    bool getIsBag() const { return isBag_; }
    bool getIsFormFashionPack() const { return isFormFashionPack_; }
    void setIsFormFashionPack(bool fashion) { isFormFashionPack_ = fashion; }
    /// The mall's try-on state, or the order list to ask for after an order is cancelled.
    virtual uint8_t getParabyte() const { return parabyte_; }
    virtual void setParabyte(uint8_t value) { parabyte_ = value; }
    /// The x of the pop-up of another player's item.
    virtual int32_t getParaInt() const { return paraInt_; }
    virtual void setParaInt(int32_t value) { paraInt_ = value; }
    virtual uint8_t getShopType() const { return mall_.type; }
    virtual void setShopType(uint8_t type) { mall_.type = type; }
    /// Not 0 when a count may be chosen.
    virtual uint8_t getShopStack() const { return mall_.stack; }
    virtual void setShopStack(uint8_t stack) { mall_.stack = stack; }
    virtual uint16_t getShopPrice() const { return mall_.price; }
    virtual void setShopPrice(uint16_t price) { mall_.price = price; }
    /// The NPC of a holder through which an item dropped beside a shop or the warehouse is sold or stored.
    void setNpcId(UnitIdRef npcId) { takeNpcId(npcId); }
    /// For `GemChoice`: the gem's position in the opener's list.
    void setSelectIndex(int32_t index) { selectIndex_ = index; }

    /// Nodes that stay touchable above the pop-up.
    void setPriorityTouchNode(engine::Node* node);
    void setPriorityTouch();

    void setClosedEvent() override;
    void goBack(int backType, int backFlag) override;
    void setFocus(int backFlag) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    void getInputNum(int32_t count, uint8_t function) override;
    void inputUIClosed() override { closeIfHolder(); }
    void closed(void* data) override;

private:
    /// `parabyte` while the mall's model wears the goods.
    static constexpr uint8_t kTriedOn = 99;
    /// What `closed` is given to open the bag on the obtained item.
    static constexpr intptr_t kShowInBag = 39;

    struct Mall {
        uint32_t goodsId = 0;
        int32_t buyCount = 0;
        uint16_t price = 0;
        uint8_t type = 0;
        uint8_t stack = 0;
    };
    struct Market {
        UnitId lotId; ///< Of the offer or the order.
        engine::Ref<AuctionItemInfoReponse> offer;
        std::shared_ptr<const OrderFormItem> order;
        uint32_t supplyQuote = 0;
        uint32_t supplyLimit = 0;
        uint32_t supplyCount = 0;
    };
    struct Activity {
        engine::Ref<tActivityShopIemDetail> goods;
        engine::WeakListener<CActivityShopListener> listener;
        uint32_t goodsId = 0;
        int32_t value = 0;
        int32_t buyCount = 0;
    };
    struct Gem {
        std::optional<UnitId> equipId;
        std::optional<UnitId> gemId;
        engine::Ref<PropItemDisplay> holeEquipment;
        uint32_t holeIndex = 0;
        uint8_t place = 0; ///< Where the equipment lies.
    };
    struct Obtained {
        std::optional<UnitId> id;
        uint16_t slot = 0;
        bool isEquipment = false;
    };
    struct Best {
        std::optional<UnitId> id;
        uint16_t slot = 0;
        uint8_t mode = 0;
        uint32_t undercityIndex = 0; ///< 0 when no dungeon drops it.
        uint8_t undercityId = 255;
        uint8_t undercityLevel = 0;
    };
    struct Trade {
        int32_t saleCount = 0;
        int32_t goldBuyCount = 0;
        uint32_t unitPrice = 0;
    };
    struct Use {
        UnitId item;
        UnitId target;
    };
    /// The owned piece that a box of the compose asks about.
    struct AskedMaterial {
        UnitId unitId;
        uint8_t entryByte = 0;
    };

    // ItemDetailFactories.cpp
    /// A pop-up that waits for the description in `reply`; `ask` sets it up and sends the request.
    static ItemDetail* awaiting(MessageType reply, ItemContext context,
                                const std::function<void(ItemDetail&)>& ask);
    static ItemDetail* ownItem(PropItemDisplay* item, ItemContext context, bool isBag, bool fashion);
    void requestOwnDetail();
    void askOwnDetail(bool worn, bool fashion);

    // ItemDetail.cpp
    bool openSurface();
    /// Gives the y below the buttons.
    int createMenu(engine::Node& canvas, int y);
    void addMenuButton(engine::Node& canvas, ItemFunction function, MenuState state, int index,
                       engine::Point position);
    int addCondition(engine::Node& canvas, int y);
    void placePanels(engine::Node& canvas);
    void buildSuitPager(float height);
    void onButton(qv_uiedit::UEComponent& button);
    void onPageButton(qv_uiedit::UEComponent& button);
    void closeIfHolder();
    MailMenuUI* mailBeneath() const;
    const EQUIP_DETAIL* equipment() const;
    COMPOSE_MATERIAL* recipe() const;
    UnitId itemId() const { return display_ ? display_->unitId : UnitId(); }
    uint32_t displayFlags() const;

    // ItemDetailDescription.cpp
    /// Both give the height of the description in whole points.
    int createContent(engine::Node& canvas);
    int createMaterialContent(engine::Node& canvas);
    /// The description's view, written by that writer's step and ended with the trade lines; gives its
    /// height, and the name's markup to `name` where it is given.
    float writeColumn(engine::Node& canvas, void (description::Writer::*write)(), std::string* name);
    /// The lines of the auction offer, the own listing or the order that end a description; gives the y
    /// below them, or `y` in any other context.
    int createMarketInfo(ui::UIScrollViewExt& scroll, float x, float y);
    ui::UIScrollViewExt* descriptionView(engine::Node& canvas);
    void createSuit(float height);

    // ItemDetailMenu.cpp
    bool canBuy() const;
    bool hasBestItem() const;

    // ItemDetailActions.cpp
    void runCommand(const std::string& command, intptr_t data);
    void report(const std::string& command, intptr_t value);
    /// A box whose buttons run those commands, with `data`; it closes with the pop-up.
    void ask(const std::string& markup, const std::string& okCommand, const std::string& cancelCommand,
             intptr_t data = 0, uint8_t priority = 0, bool withCheckBox = false);
    /// The same, also tied to the pop-up as its owner, so that `PopUpNode::closePListener` finds it.
    void askTied(const std::string& markup, const std::string& okCommand, const std::string& cancelCommand,
                 intptr_t data = 0, uint8_t priority = 0, bool withCheckBox = false);
    ConfirmBox question(const std::string& markup, const std::string& okCommand,
                        const std::string& cancelCommand, intptr_t data, uint8_t priority, bool withCheckBox);
    void askCount(ItemFunction function, int32_t max, std::optional<int32_t> start);
    void openOnTop(MenuController* screen);
    void openOverHidden(MenuController* screen);
    void takeOff();
    void equip();
    void discard();
    void use();
    void chooseQuickSlot();
    void moveAtWarehouse(ItemFunction function);
    void attachToMail();
    void addToMail(int32_t count);
    void removeFromMail();
    void pick();
    void askForIntimacy();
    void decompose();
    void sendDecompose();
    void getInDungeon();
    void followLink(intptr_t templateId, bool fromLink);
    void showRecipeItem(const std::string& command, intptr_t index);
    void npcDepotRequest(bool in, int32_t count);

    // ItemDetailTrade.cpp
    void tryOn(uint8_t form);
    void takeOffTried();
    void buyFromMall();
    void askMallPrice(int32_t count);
    void confirmMallPurchase();
    void takeNpcId(UnitIdRef npcId) {
        npcTold_ = bool(npcId);
        npcId_ = npcId.value();
    }
    bool knowsNpc();
    void buyFromNpc();
    void sellToNpc();
    void sell(int32_t count);
    void askActivityPurchase(int32_t count);
    void buyFromActivityShop();
    void buyOffer();
    void cancelAuction();
    void sellToOrder();
    void askOrderCount();
    void askSupplyCount();
    void publishOrder();
    void confirmSupply();
    void supplyCount(int32_t count);
    void supplyOrder(int32_t count);
    void cancelOrder();
    void inputForNpcGoods(int32_t count);
    void inputForNpcShop(int32_t count);

    // ItemDetailForge.cpp
    void openForge();
    void openCompose();
    void inlayGem();
    void removeGemForFee();
    void dismount();
    void confirmPerfectDismount();
    void perfectDismount();
    void composeEquipment();
    /// Of the piece that the box asked about, or without a box of the first that can serve as the main
    /// material.
    void composeWithFirstMaterial();
    void removeMaterialGem();
    /// Null when the recipe now shown no longer lists the piece that the box asked about.
    const MATERIAL_ENTRY* answeredMaterial();
    void renewFashion();
    void confirmRenewal();
    void resolve();
    void confirmResolve();
    void composeFashion();
    void transformGem();
    void chooseGem();
    void equipBest();
    void exchange();
    void engrave();
    void refreshForgeTab();

    // ItemDetailReplies.cpp
    /// Hears the reply to the request that goes next, and closes the net wait.
    void expectDetail(MessageType type);
    /// From construction: the results of the actions on items, and of a published order.
    void hearActionResults();
    /// Each of these closes the net wait for a reply of that type, and ends the pop-up by its result.
    void hearActionResult(MessageType type);
    void hearTradeResult(MessageType type);
    /// A refusal is shown in red.
    void expect(MessageType type, Callback<NetPackage&> succeeded);
    /// As `expect`, for as long as the pop-up lives: after a refusal the player may try again.
    void hear(MessageType type, Callback<NetPackage&> succeeded);
    /// Every removal of a gem from a compose material, refused or not, for as long as the pop-up lives.
    void hearMaterialGemRemovals();
    /// The supply's answer, whatever its result: its text, the report, and the pop-up closes.
    void expectSupplied();
    void onDetail(NetPackage& package);
    bool readDetail(NetPackage& package);
    void takeDetail(engine::Ref<PropItemDetailInfoReponse> detail);
    void closeUnreadable(const NetPackage& package);
    void onUsed(NetPackage& package);
    void onSupplyCountAccepted(NetPackage& package);
    void onMallPrice(NetPackage& package);
    void onMallBought(NetPackage& package);
    void onGemChanged(NetPackage& package);
    void onGemFee(NetPackage& package);
    void onComposed(NetPackage& package);
    void onMaterialGemRemoved(NetPackage& package);
    void onRenewalOffer(NetPackage& package);
    void onResolveOffer(NetPackage& package);
    void onResolved(NetPackage& package);
    void onBestEquipment(NetPackage& package, bool fromCompose);
    void onIntimacy(NetPackage& package);
    void onOfferBought(NetPackage& package);
    void onActivityBought(NetPackage& package, int32_t count);
    void onOrderCancelled(NetPackage& package);
    void onSupplied(NetPackage& package);

    ItemContext context_ = ItemContext::ViewOnly;
    engine::Ref<PropItemDisplay> display_;
    engine::Ref<PropItemDetailInfoReponse> detail_;
    std::optional<UnitId> displayUid_;
    UnitId npcId_;
    /// Whether an NPC was named: the remote shop and warehouse of the VIP privileges are named by all zeros.
    bool npcTold_ = false;
    uint32_t templateId_ = 0;
    std::string nameText_; ///< The description's markup for the name.
    std::function<void()> requestDetail_;

    Mall mall_;
    Market market_;
    Activity activity_;
    Gem gem_;
    Obtained obtained_;
    Best best_;
    Trade trade_;
    Use use_;
    std::optional<AskedMaterial> askedMaterial_;
    engine::Ref<ItemDetail> opener_;
    // The opener's, which may go first.
    engine::WeakListener<ItemDetailListener> clickListener_;
    engine::WeakListener<ItemMarketListener> marketListener_;
    int32_t paraInt_ = 0;
    int32_t selectIndex_ = 0;
    uint8_t parabyte_ = 0;
    uint16_t suitPage_ = 0;

    NetWait detailWait_;
    std::vector<engine::Ref<engine::Node>> priorityTouchNodes_;
    int menuButtonCount_ = 0;
    /// Of the description's canvas, as each build finds it.
    uint16_t detailWidth_ = 425;
    uint16_t detailHeight_ = 400;
    /// Of the description within its canvas.
    uint16_t marginX_ = 15;
    uint16_t marginY_ = 16;
    /// The least and greatest heights of the description's column.
    uint16_t minContentHeight_ = 320;
    uint16_t maxContentHeight_ = 345;

    bool touchLocked_ = true;
    bool showingCachedDetail_ = false;
    bool parseDetail_ = true;
    bool isPopUp_ = true;
    bool isBag_ = true;
    /// Its own item is asked for as a worn one. The forge's pop-ups of a worn piece still count as the bag's.
    bool worn_ = false;
    bool isFormFashionPack_ = false;
    bool isOtherPlayer_ = false;
    bool tradeByInstance_ = false;
    bool fromLink_ = false;
    bool waiting_ = false; ///< For a reply, with the net wait shown.
};

} // namespace quivane
