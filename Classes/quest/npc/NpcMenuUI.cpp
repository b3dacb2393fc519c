#include "Classes/quest/npc/NpcMenuUI.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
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

constexpr TextId kNoStatueValueOfType2{TextFile::Menu, 72};
constexpr int kNoStatueValue = 56;
constexpr int kStatueNote = 57;
constexpr uint8_t kStatueType2 = 2;
/// What an empty panel shows for a statue NPC.
constexpr char kEmptyStatueWords[] = "11111";

constexpr engine::Point kTeleportSignCorner{-5, 0};

constexpr char kRowButton[] = "b1";
constexpr char kMissionButton[] = "task";
constexpr char kTopicButton[] = "questiontopic";

/// What a row's button is named: the guide finds a function's row by its name, a mission's or a topic's by
/// the kind and the tag.
std::string buttonNameOf(const NpcMenuRow& entry) {
    switch (entry.kind) {
    case NpcMenuRow::Kind::Mission:
        return kMissionButton;
    case NpcMenuRow::Kind::Topic:
        return kTopicButton;
    case NpcMenuRow::Kind::Function:
        break;
    }
    return entry.name;
}

bool isFunction(const NpcMenuRow& entry) {
    return entry.kind == NpcMenuRow::Kind::Function;
}

} // namespace

NpcMenuUI* NpcMenuUI::getNpcMenuUI(Content content, Callback<size_t> onRow, Callback<> onClose) {
    const engine::Ref<NpcMenuUI> panel = engine::makeRef<NpcMenuUI>();
    const bool full = !content.rows.empty() || content.topicList;
    const bool built = full ? panel->init(std::move(content), std::move(onRow), std::move(onClose))
                            : panel->initNull(std::move(content), std::move(onClose));
    if (!built || !panel->initWithSize(engine::Director::instance().getWinSize().width,
                                       engine::Director::instance().getWinSize().height))
        return nullptr;
    panel->retain();
    panel->autorelease();
    return panel.get();
}

bool NpcMenuUI::init(Content content, Callback<size_t> onRow, Callback<> onClose) {
    content_ = std::move(content);
    full_ = true;
    if (!content_.npc || !layout_.open(*this, kFullLayout, Presentation::Modal))
        return false;
    layout_.onTap("close", std::move(onClose));
    showHeading();
    rows_.attach(layout_, kRows, kRowTemplate);
    // The template is the first row, at its own place, and the others follow it down.
    rows_.firstRowIsTemplate();
    if (const Layout::Component* first = layout_.get(kRowTemplate))
        rows_.setSpacing(first->getPosition());
    listenToRows(std::move(onRow));
    showRows();
    return true;
}

bool NpcMenuUI::initNull(Content content, Callback<> onClose) {
    content_ = std::move(content);
    if (!content_.npc || !layout_.open(*this, kEmptyLayout, Presentation::Modal))
        return false;
    layout_.onTap("close", std::move(onClose));
    showHeading();
    return true;
}

void NpcMenuUI::listenToRows(const Callback<size_t>& onRow) {
    // A mission's and a topic's button carry their number among their kind as tag; a function's, its name.
    const auto byTag = [this, onRow](NpcMenuRow::Kind kind) {
        return [this, onRow, kind](Layout::Component& button) {
            const auto& rows = content_.rows;
            const auto row = std::ranges::find_if(rows, [&](const NpcMenuRow& entry) {
                return entry.kind == kind && entry.tag == button.getTag();
            });
            if (row != rows.end())
                onRow(size_t(row - rows.begin()));
        };
    };
    layout_.onTap(kMissionButton, byTag(NpcMenuRow::Kind::Mission));
    layout_.onTap(kTopicButton, byTag(NpcMenuRow::Kind::Topic));
    for (size_t index = 0; index < content_.rows.size(); ++index) {
        if (isFunction(content_.rows[index]))
            layout_.onTap(content_.rows[index].name, [onRow, index] { onRow(index); });
    }
}

void NpcMenuUI::showHeading() {
    const Npc& npc = *content_.npc;
    layout_.setText("npcname", npc.getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc.getActorId());
    // A statue says nothing of its own: its canvas holds the empty words, or on the empty panel its marker.
    const bool statue = npc.getType() != 0;
    const std::string words = !statue ? content_.dialogText : full_ ? std::string() : kEmptyStatueWords;
    showNpcWords(layout_.get("neirong"), words, kDialogueSize);
    if (statue && full_)
        showStatue();
}

void NpcMenuUI::showStatue() {
    layout_.show("xianhua");
    layout_.setNumber("x2", content_.statue.first);
    if (content_.statue.second != 0)
        layout_.setNumber("x4", content_.statue.second);
    else
        layout_.setText("x4", content_.npc->getType() == kStatueType2 ? kNoStatueValueOfType2
                                                                      : npcMenuText(kNoStatueValue));
}

void NpcMenuUI::showRows() {
    const bool statue = content_.npc->getType() != 0;
    const std::string noteOf = statue ? content_.statueFunction : std::string();
    rows_.clear();
    for (const NpcMenuRow& entry : content_.rows) {
        // Every row is a copy of tag 0: a mission's or a topic's place is its button's tag alone.
        const LayoutView row = rows_.addTagged(0);
        if (Layout::Component* button = row.get(kRowButton))
            button->setTag(isFunction(entry) ? 0 : entry.tag);
        row.rename(kRowButton, buttonNameOf(entry));
        if (entry.kind == NpcMenuRow::Kind::Function && !noteOf.empty() && entry.name == noteOf)
            row.setText("b3", entry.name + qv::stringFormat("({0%s})", text(npcMenuText(kStatueNote))),
                        rgb::kWhite);
        else if (isFunction(entry) || entry.kind == NpcMenuRow::Kind::Topic)
            row.setText("b3", entry.name, rgb::kWhite);
        else
            row.setText("b3", entry.name);
        if (entry.kind == NpcMenuRow::Kind::Topic) {
            if (engine::Sprite* picture = uprightSprite(kTopicPicture))
                place(row.get("b2"), picture, align::kLeft);
        } else if (entry.kind == NpcMenuRow::Kind::Function) {
            if (entry.icon == NpcMenuEntry::kTeleportSign)
                Npc::showTran(row.get("b2"), kTeleportSignCorner);
            else
                row.fill("b2", UtilExt::getIcon(entry.icon));
        }
    }
    rows_.finish();
    // A list that fits its pane does not bounce.
    if (qv::UIScrollView* view = rows_.scrollView()) {
        const float paneHeight = layout_.sizeOf(kRows).height;
        const float rowHeight = layout_.sizeOf(kRowTemplate).height;
        if (rowHeight > 0 && size_t(paneHeight / rowHeight) >= content_.rows.size())
            view->setEnableElasticity(false);
    }
}

Layout::Component* NpcMenuUI::getNpcMenuItem(const std::string& name) const {
    Layout::Component* pane = layout_.get(kRows);
    return pane ? pane->findChild(name, true) : nullptr;
}

Layout::Component* NpcMenuUI::rowButton(size_t index) const {
    return index < content_.rows.size() ? rows_.row(index).find(buttonNameOf(content_.rows[index])) : nullptr;
}

} // namespace quivane
