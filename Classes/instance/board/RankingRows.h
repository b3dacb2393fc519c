#pragma once

// The rows of a ranking, and the line with the player's own rank above them. The first three places show
// medals in place of their numbers, the player's own rows are drawn in one colour, and a tap on the own-rank
// line brings the player's row into view. The leader boards, the hall of heroes and the guild battle draw
// their rankings with these.
//
//     rows_.attach(layout_, "nrk", "1");
//     line_.attach(layout_, "paihang", "LBMyNode");
//     rows_.show(reply.rows, reply.ownRank, [](LayoutView row, const Row& entry, Rgb color) {
//         row.setText("2", entry.name, color);
//     });
//     line_.show(rows_, text(kYourRank), reply.ownRank, notRanked);

#include "Classes/app/screen/RowList.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelTTF.h"

#include <optional>
#include <string>

namespace ui {
class UIComponent;
}

namespace quivane {

namespace ranking {
/// The player's own rows, every column.
inline constexpr Rgb kOwnColor = 0xF09600;
/// The place column of the other rows.
inline constexpr Rgb kPlaceColor = 0xF5F5A0;
/// The other columns of the other rows.
inline constexpr Rgb kTextColor = rgb::kWhite;

/// The colour of a row's columns but its place.
constexpr Rgb textColor(bool own) {
    return own ? kOwnColor : kTextColor;
}

/// The medal of a place from 1 to 3 (frames 20 to 22 of "youjian"); frame 0, or one that the atlas lacks,
/// gives an empty 32 x 32 component. Autoreleased.
ui::UIComponent* medal(int frame);
/// The medal's frame for a place, or 0 for a place that has none.
int medalFrame(int64_t place);

/// Where a row shows its medal. The place column keeps the words of its layout either way.
enum class MedalSpot {
    /// Beside the place column "1", on the row: at (its width, (its height - the medal's height) / 2 + 7).
    BesideThePlace,
    /// Centred in the place column, as the hall of heroes has it.
    InThePlace,
};
/// Adds the medal of that frame to the row.
void addMedal(const LayoutView& row, int frame, MedalSpot spot = MedalSpot::BesideThePlace);
/// Adds a medal made already, such as a page's own, to the row.
void addMedal(const LayoutView& row, ui::UIComponent* icon, MedalSpot spot = MedalSpot::BesideThePlace);
/// What makes the medal of a frame: `medal`, or a page's own that does the same.
using MedalMaker = ui::UIComponent* (*)(int frame);

/// How a screen draws its own-rank line.
struct LineLook {
    std::string font = "song";
    float fontSize = 20;
    /// The tag of the canvas that takes the tap, ranked or not; the guide finds it by it.
    int linkTag = engine::Node::kNoTag;
    /// The words' middle stands at (label height - the height of the line while still empty) / 2 rather
    /// than at the label's middle.
    bool wordsRaised = false;
    /// The underline of a line whose player is not ranked.
    enum class Unranked {
        /// None.
        None,
        /// White, and set before the words: it has no length, as the label was empty then.
        BeforeTheWords,
        /// White, under the words.
        UnderTheWords,
    };
    Unranked unrankedUnderline = Unranked::None;
    /// Each showing first takes every child off the label, the layout's components too.
    bool emptiesLabel = false;
};

/// The text of that key in the leader boards' section of "legion.ini": empty for a missing key, nothing
/// when the file does not load.
std::optional<std::string> boardText(const std::string& key);
} // namespace ranking

class RankingRows {
public:
    /// `templateName` names the row, whose label "1" takes the place; the rows start where it stands. They
    /// are copies of `copyName` when one is given, and of the template otherwise.
    void attach(Layout& layout, const std::string& pane, const std::string& templateName,
                const std::string& copyName = {});

    /// Removes the rows and forgets the own row.
    void clear();
    /// Where the medals go; beside the place column unless told otherwise.
    void placeMedals(ranking::MedalSpot spot) { medalSpot_ = spot; }
    /// What makes the medals; `ranking::medal` unless told otherwise.
    void makeMedals(ranking::MedalMaker make) { makeMedal_ = make; }
    /// The place column of the rows that are not the player's keeps its layout's colour.
    void colourOwnPlaceOnly() { colourOthers_ = false; }
    /// The pane keeps the scroll directions of its layout, horizontal too; before `attach`.
    void keepPaneDirections() { keepDirections_ = true; }
    /// The rows start at `origin` in the pane in place of where the template stands; after `attach`.
    void startAt(engine::Point origin) { rows_.setSpacing(origin); }
    /// Every row shows, whatever the file says of the template (`RowList::showEachRow`).
    void showEachRow() { rows_.showEachRow(); }
    /// `clear` takes every component out of the pane, the template too (`RowList::emptyPaneOnClear`).
    void emptyPaneOnClear() { rows_.emptyPaneOnClear(); }

