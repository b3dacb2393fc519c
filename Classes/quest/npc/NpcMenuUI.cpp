/*
 * Builds the panel of an NPC's menu: a heading with name, figure and words, and under it a
 * scrolling list of rows copied from one template. The factory picks the full layout when there is
 * something to list and the empty one otherwise; both paths open the layout before writing into
 * it. Rows come as missions, then topics, then functions, and a list of button names grows in step
 * with them, so that a row's button can be found again by its index. Taps go through the layout to
 * the handler that the caller gave.
 */
#include "Classes/quest/npc/NpcMenuUI.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenuEntries.h"
#include "Classes/quest/npc/NpcWords.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kFullLayout[] = "shangdian/ui_npc.gui.xml";
constexpr char kEmptyLayout[] = "shangdian/ui_npc1.gui.xml";
constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kTopicPicture[] = "ui_edit/res/big_picture/npc2.png";
constexpr int kDialogueSize = 22;
constexpr Rgb kDialogueColour = 0x00FFFF;

constexpr TextId kNoStatueValueOfType2{TextFile::Menu, 72};
constexpr int kNoStatueValue = 56;
constexpr int kStatueNote = 57;
/// The function whose row a statue notes.
constexpr int kStatueNoted = 50;
constexpr uint8_t kStatueType2 = 2;
/// What an empty panel shows for a statue NPC.
constexpr char kEmptyStatueWords[] = "11111";

constexpr engine::Point kTeleportSignCorner{-5, 0};

// The button's name in the template. Each copy's button is renamed, to one of the two names below
// or to the function's own text.
constexpr char kRowButton[] = "b1";
constexpr char kMissionButton[] = "task";
constexpr char kTopicButton[] = "questiontopic";

} // namespace

NpcMenuUI* NpcMenuUI::getNpcMenuUI(const Npc* npc, const std::string& dialogText,
                                   const std::vector<std::string>& entryNames,
                                   const std::vector<int8_t>& entryIcons, const NpcMissionList* missions,
                                   const std::vector<QuestionTopic>* topics, Layout::TapHandler forwardTo,
                                   const WorShipInfo& statue) {
    const engine::Ref<NpcMenuUI> panel = engine::makeRef<NpcMenuUI>();
    // A mission list counts only if it holds a mission, but a topic list counts as soon as it is
    // given: an empty one still opens the full layout, with no topic rows.
    const bool withRows = !entryNames.empty() || (missions && !missions->missions.empty()) || topics;
    const bool built = withRows ? panel->init(npc, dialogText, entryNames, entryIcons, missions, topics,
                                              std::move(forwardTo), statue)
                                : panel->initNull(npc, dialogText, std::move(forwardTo));
    const engine::Size window = engine::Director::instance().getWinSize();
    if (!built || !panel->initWithSize(window.width, window.height))
        return nullptr;
    // The local reference lets go on return, so this extra hold is the one that the autorelease
    // pool gives up later. Without it the caller would get a panel that is already gone.
    panel->retain();
    panel->autorelease();
    return panel.get();
}

bool NpcMenuUI::init(const Npc* npc, const std::string& dialogText,
                     const std::vector<std::string>& entryNames, const std::vector<int8_t>& entryIcons,
                     const NpcMissionList* missions, const std::vector<QuestionTopic>* topics,
                     Layout::TapHandler forwardTo, const WorShipInfo& statue) {
    if (!open(npc, kFullLayout, std::move(forwardTo)))
        return false;
    showHeading(dialogText, true);
    // Reading `npc` needs no check here, because `open` has already refused a null one.
    if (npc->getType() != 0)
        showStatue(statue);
    rows_.attach(layout_, kRows, kRowTemplate);
    // The template is the first row, at its own place, and the others follow it down.
    rows_.firstRowIsTemplate();
    // The template's own offset in the pane serves as the gap between rows.
    if (const Layout::Component* first = layout_.get(kRowTemplate))
        rows_.setSpacing(first->getPosition());
    showRows(entryNames, entryIcons, missions, topics);
    return true;
}

// Attaches no rows and leaves the button names empty, so `rowButton` gives null for every index on
// such a panel.
bool NpcMenuUI::initNull(const Npc* npc, const std::string& dialogText, Layout::TapHandler forwardTo) {
    if (!open(npc, kEmptyLayout, std::move(forwardTo)))
        return false;
    showHeading(dialogText, false);
    return true;
}

// Both ways of building start here, since the heading reads `npc_` and writes into the layout. A
// null NPC fails before any layout is opened.
bool NpcMenuUI::open(const Npc* npc, const char* file, Layout::TapHandler forwardTo) {
    npc_ = npc;
    if (!npc_ || !layout_.open(*this, file, Presentation::Modal))
        return false;
    layout_.onOtherTap(std::move(forwardTo));
    return true;
}

