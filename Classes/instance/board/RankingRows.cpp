/*
 * Builds the rows of a ranking and the line that tells the player's own rank. A row is added to
 * the list first, and then its place column gets a medal for the first three places or a number
 * for the others. One row can be marked as the player's own; the own-rank line keeps a pointer to
 * the rows and, when tapped, has them scroll to that mark. Both classes need `attach` before they
 * can show anything, and a line that is shown again drops its earlier words and canvas first.
 */
#include "Classes/instance/board/RankingRows.h"

#include "Classes/app/screen/Upright.h"
#include "engine/base/Create.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <cmath>

namespace quivane {
namespace {

// The name of the place column within a row. A row without it gets no medal.
constexpr char kPlace[] = "1";

constexpr char kMedalAtlas[] = "atlas_game/output/game1.xml";
constexpr char kMedalGroup[] = "youjian";
constexpr auto kMedalStyle = qv::UILayerStyle{10};
constexpr uint16_t kMedalBorder = 8;
constexpr uint16_t kMedalSize = 32;
/// The medals' frames follow the place from here.
constexpr int kFrameBeforeFirstMedal = 19;
constexpr int64_t kMedalPlaces = 3;

constexpr char kTexts[] = "legion.ini";
constexpr char kTextSection[] = "LeaderBoard";

/// How far below the middle of the place column a medal beside it stands.
constexpr float kMedalDrop = 7;

/// Of the own-rank line's children: the canvas that takes the tap, under the words.
constexpr int kLinkZ = 1;
constexpr int kWordsZ = 2;

} // namespace

namespace ranking {

ui::UIComponent* medal(int frame) {
    ui::UIComponent* icon = ui::UIComponent::create(kMedalSize, kMedalSize);
    // Frame 0 and a frame that cannot be loaded both end with the empty component, so the caller
    // gets an icon to place either way.
    if (frame == 0)
        return icon;
    engine::Size size;
    auto background = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        kMedalAtlas, kMedalGroup, frame, kMedalStyle, kMedalBorder, &size);
    if (!background)
        return icon;
    // The size is read before the next line moves the background away.
    const engine::Size prefer = background->getPreferSize();
    icon->setLayerRect(std::move(background));
    icon->setPosition(0, 1);
    icon->setSize(uint16_t(prefer.width), uint16_t(prefer.height));
    return icon;
}

int medalFrame(int64_t place) {
    // Place 1 gives frame 20 and place 3 gives 22, while 0, 4 or a negative place gives 0. The
    // range is tested on the 64-bit value, so the narrowing to `int` cannot cut anything off.
    return place >= 1 && place <= kMedalPlaces ? int(place) + kFrameBeforeFirstMedal : 0;
}

void addMedal(const LayoutView& row, int frame, MedalSpot spot) {
    addMedal(row, medal(frame), spot);
}

void addMedal(const LayoutView& row, ui::UIComponent* icon, MedalSpot spot) {
    engine::Node* column = row.get(kPlace);
    if (!icon || !column || !row.root())
        return;
    if (spot == MedalSpot::InThePlace)
        return quivane::place(column, icon);
    // The icon goes on the row, not in the column, with its corner at the column's right edge. For
    // a 40 x 30 column and a medal 32 high that is (40, (30 - 32) / 2 + 7) = (40, 6).
    const engine::Size room = column->getContentSize();
    icon->setAnchorPoint({0, 0});
    icon->setPosition(room.width, (room.height - icon->getContentSize().height) / 2 + kMedalDrop);
    row.root()->addChild(icon);
}

std::optional<std::string> boardText(const std::string& key) {
    qv::IniSimpleToolA texts;
    // The file is loaded anew on each call, and a negative result counts as a failure.
    if (texts.LoadFile(kTexts) < 0)
        return std::nullopt;
    return texts.GetString(kTextSection, key, "");
}

} // namespace ranking

void RankingRows::attach(Layout& layout, const std::string& pane, const std::string& templateName,
                         const std::string& copyName) {
    rows_.attach(layout, pane, templateName);
    if (!copyName.empty())
        rows_.copyOf(copyName);
    // A mark from an earlier pane must not outlive the change, or the own-rank line would scroll
    // to a row of the old list.
    ownRow_.reset();
    qv::UIScrollView* view = rows_.scrollView();
    if (view && !keepDirections_)
        view->setEnableScrollX(false);
    // The rows start where the template stands, each one template height below the one before.
    if (const auto* shape = layout.get(templateName))
        rows_.setSpacing({std::trunc(shape->getPositionX()), std::trunc(shape->getPositionY())});
}

void RankingRows::clear() {
    rows_.clear();
    ownRow_.reset();
}

LayoutView RankingRows::add(int64_t place, bool own) {
    LayoutView row = rows_.add();
    showPlace(row, place, own);
    return row;
}

LayoutView RankingRows::addAt(int64_t place, bool own, int tag, engine::Point at) {
    LayoutView row = rows_.addAt(rows_.copyNext(tag), rows_.scrollView(), at);
    showPlace(row, place, own);
    return row;
}

