#pragma once

// The swallow panel: the player feeds pack cards to one card, the target, so that it gains experience. It
// shows the pack again with the cards that may not be fed covered, the target's level, experience and first
// attribute, and offers to feed one card, all allowed cards, or to let the server feed the card by itself
// over time. The replies go to the divination screen, which calls the panel back. Its floating label is
// shared: other screens float their gains with it too.

#include "Classes/app/screen/Screen.h"
#include "Classes/card/CCardAtt.h"
#include "engine/base/Geometry.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace quivane {

class ItemShow;

class CSwallowUI final : public Screen, public ui::ActionListener {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun_tunshi.gui.xml";
    static constexpr char kMaskPicture[] = "ui_edit/res/big_picture/a53.png";
    static constexpr int kSlots = 15;
    /// Added to a card's slot for the tag of the picture node inside its cell.
    static constexpr int kPictureTag = 3000;
    static constexpr int kMaskTag = 4000;

    static constexpr char kFont[] = "Arial";
    static constexpr float kFontSize = 20;
    static constexpr float kSeconds = 1.5f;

    /// Autoreleased, with `card` as the target; "but7" shows when `showAutoButton`.
    static CSwallowUI* node(CCardAtt card, bool showAutoButton);

    explicit CSwallowUI(CCardAtt card) : targetCard_(std::move(card)) {}
    ~CSwallowUI() override;

    bool init() override;

    /// Keeps the id that every request names, and covers each slot whose card may not be fed, and each empty
    /// one below the pack's capacity.
    void drawBloodMask(uint64_t targetId, std::vector<uint64_t> allowed);
    /// With `wholeRecord` the target's record is replaced and nothing drawn; its experience rise is kept for
    /// the next redraw. Otherwise only its detail, and the target is drawn anew with that rise floating up.
    void reorderBloodAtt(CCardAtt card, bool wholeRecord);
    /// The quote of an automatic upgrade: accepted, it asks once more before the upgrade is started.
    void createPopupUI(std::string text);
    void isShowAutoButton(bool show);
    /// The first visible card cell, for the new-player guide; null when there is none.
    ItemShow* getFirstColorItem() const;

    /// A card cell was tapped: it is fed to the target.
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// An attribute as the server sends it, in tenths: a whole number, or a percentage. On this panel the
    /// kinds up to 7 show whole numbers.
    static std::string attributeText(const std::string& name, uint32_t tenths, bool asPercent);

    /// Floats `text` over `canvas` from `start` to `end`, then removes it. Green when it ends at y 0, else
    /// red; anchored at its centre when `centred`, else at its right edge. A null canvas shows nothing.
    /// `target` is the object whose label it is; the end, which takes the label off the canvas, needs
    /// nothing of it.
    static void createBloodAction(engine::Node* canvas, engine::Point start, engine::Point end,
                                  const std::string& text, engine::Node* target, bool centred);

    /// The end of a floating label: it leaves `canvas`, when there is one.
    static void ExpBarMoveToCallBack(engine::Node* label, engine::Node* canvas);

    const CCardAtt& targetCard() const { return targetCard_; }
    uint64_t targetId() const { return targetId_; }
    int gainedExperience() const { return gainedExperience_; }
    const Layout& layout() const { return layout_; }

private:
    void createAllBlood();
    void createPackBlood(engine::Node* canvas, const CCardAtt& card);
    /// The card's animated icon, playing; null when it is missing.
    static engine::Node* iconOf(const CCardAtt& card);
    static bool isSameBloodID(uint64_t id, const std::vector<uint64_t>& ids);
    void addMask(engine::Node* canvas, engine::Size size);
    void showBloodAtt();
    void initBloodAction();
    void showFigure(const std::string& name, const std::string& text, Rgb color);

    void swallowAll();
    void askAutoQuote();
    void confirmAutoSwallow();
    void startAutoSwallow();

    std::vector<CCardAtt> packCards_;
    CCardAtt targetCard_;
    uint64_t targetId_ = 0;
    int barWidth_ = 0;
    int gainedExperience_ = 0;
};

} // namespace quivane