void NpcMenuUI::showHeading(const std::string& dialogText, bool withRows) {
    layout_.setText("npcname", npc_->getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc_->getActorId());
    // A statue says nothing of its own: its canvas holds the empty words, or on the empty panel its marker.
    const bool statue = npc_->getType() != 0;
    const std::string words = !statue ? dialogText : withRows ? std::string() : kEmptyStatueWords;
    showNpcWords(layout_.get("neirong"), words, kDialogueSize, kDialogueColour);
}

void NpcMenuUI::showStatue(const WorShipInfo& statue) {
    layout_.show("xianhua");
    layout_.setNumber("x2", statue.first);
    // Zero means that there is no number to show, and words take its place: type 2 has its own
    // text in the general menu table, other types use text 56 of the NPC menu's.
    if (statue.second != 0)
        layout_.setNumber("x4", statue.second);
    else
        layout_.setText("x4", npc_->getType() == kStatueType2 ? kNoStatueValueOfType2
                                                              : npcMenuText(kNoStatueValue));
}

// The tag is set while the button can still be found by its template name; the rename comes after.
// Mission rows share one name, as do topic rows, so the tag tells them apart. Function rows all
// have tag 0 and differ by name.
LayoutView NpcMenuUI::addRow(const std::string& button, int32_t tag) {
    // Every row is a copy of tag 0: a mission's or a topic's place is its button's tag alone.
    const LayoutView row = rows_.addTagged(0);
    if (Layout::Component* found = row.get(kRowButton))
        found->setTag(tag);
    row.rename(kRowButton, button);
    buttonNames_.push_back(button);
    return row;
}

// `rowButton` counts through all three groups: with 2 missions and 3 topics, the first function is
// row 5. Starting over clears the rows and their button names together, or the two would no longer
// match.
void NpcMenuUI::showRows(const std::vector<std::string>& entryNames, const std::vector<int8_t>& entryIcons,
                         const NpcMissionList* missions, const std::vector<QuestionTopic>* topics) {
    rows_.clear();
    buttonNames_.clear();
    if (missions) {
        for (size_t index = 0; index < missions->missions.size(); ++index)
            addRow(kMissionButton, int32_t(index)).setText("b3", missions->missions[index].name);
    }
    if (topics) {
        for (size_t index = 0; index < topics->size(); ++index) {
            const LayoutView row = addRow(kTopicButton, int32_t(index));
            row.setText("b3", (*topics)[index].text, rgb::kWhite);
            if (engine::Sprite* picture = uprightSprite(kTopicPicture))
                place(row.get("b2"), picture, align::kLeft);
        }
    }
    const std::string noted = npc_->getType() != 0 ? text(npcMenuText(kStatueNoted)) : std::string();
    for (size_t index = 0; index < entryNames.size(); ++index) {
        const std::string& name = entryNames[index];
        const LayoutView row = addRow(name, 0);
        // Only the texts of the functions arrive here, not their numbers, so the noted row is
        // recognised by comparing its text. For an NPC of type 0 `noted` is empty and no row
        // matches.
        if (!noted.empty() && name == noted)
            row.setText("b3", name + qv::stringFormat("({0%s})", text(npcMenuText(kStatueNote))),
                        rgb::kWhite);
        else
            row.setText("b3", name, rgb::kWhite);
        // The icon list may be shorter than the names; a row beyond its end gets no icon.
        const int8_t icon = index < entryIcons.size() ? entryIcons[index] : NpcMenuEntry::kNoIcon;
        if (icon == NpcMenuEntry::kTeleportSign)
            Npc::showTran(row.get("b2"), kTeleportSignCorner);
        else
            row.fill("b2", UtilExt::getIcon(icon));
    }
    rows_.finish();
    // A list that fits its pane does not bounce.
    if (qv::UIScrollView* view = rows_.scrollView()) {
        // Counts whole rows by the template's height: a pane of 300 with rows of 70 holds 4, so 4
        // rows lie still and a fifth keeps the bounce. The height check also prevents a division
        // by zero.
        const float paneHeight = layout_.sizeOf(kRows).height;
        const float rowHeight = layout_.sizeOf(kRowTemplate).height;
        if (rowHeight > 0 && size_t(paneHeight / rowHeight) >= buttonNames_.size())
            view->setEnableElasticity(false);
    }
}

// Searches by the name given in `addRow`, so a function is found by its displayed text. Gives null
// if the layout has no row pane.
Layout::Component* NpcMenuUI::getNpcMenuItem(const std::string& name) const {
    Layout::Component* pane = layout_.get(kRows);
    return pane ? pane->findChild(name, true) : nullptr;
}

Layout::Component* NpcMenuUI::rowButton(size_t index) const {
    return index < buttonNames_.size() ? rows_.row(index).find(buttonNames_[index]) : nullptr;
}

} // namespace quivane
