#pragma once

// The pages of the power, guild and mount boards, and of the pet cards, which no tab leads to. Each lies
// over the leader board frame, draws the rows that the frame hands it, marks the player's own, and shows
// two lines: the player's place, which brings the own row into view when tapped, and the player's own
// figure. A page sends nothing: the frame asks for its board.

#include "Classes/app/screen/Layout.h"
#include "Classes/instance/board/LeaderBoardMessages.h"
#include "Classes/instance/board/RankingRows.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

/// What the four pages share, over the component that a page is: `ui::UIComponent` or `qv::UICompoment`.
/// A page has no size, takes no touch itself and offers each to its layout.
template <typename Base> class LBPage : public Base {
public:
    LBPage() : Base(0, 0) {}

    const RankingRows& rows() const { return rows_; }
    const OwnRankLine& line() const { return line_; }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }
    /// The medal of a place's frame (20 to 22), or an empty 32 x 32 component for frame 0. Autoreleased.
    static ui::UIComponent* GetIcon(int frame) { return ranking::medal(frame); }

protected:
    /// `link` is the component over the own-rank line.
    bool openPage(const std::string& file, const std::string& link);
    /// Empties the rows and both lines, for a board that comes again. A value line that no board has
    /// written keeps the layout's words.
    void clearBoard();
    /// Writes the value line.
    void showValueLine(const std::string& words);
    /// The own-rank line of several places; false without the boards' texts.
    bool showPlaces(const std::string& prefix, const std::vector<int32_t>& places);
    /// Lays out a row of each record, from where the row template stands, each one template height further
    /// along: `make(index, size, x, y, record, own)` appends it, `isOwn(record)` says whether it is the
    /// player's, and the row for which `marks(index, own)` is true first becomes the own row.
    template <typename Records, typename IsOwn, typename Marks, typename Make>
    void layRows(const Records& records, IsOwn isOwn, Marks marks, Make make);
    /// A row that `make` appends: a copy of the template with tag `index`, at (`x`, `y`).
    LayoutView addRow(int index, int x, int y, int64_t place, bool own);

    Layout layout_;
    RankingRows rows_;
    OwnRankLine line_;
    bool valueLineShown_ = false;
};

/// The power board.
class LBCapable : public LBPage<ui::UIComponent> {
public:
    /// Autoreleased; null without its layout.
    static LBCapable* create();
    bool init() override;

    void GetPageNode(const std::vector<LBC>& rows, int32_t ownFigure, int32_t ownRank);
    void ShowRank(int32_t ownFigure, int32_t ownRank);
    /// Appends the row of one record, the `index`th, at (`x`, `y`); `size` is the template's.
    LayoutView CreateLegionItem(int index, engine::Size size, int x, int y, const LBC& row, bool own);
};

/// The guild board.
class LBLegion : public LBPage<ui::UIComponent> {
public:
    static LBLegion* create();
    bool init() override;

    void GetPageNode(const std::vector<LBL>& rows, int32_t ownFigure, int32_t ownRank);
    void ShowRank(int32_t ownFigure, int32_t ownRank);
    LayoutView CreateLegionItem(int index, engine::Size size, int x, int y, const LBL& row, bool own);
};

/// The mount board, where the player holds a place for each ranked mount.
class LBRiding : public LBPage<ui::UIComponent> {
public:
    static LBRiding* create();
    bool init() override;

    /// The own places are shown in the order of `Comp`.
    void GetPageNode(int32_t ownFigure, const std::vector<LBR>& rows, std::vector<int32_t> ownPlaces);
    void ShowRank(int32_t ownFigure, const std::vector<int32_t>& ownPlaces);
    LayoutView CreateLegionItem(int index, engine::Size size, int x, int y, const LBR& row, bool own);
    /// Ascending.
    static bool Comp(int32_t a, int32_t b) { return a < b; }
};

/// The pet-card board, where the player holds a place for each ranked card. It has no value line.
class LBPetCard : public LBPage<qv::UICompoment> {
public:
    static LBPetCard* create();
    bool init() override;

    /// The own places are shown in the order of `Comp2`.
    void GetPageNode(const std::vector<LBP>& rows, std::vector<int32_t> ownPlaces);
    void ShowRank(const std::vector<int32_t>& ownPlaces);
    LayoutView CreateLBItem(int index, engine::Size size, int x, int y, const LBP& row, bool own);
    /// Ascending.
    static bool Comp2(int32_t a, int32_t b) { return a < b; }
};

} // namespace quivane
