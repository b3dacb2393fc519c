/*
 * Fills the ranking pages from the records handed to them. A page's `init` ties the layout, the
 * row list and the own-rank line together through `openPage`; a later `GetPageNode` empties the
 * old board, lays the new rows and then writes the lines. `layRows` walks the records and works
 * out the positions, and calls back into the page's item builder, which appends the row through
 * `addRow` and writes its columns. The lines come last, so that the own-rank line is handed a
 * finished row list.
 */
#include "Classes/instance/board/LBPages.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/widget/UtilExt.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include <algorithm>
#include <utility>

namespace quivane {
namespace {

constexpr char kList[] = "nrk";
constexpr char kRowTemplate[] = "1";
constexpr char kOwnRankLine[] = "paihang";
constexpr char kValueLine[] = "paihang2";

constexpr TextId kYourRank{TextFile::Warning, 535};
constexpr TextId kYourPower{TextFile::Warning, 529};
constexpr TextId kYourMount{TextFile::Warning, 530};
constexpr TextId kYourGuild{TextFile::Warning, 531};
/// Of the boards' section of "legion.ini".
constexpr char kNotRanked[] = "6";
constexpr char kYourCards[] = "8";

const PublicConst& names() {
    return *PublicConst::getInstance();
}

/// A code that the board writes as a decimal text.
uint8_t codeOf(const std::string& decimal) {
    // The cast keeps the low eight bits: "3" gives 3, but "256" would give 0, so codes have to
    // stay within 0 to 255.
    return uint8_t(qv::stringToInt(decimal));
}

/// The name and its mark are drawn over the column's label, which keeps its layout's words.
void setNameWithVip(const LayoutView& row, const std::string& label, const std::string& name,
                    uint8_t vipLevel, Rgb color) {
    // The color carries no alpha of its own; the top byte makes it opaque, so 0x00FF00 becomes
    // 0xFF00FF00.
    UtilExt::addVipSp(row.get(label), name, int(vipLevel), qv::Color::fromARGB(0xFF000000 | color));
}

/// Whether the record's place is one of the player's.
template <typename Record> bool heldIn(const std::vector<int32_t>& places, const Record& row) {
    // Compared in 64 bits, so that a rank beyond the range of `int32_t` can't match a negative
    // place, as 4294967295 would match -1 if it were narrowed.
    return std::ranges::find(places, int64_t(row.rank)) != places.end();
}

} // namespace

template <typename Base> bool LBPage<Base>::openPage(const std::string& file, const std::string& link) {
    // The layout is opened only after the base is initialised, and the lines below rely on both;
    // on failure nothing has been attached and the page must not be used.
    if (!Base::init() || !layout_.open(*this, file))
        return false;
    // The frame beneath holds the tabs and the close button: the page's main root, whatever the layout calls
    // it, and its body take no touch of their own, so that a touch beside the page's components reaches it.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("totalcontainers", false);
    rows_.attach(layout_, kList, kRowTemplate);
    rows_.makeMedals(&GetIcon);
    // Unranked, the line's white underline is set before its words, and so has no length.
    line_.attach(layout_, kOwnRankLine, link,
                 {.unrankedUnderline = ranking::LineLook::Unranked::BeforeTheWords});
    return true;
}

template <typename Base> void LBPage<Base>::clearBoard() {
    rows_.clear();
    line_.clear();
    // The exchange lowers the flag as it reads it, so clearing twice in a row writes to the label
    // only once.
    if (std::exchange(valueLineShown_, false))
        layout_.setText(kValueLine, "");
}

template <typename Base> void LBPage<Base>::showValueLine(const std::string& words) {
    layout_.setText(kValueLine, words);
    valueLineShown_ = true;
}

template <typename Base>
bool LBPage<Base>::showPlaces(const std::string& prefix, const std::vector<int32_t>& places) {
    // Looked up before anything is drawn, so a false result means that the line was left as it was
    // and the caller can skip its value line too.
    const auto notRanked = ranking::boardText(kNotRanked);
    if (!notRanked)
        return false;
    std::string shown;
    // Places of zero or less are left out, and the comma depends on the text so far, not on the
    // index: 0, 3 and 12 give "3,12" with no leading comma.
    for (const int32_t place : places)
        if (place > 0)
            shown += (shown.empty() ? "" : ",") + std::to_string(place);
    // An empty list and one without a positive place both count as unranked.
    if (shown.empty())
        line_.show(rows_, prefix + *notRanked, false);
    else
        line_.show(rows_, prefix + shown, true);
    return true;
}

template <typename Base>
template <typename Records, typename IsOwn, typename Marks, typename Make>
void LBPage<Base>::layRows(const Records& records, IsOwn isOwn, Marks marks, Make make) {
    rows_.clear();
    // The template supplies the first row's position and the step to the next. Without it the
    // positions start at 0, 0.
    const engine::Node* shape = layout_.get(kRowTemplate);
    const engine::Size size = shape ? shape->getContentSize() : engine::Size{};
    const int x = shape ? int(shape->getPositionX()) : 0;
    int y = shape ? int(shape->getPositionY()) : 0;
    bool marked = false;
    for (size_t index = 0; index < records.size(); ++index) {
        // Worked out once for each record, so that the row's colours and the choice of the own row
        // rest on the same answer.
        const bool own = isOwn(records[index]);
        make(int(index), size, x, y, records[index], own);
        // `markOwnRow` takes no index, so it has to follow the `make` of its row directly, before
        // another row is appended. Once a row is marked, `marks` is not asked again.
        if (!marked && marks(index, own)) {
            rows_.markOwnRow();
            marked = true;
        }
        // Any fraction is dropped at each step and does not add up: from 100 with a height of
        // 40.5, the rows stand at 100, 140, 180 and 220.
        y = int(y + size.height);
    }
    // Runs for an empty board as well, and before the caller writes the own-rank line.
    rows_.finish();
}

template <typename Base> LayoutView LBPage<Base>::addRow(int index, int x, int y, int64_t place, bool own) {
    return rows_.addAt(place, own, index, {float(x), float(y)});
}

// The shared members are defined in this source file, so a page over another base needs its own
// line here. `layRows`, a member template, is not covered by these lines: it is instantiated by
// the calls below.
template class LBPage<ui::UIComponent>;
template class LBPage<qv::UICompoment>;

LBCapable* LBCapable::create() {
    return engine::create<LBCapable>();
}

bool LBCapable::init() {
    return openPage("paihangbang/ui_paihangbang.gui.xml", "LBCapable");
}

// Two tests find the player: the colours go by the record's rank, the own row by its position in
// the list. With an `ownRank` of 3, records of rank 3 get the own colours and the third row is
// marked; both mean the same row while the ranks run 1, 2, 3 without gaps. A rank of zero or less
// marks no row, since positions start at 1.
void LBCapable::GetPageNode(const std::vector<LBC>& rows, int32_t ownFigure, int32_t ownRank) {
    clearBoard();
    layRows(
        rows, [ownRank](const LBC& row) { return row.rank == ownRank; },
        [ownRank](size_t index, bool) { return int64_t(index) + 1 == ownRank; },
        [this](int index, engine::Size size, int x, int y, const LBC& row, bool own) {
            CreateLegionItem(index, size, x, y, row, own);
        });
    ShowRank(ownFigure, ownRank);
}

LayoutView LBCapable::CreateLegionItem(int index, engine::Size, int x, int y, const LBC& row, bool own) {
    const LayoutView shown = addRow(index, x, y, row.rank, own);
    const Rgb color = ranking::textColor(own);
    setNameWithVip(shown, "2", row.name, row.vipLevel, color);
    shown.setText("3", names().getRecommendProfession(codeOf(row.profession)), color);
    shown.setText("4", names().getCountry(codeOf(row.nation)), color);
    shown.setText("5", std::to_string(row.power), color);
    return shown;
}

// Without the boards' texts neither line is written. Otherwise the figure is shown whether or not
// the player is ranked.
void LBCapable::ShowRank(int32_t ownFigure, int32_t ownRank) {
    const auto notRanked = ranking::boardText(kNotRanked);
    if (!notRanked)
        return;
    line_.show(rows_, text(kYourRank), ownRank, *notRanked);
    showValueLine(text(kYourPower) + std::to_string(ownFigure));
}

LBLegion* LBLegion::create() {
    return engine::create<LBLegion>();
}

bool LBLegion::init() {
    return openPage("paihangbang/ui_paihangbang1.gui.xml", "LBLegion");
}

// Follows the same steps and the same two tests as the power board.
void LBLegion::GetPageNode(const std::vector<LBL>& rows, int32_t ownFigure, int32_t ownRank) {
    clearBoard();
    layRows(
        rows, [ownRank](const LBL& row) { return row.rank == ownRank; },
        [ownRank](size_t index, bool) { return int64_t(index) + 1 == ownRank; },
        [this](int index, engine::Size size, int x, int y, const LBL& row, bool own) {
            CreateLegionItem(index, size, x, y, row, own);
        });
    ShowRank(ownFigure, ownRank);
}

// The guild takes the second column as plain text, so the name with its VIP mark moves to the
// third.
LayoutView LBLegion::CreateLegionItem(int index, engine::Size, int x, int y, const LBL& row, bool own) {
    const LayoutView shown = addRow(index, x, y, row.rank, own);
    const Rgb color = ranking::textColor(own);
    shown.setText("2", row.guild, color);
    setNameWithVip(shown, "3", row.player, row.vipLevel, color);
    shown.setText("4", names().getCountry(codeOf(row.nation)), color);
    shown.setText("5", std::to_string(row.figure), color);
    return shown;
}

void LBLegion::ShowRank(int32_t ownFigure, int32_t ownRank) {
    const auto notRanked = ranking::boardText(kNotRanked);
    if (!notRanked)
        return;
    line_.show(rows_, text(kYourRank), ownRank, *notRanked);
    showValueLine(text(kYourGuild) + std::to_string(ownFigure));
}

LBRiding* LBRiding::create() {
    return engine::create<LBRiding>();
}

bool LBRiding::init() {
    return openPage("paihangbang/ui_paihangbang2.gui.xml", "LBRiding");
}

// The places are taken by value, so sorting them leaves the caller's list alone. The order matters
// only for the text of the line: 7, 0 and 3 are shown as "3,7", while `heldIn` searches the list
// from end to end. Several rows can have the own colours, but only the first of them in the list
// becomes the own row.
void LBRiding::GetPageNode(int32_t ownFigure, const std::vector<LBR>& rows, std::vector<int32_t> ownPlaces) {
    clearBoard();
    std::ranges::sort(ownPlaces, Comp);
    layRows(
        rows, [&ownPlaces](const LBR& row) { return heldIn(ownPlaces, row); },
        [](size_t, bool own) { return own; },
        [this](int index, engine::Size size, int x, int y, const LBR& row, bool own) {
            CreateLegionItem(index, size, x, y, row, own);
        });
    ShowRank(ownFigure, ownPlaces);
}

LayoutView LBRiding::CreateLegionItem(int index, engine::Size, int x, int y, const LBR& row, bool own) {
    const LayoutView shown = addRow(index, x, y, row.rank, own);
    const Rgb color = ranking::textColor(own);
    shown.setText("2", row.mount, color);
    setNameWithVip(shown, "3", row.owner, row.vipLevel, color);
    shown.setText("4", std::to_string(row.figure), color);
    return shown;
}

// The value line depends on the result, so that both lines are written or neither.
void LBRiding::ShowRank(int32_t ownFigure, const std::vector<int32_t>& ownPlaces) {
    if (showPlaces(text(kYourRank), ownPlaces))
        showValueLine(text(kYourMount) + std::to_string(ownFigure));
}

LBPetCard* LBPetCard::create() {
    return engine::create<LBPetCard>();
}

bool LBPetCard::init() {
    return openPage("paihangbang/ui_paihangbang5.gui.xml", "LBPetCardTTT");
}

// Chooses own rows as the mount board does, by the places held and not by position in the list.
void LBPetCard::GetPageNode(const std::vector<LBP>& rows, std::vector<int32_t> ownPlaces) {
    clearBoard();
    std::ranges::sort(ownPlaces, Comp2);
    layRows(
        rows, [&ownPlaces](const LBP& row) { return heldIn(ownPlaces, row); },
        [](size_t, bool own) { return own; },
        [this](int index, engine::Size size, int x, int y, const LBP& row, bool own) {
            CreateLBItem(index, size, x, y, row, own);
        });
    ShowRank(ownPlaces);
}

LayoutView LBPetCard::CreateLBItem(int index, engine::Size, int x, int y, const LBP& row, bool own) {
    const LayoutView shown = addRow(index, x, y, row.rank, own);
    const Rgb color = ranking::textColor(own);
    shown.setText("2", row.first, color);
    shown.setText("3", row.second, color);
    shown.setText("4", std::to_string(row.figure), color);
    return shown;
}

// The prefix comes from the boards' texts here, so it can be missing like the unranked words;
// either gap leaves the line unwritten. The result of `showPlaces` is not needed, as no value line
// follows.
void LBPetCard::ShowRank(const std::vector<int32_t>& ownPlaces) {
    if (const auto prefix = ranking::boardText(kYourCards))
        showPlaces(*prefix, ownPlaces);
}

} // namespace quivane