    /// Appends a row for `place`, with its medal or number; `own` draws it in the own colour. The caller
    /// fills the other columns in `ranking::textColor(own)`.
    LayoutView add(int64_t place, bool own);
    /// The same for a screen that lays out its rows itself: a copy of the template with that tag, at `at` in
    /// the pane's view.
    LayoutView addAt(int64_t place, bool own, int tag, engine::Point at);
    /// The latest row becomes the one that the own-rank line brings into view.
    void markOwnRow();
    /// Fits the scroll range to the rows.
    void finish() { rows_.finish(); }

    /// Replaces the rows with one for each record. A row is the player's own when its place is `ownRank`,
    /// and the row at position `ownRank` is the one brought into view; an `ownRank` below 1 means the player
    /// is not on the board, so no row is. `placeOf(record)` gives the place, `fill(row, record, color)` the
    /// other columns.
    template <typename Records, typename PlaceOf, typename Fill>
    void show(const Records& records, int64_t ownRank, PlaceOf placeOf, Fill fill) {
        build(records, ownRank, placeOf, [&](const auto& record, bool own) {
            fill(add(placeOf(record), own), record, ranking::textColor(own));
        });
    }
    /// The same for a caller that makes each row itself: `make(record, own)` appends it with `add`.
    template <typename Records, typename PlaceOf, typename Make>
    void build(const Records& records, int64_t ownRank, PlaceOf placeOf, Make make) {
        clear();
        for (const auto& record : records) {
            make(record, ownRank >= 1 && int64_t(placeOf(record)) == ownRank);
            if (int64_t(size()) == ownRank)
                markOwnRow();
        }
        finish();
    }

    size_t size() const { return rows_.size(); }
    LayoutView row(size_t index) const { return rows_.row(index); }
    /// Null until a row is marked.
    engine::Node* ownRow() const { return ownRow_.get(); }
    qv::UIScrollView* scrollView() const { return rows_.scrollView(); }
    /// Centres the own row in the view; false when there is none.
    bool lookAtOwnRow() const;

private:
    /// The place column of a row just added: its medal or its number, and its colour.
    void showPlace(const LayoutView& row, int64_t place, bool own);

    RowList rows_;
    engine::Ref<engine::Node> ownRow_;
    ranking::MedalSpot medalSpot_ = ranking::MedalSpot::BesideThePlace;
    ranking::MedalMaker makeMedal_ = &ranking::medal;
    bool colourOthers_ = true;
    bool keepDirections_ = false;
};

/// The own-rank line: a label, whose words the line replaces, and on it a canvas twice its width that takes
/// the tap while the player is ranked. The canvas is made in code and bears the link's name only then.
class OwnRankLine {
public:
    using Look = ranking::LineLook;

    /// A tap on `link` brings the own row of the shown board into view.
    void attach(Layout& layout, const std::string& label, const std::string& link, Look look = {});

    /// Shows `prefix` and the rank, in green and tappable, for a rank of 1 or more; otherwise `prefix` and
    /// `notRanked`, in white. The line then scrolls `rows`.
    void show(const RankingRows& rows, const std::string& prefix, int64_t rank, const std::string& notRanked);
    /// The same with the line's words given whole.
    void show(const RankingRows& rows, const std::string& words, bool ranked);
    /// Takes the line's words and its canvas off the label; the label's own text stays.
    void clear();

    bool isRanked() const { return ranked_; }
    /// The words as shown; null while the line is empty.
    const engine::LabelTTF* words() const { return words_.get(); }

private:
    void lookAtOwnRow() const;

    Layout* layout_ = nullptr;
    std::string label_;
    std::string link_;
    Look look_;
    /// The canvas on the label that takes the tap.
    engine::Ref<engine::Node> linkArea_;
    engine::Ref<engine::LabelTTF> words_;
    const RankingRows* rows_ = nullptr;
    bool ranked_ = false;
};

} // namespace quivane
