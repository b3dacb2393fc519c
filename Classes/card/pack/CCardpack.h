#pragma once

// The card pack of the divination screen: the blood-soul cards that the player holds but has not equipped,
// one cell a card in the numbered slot canvases of the screen's layout. A tap asks for the card's detail (or
// the state of its automatic upgrade, or feeds it to the card being swallowed into); a drop on the equipped
// area equips it. It also draws the level digits, name picture and lock mark that the other card panels use.

#include "Classes/card/CCardAtt.h"
#include "Classes/net/NetListeners.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <vector>

namespace qv {
class UICompoment;
}

namespace ui {
class UESurfaceNode;
}

namespace quivane {

class ItemShow;

class CCardpack final : public ui::UIContainer, public ui::ActionListener, public NetPackageListener {
public:
    static constexpr char kPackArea[] = "uilistbaseitem";
    static constexpr char kLevelDigits[] = "fonts/zi/number/num.png";
    static constexpr char kLevelPicture[] = "fonts/zi/number/lv.png";
    static constexpr char kNamePicture[] = "fonts/zi/name/{0%d}.png";
    static constexpr char kLockPicture[] = "ui_edit/res/big_picture/xh4.png";

    /// Draws into `surface`'s slot canvases, which outlives it.
    static CCardpack* node(ui::UESurfaceNode* surface);

    explicit CCardpack(ui::UESurfaceNode* surface);
    bool init() override;

    // The cards.

    /// Draws the card in `slot`, shown or not, and keeps it, as a pack card.
    void addCardInfo(CCardAtt card, bool visible, int slot);
    void updatePack(CCardAtt card) { addCardInfo(card, true, card.slot); }
    void createIamge(CCardAtt card, bool visible, int slot);
    /// Takes the card's new state into the pack card of its id and draws it again.
    void reorderPackBloodsou(CCardAtt& card);
    /// A new lock state for the card, and its mark.
    void deleteLockIcon(uint64_t id, char state);
    /// Takes out the free card of that id; or, with `allOfLowestColour`, every card of colour 1.
    void sellSingleCard(uint64_t id, bool allOfLowestColour);
    void clearPack();
    /// Shows a card whose flight into the pack has ended.
    void setSwallowVisible(int slot, bool visible);
    std::vector<CCardAtt> getPackCardInfo() const { return cards_; }

    // Drawing, on any node.

    /// The level digits and picture in the card's colour; gives the digits' height.
    static int drawNumberIcon(engine::Node* node, engine::Size size, int colour, int level);
    static void drawBloodsoulName(engine::Node* node, engine::Point point, int colour, int nameId, int slot,
                                  engine::Point anchor);
    /// The lock mark for state 1; any other state takes it away.
    static void drawLockIcon(engine::Node* node, char state, int slot);
    static void reorderNumberIcon(engine::Node* node, int level);

    // Dragging and swallowing.

    /// A pack cell was dropped on the equipped area.
    void dragDrop(qv::UICompoment* target, qv::UICompoment* dragged);
    /// Swallowing into `targetId`: with `mode` above 0 only the cards of `ids` stay usable, with 0 none does.
    void setEnableBloodsoul(uint64_t targetId, std::vector<uint64_t> ids, int mode);
    static bool checkSameID(uint64_t id, const std::vector<uint64_t>& ids);
    /// Draws every card anew and sets the screen idle.
    void initAllBloodsouId();
    /// While the swallow is on, empty slots show a placeholder; off, they lose it.
    void clickEmptyItem(bool locked);

    /// The cell of slot 0 for the new-player guide, when it is shown; `rebuilt` becomes true once the cells
    /// were drawn anew.
    ItemShow* getFirstColorItem(bool& rebuilt) const;

    void setPackMax(int slots) { packMax_ = slots; }
    int getPackMax() const { return packMax_; }
    void setSwallowState(bool on) { swallowing_ = on; }
    bool getSwallowState() const { return swallowing_; }
    const CCardAtt& clickedCard() const { return clicked_; }
    uint64_t swallowTarget() const { return swallowTarget_; }

    /// A cell was tapped.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    /// The divination screen takes the replies and calls the grid; the grid registers for none.
    void onReceived(NetPackage&) override {}

private:
    engine::Node* slotCanvas(int slot) const;
    void onCardTapped(ui::UIComponent* source, bool onCard, int slot);

    ui::UESurfaceNode* surface_;
    std::vector<CCardAtt> cards_;
    CCardAtt clicked_;
    uint8_t clickedSlot_ = 0;
    bool swallowing_ = false;
    uint64_t swallowTarget_ = 0;
    int packMax_ = 0;
    bool rebuilt_ = false;
};

} // namespace quivane
