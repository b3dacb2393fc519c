#include "Classes/quest/npc/NpcMenuUI.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/quest/npc/NpcFigure.h"
#include "Classes/quest/npc/NpcMenuEntries.h"
#include "Classes/unit/Npc.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kFullLayout[] = "shangdian/ui_npc.gui.xml";
constexpr char kEmptyLayout[] = "shangdian/ui_npc1.gui.xml";
constexpr char kRows[] = "gongneng";
constexpr char kRowTemplate[] = "1";
constexpr char kTopicPicture[] = "ui_edit/res/big_picture/npc2.png";

constexpr TextId kNoStatueValueOfType2{TextFile::Menu, 72};
constexpr int kNoStatueValue = 56;
constexpr int kStatueNote = 57;
constexpr uint8_t kStatueType2 = 2;
/// What an empty panel shows for a statue NPC.
constexpr char kEmptyStatueWords[] = "11111";

constexpr engine::Point kTeleportSignCorner{-5, 0};

const char* buttonNameOf(NpcMenuRow::Kind kind) {
    switch (kind) {
    case NpcMenuRow::Kind::Mission:
        return "task";
    case NpcMenuRow::Kind::Topic:
        return "questiontopic";
    case NpcMenuRow::Kind::Function:
        break;
    }
    return "";
}

} // namespace

NpcMenuUI* NpcMenuUI::getNpcMenuUI(Content content, Callback<size_t> onRow, Callback<> onClose) {
    return engine::create<NpcMenuUI>(std::move(content), std::move(onRow), std::move(onClose));
}

bool NpcMenuUI::init(Content content, Callback<size_t> onRow, Callback<> onClose) {
    content_ = std::move(content);
    const bool full = !content_.rows.empty();
    if (!content_.npc || !layout_.open(*this, full ? kFullLayout : kEmptyLayout, Presentation::Modal))
        return false;
    layout_.onTap("close", std::move(onClose));
    showHeading();
    if (full) {
        rows_.attach(layout_, kRows, kRowTemplate);
        rows_.onTap("b1", std::move(onRow));
        showRows();
    }
    return true;
}

void NpcMenuUI::showHeading() {
    const Npc& npc = *content_.npc;
    layout_.setText("npcname", npc.getNpcName());
    if (layout_.has("npc"))
        NpcFigure::addTo(layout_.get("npc"), npc.getActorId());
    if (npc.getType() == 0)
        layout_.setMarkup("neirong", escapeMarkup(content_.dialogText), rgb::kBlack);
    else if (content_.rows.empty())
        layout_.setMarkup("neirong", kEmptyStatueWords, rgb::kBlack);
    else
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
    rows_.show(content_.rows, [&noteOf](LayoutView row, const NpcMenuRow& entry) {
        if (entry.kind == NpcMenuRow::Kind::Function && !noteOf.empty() && entry.name == noteOf)
            row.setText("b3", entry.name + qv::stringFormat("({0%s})", text(npcMenuText(kStatueNote))),
                        rgb::kWhite);
        else
            row.setText("b3", entry.name, rgb::kWhite);
        if (entry.kind == NpcMenuRow::Kind::Topic) {
            if (engine::Sprite* picture = uprightSprite(kTopicPicture))
                place(row.get("b2"), picture, align::kLeft);
        } else if (entry.kind == NpcMenuRow::Kind::Function) {
            if (entry.icon == NpcMenuEntry::kTeleportSign)
                Npc::showTran(row.get("b2"), kTeleportSignCorner);
            else
                row.fill("b2", UtilExt::getIcon(entry.icon));
        }
    });
    // A list that fits its pane does not bounce.
    if (qv::UIScrollView* view = rows_.scrollView()) {
        const float paneHeight = layout_.sizeOf(kRows).height;
        const float rowHeight = layout_.sizeOf(kRowTemplate).height;
        if (rowHeight > 0 && size_t(paneHeight / rowHeight) >= content_.rows.size())
            view->setEnableElasticity(false);
    }
}

Layout::Component* NpcMenuUI::getNpcMenuItem(const std::string& name) const {
    for (size_t index = 0; index < content_.rows.size(); ++index) {
        const NpcMenuRow& entry = content_.rows[index];
        const std::string shownAs =
            entry.kind == NpcMenuRow::Kind::Function ? entry.name : buttonNameOf(entry.kind);
        if (shownAs == name)
            return rows_.row(index).find("b1");
    }
    return nullptr;
}

} // namespace quivane
