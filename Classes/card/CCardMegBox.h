#pragma once

// The card info box: one blood-soul card in detail, with its name picture, level, figures, first attribute
// now and at the next level, and the level-up cost against the player's soul points. Opened for a card of
// the pack or the equipped panel it equips, takes off, levels up, dissolves and locks the card, and follows
// each level-up in place; opened from the soul shop it only offers to buy it. It also lends the other screens
// the width rule of its experience bar.

#include "Classes/app/screen/Screen.h"
#include "Classes/card/CCardAtt.h"
#include "engine/base/WeakListener.h"

#include <array>

namespace quivane {

class TextShow;

class CCardMegBox final : public Screen {
public:
    static constexpr char kLayout[] = "xuehun/ui_xuehun1.gui.xml";
    /// The box type of the soul shop; any other gives the card's own actions.
    static constexpr int kSoulShopBox = 10000;
    static constexpr int kCardBox = 90;
    /// The back type with which a closing child closes the box too.
    static constexpr int kCloseBack = 92;

    /// Null when the layout is missing. `listener`, which may be null, hears of each level-up.
    static CCardMegBox* node(CCardAtt card, int boxType, unsigned int soulPoints, CUpLevelListener* listener);

    explicit CCardMegBox(int boxType);
    virtual bool init(CCardAtt card, CUpLevelListener* listener, unsigned int soulPoints);
    void setClosedEvent() override;
    void goBack(int backType, int backFlag) override;

    void createCardInfo(const CCardAtt& card);
    void updateCardInfo(const CCardAtt& card);
    void createButton(const CCardAtt& card);

    /// Whether the card's attribute values show as percentages: all but the kinds of name 1 to 7 and 19
    /// to 24.
    static bool isFormatToPercent(const CCardAtt& card);
    /// The filled width of a bar `width` wide: 0 for no progress, all of it from `maximum` on (also when
    /// `maximum` is 0), else the share of `current` in `maximum`, with its fraction.
    static float getScaleExpBar(int width, int current, int maximum);

    const CCardAtt& card() const { return card_; }
    unsigned int soulPoints() const { return soulPoints_; }

private:
    enum Figure { kLevel, kSecond, kFragments, kNow, kNext, kCost, kFigures };

    /// The rich text in its frame, made on first use.
    TextShow* figure(Figure which);
    void setFigure(Figure which, const std::string& text, Rgb color);
    void showFigures(const CCardAtt& card);
    void showCost(const CCardAtt& card);
    /// A card with a note has no level-up cost to show.
    void showNoteOrCost(const CCardAtt& card);

    void equip();
    void levelUp();
    void takeOff();
    void buy();
    void dissolve();
    void toggleLock();
    void onLevelledUp(NetPackage& package);

    int boxType_;
    CCardAtt card_;
    engine::WeakListener<CUpLevelListener> listener_; ///< The opener, which may go first.
    unsigned int soulPoints_ = 0;
    unsigned int shownCost_ = 0;
    std::array<TextShow*, kFigures> figures_{};
};

} // namespace quivane
