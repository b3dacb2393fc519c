#pragma once

// The equipped cards of the divination screen: six slots that open with the player's level, one cell a card.
// A tap asks for the card's detail (or the state of its automatic upgrade); a drop on the pack area takes
// the card off. While a card swallows others, `setMask` greys out the rest.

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

class CLicensing final : public ui::UIContainer, public ui::ActionListener, public NetPackageListener {
public:
    static constexpr int kSlots = 6;
    static constexpr char kEquippedArea[] = "uiitemshow";
    /// The first slot opens at this level, and each next one this many levels later.
    static constexpr int kFirstSlotLevel = 25;
    static constexpr int kLevelsPerSlot = 8;
    /// The experience label stays this long.
    static constexpr float kExpSeconds = 1.5f;

    /// Draws into `surface`'s canvases, which outlives it; the covers follow the player's level now.
    static CLicensing* node(ui::UESurfaceNode* surface);
    /// How many slots a player of `level` has open.
    static int openSlotCount(int level);

    explicit CLicensing(ui::UESurfaceNode* surface);
    bool init() override;
    /// Shows the opening level on the covers of the slots still closed at `level`.
    void buildCovers(int level);

    // The cards.

    void addBloodsoul(CCardAtt card);
    void addBloodsoulSprite(CCardAtt card);
    void deleteBloodsoul(uint64_t id);
    /// Takes the card's new state; only its level is drawn anew.
    void updateBloodsoul(CCardAtt card);
    std::vector<CCardAtt> getEquCardInfo() const { return cards_; }
    const CCardAtt& clickedCard() const { return clicked_; }

    /// An equipped cell was dropped on the pack area.
    virtual void doDrag(qv::UICompoment* target, qv::UICompoment* dragged);
    /// Greys out every card but `id`, and puts a locked cell into the open empty slots.
    void setMask(uint64_t id);
    /// Draws every card anew.
    void setUnMask(bool);

    // The experience that the tapped card gains.

    void initBloodExp(uint32_t exp) { gains_.push_back(exp); }
    void countBloodExp();
    void drawBloodsoulExpAnimation(uint32_t exp);

    virtual void setClosedEvent() {}
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    /// The panel listens for no reply: the divination screen hands it what the replies change.
    void onReceived(NetPackage&) override {}

private:
    engine::Node* slotCanvas(int slot) const;
    engine::Node* coverCanvas(int slot) const;

    ui::UESurfaceNode* surface_;
    std::vector<CCardAtt> cards_;
    std::vector<uint32_t> gains_;
    CCardAtt clicked_;
};

} // namespace quivane