void RankingRows::showPlace(const LayoutView& row, int64_t place, bool own) {
    if (!row.root())
        return;
    // Place 2 adds the medal of frame 21 and leaves the column's words alone; place 7 writes "7".
    // The colour below is set in both cases.
    if (const int frame = ranking::medalFrame(place))
        ranking::addMedal(row, makeMedal_(frame), medalSpot_);
    else
        row.setText(kPlace, std::to_string(place));
    if (own || colourOthers_)
        row.setColor(kPlace, own ? ranking::kOwnColor : ranking::kPlaceColor);
}

void RankingRows::markOwnRow() {
    // The mark goes to the row added last, so this must be called before the next one is added.
    // `build` does so once the count of rows equals the own rank: with rank 2 and places 1, 2, 2,
    // both rows of place 2 are coloured, but only the second row is marked. Without the size test,
    // `size() - 1` would wrap round on an empty list.
    if (size() > 0)
        ownRow_ = row(size() - 1).root();
}

bool RankingRows::lookAtOwnRow() const {
    qv::UIScrollView* view = scrollView();
    if (!view || !ownRow_)
        return false;
    view->lookAt(ownRow_.get(), qv::ScrollAxis::Vertical);
    return true;
}

void OwnRankLine::attach(Layout& layout, const std::string& label, const std::string& link, Look look) {
    layout_ = &layout;
    label_ = label;
    link_ = link;
    look_ = look;
    // The tap is bound to the name and to this object, so the line must stay at its address while
    // the layout can call it. `show` gives the name to its canvas only for a ranked player.
    layout.onTap(link, {this, &OwnRankLine::lookAtOwnRow});
}

void OwnRankLine::show(const RankingRows& rows, const std::string& prefix, int64_t rank,
                       const std::string& notRanked) {
    // A prefix "Rank " with rank 7 shows "Rank 7"; rank 0 or below shows the prefix with
    // `notRanked`.
    if (rank >= 1)
        return show(rows, prefix + std::to_string(rank), true);
    show(rows, prefix + notRanked, false);
}

void OwnRankLine::show(const RankingRows& rows, const std::string& words, bool ranked) {
    if (!layout_)
        return;
    // This has to come before `rows_` and `ranked_` are set, since it resets both. If the label is
    // then missing, the line stays empty and a tap does nothing.
    clear();
    Layout::Component* line = layout_->get(label_);
    if (!line)
        return;
    // Only the address is kept, so the rows must live until the next `show` or `clear`.
    rows_ = &rows;
    ranked_ = ranked;
    line->setEnableChildren(true);
    if (look_.emptiesLabel)
        removeEveryChild(*line);
    const engine::Size room = line->getContentSize();
    auto* area = engine::create<ui::UEPCanvas>();
    area->setContentSize({2 * room.width, room.height});
    area->setMySurface(layout_->surface());
    area->setTag(look_.linkTag);
    // Unranked, it has no name of its own and takes no touch.
    if (ranked) {
        area->changeName(link_);
        area->setEnable(true);
    }
    line->addChild(area, kLinkZ);
    linkArea_ = area;

    const Rgb color = ranked ? rgb::kGreen : rgb::kWhite;
    // The underline runs under the text as it is when it is set, and marks a line that can be tapped.
    const bool underlineFirst = !ranked && look_.unrankedUnderline == Look::Unranked::BeforeTheWords;
    // A raised line is placed by its height while it is still empty, before its words.
    const bool emptyFirst = underlineFirst || look_.wordsRaised;
    // The label starts empty when its height or its underline has to be taken without the words;
    // they are then set further down.
    engine::LabelTTF* shown = uprightLabel(emptyFirst ? "" : words, look_.fontSize, color, look_.font);
    // A height of 24 at this point gives a lift of 12, and the words are placed at -12 from the
    // label's middle.
    const float lift = look_.wordsRaised ? shown->getContentSize().height / 2 : 0;
    place(line, shown, align::kLeft, {0, -lift});
    shown->setZOrder(kWordsZ);
    if (underlineFirst)
        shown->setUnderLine(engine::Color3::fromRgb(color));
    if (emptyFirst)
        shown->setString(words);
    // Excludes the earlier underline, so it is set at most once; a ranked line gets it here, after
    // its words.
    if (!underlineFirst && (ranked || look_.unrankedUnderline == Look::Unranked::UnderTheWords))
        shown->setUnderLine(engine::Color3::fromRgb(color));
    words_ = shown;
}

void OwnRankLine::clear() {
    if (!layout_)
        return;
    ranked_ = false;
    rows_ = nullptr;
    // The member is emptied first, while the returned reference keeps the canvas alive until it
    // has left its parent.
    if (linkArea_)
        std::exchange(linkArea_, nullptr)->removeFromParent();
    words_.reset();
    layout_->clear(label_);
}

void OwnRankLine::lookAtOwnRow() const {
    // After `clear` both are unset, so a late tap has no effect.
    if (ranked_ && rows_)
        rows_->lookAtOwnRow();
}

} // namespace quivane
