#include "Classes/instance/board/AwardsArticlesUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

#include <cmath>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "paihangbang/ui_jianglixize.gui.xml";
constexpr char kList[] = "gdk1";
constexpr char kRowTemplate[] = "1";
constexpr char kRules[] = "guizesm1";
constexpr char kMoreRules[] = "guizesm3";
constexpr char kBracket[] = "1";
/// The item cells of a row are "itemshow1", "itemshow2" and so on.
constexpr char kCell[] = "itemshow";
constexpr int kCells = 2;

constexpr TextId kArenaRules{TextFile::Menu, 1110};
constexpr TextId kBattleRules{TextFile::Menu, 1120};
constexpr TextId kHowRewardsCome{TextFile::Menu, 1111};
constexpr TextId kOnePlace{TextFile::Menu, 1108};
constexpr TextId kPlaces{TextFile::Menu, 1109};
constexpr TextId kUpToPlace{TextFile::Menu, 1116};
/// Brackets of kind 1 have texts of their own.
constexpr uint8_t kSecondFamily = 1;
constexpr TextId kOnePlaceOfSecond{TextFile::Menu, 1117};
constexpr TextId kPlacesOfSecond{TextFile::Menu, 1118};

std::string bracketText(const AwardsArticlesItem& bracket) {
    const bool second = bracket.kind == kSecondFamily;
    if (bracket.firstRank == bracket.lastRank)
        return text(second ? kOnePlaceOfSecond : kOnePlace, bracket.firstRank);
    if (bracket.firstRank == 0)
        return text(kUpToPlace, bracket.lastRank);
    return text(second ? kPlacesOfSecond : kPlaces, bracket.firstRank, bracket.lastRank);
}

/// Rich text as wide as the label, in the label, with no outline.
void showRules(const Layout& layout, const char* label, const std::string& markup) {
    const auto* component = layout.get(label);
    if (!component)
        return;
    TextShow* view = TextShow::node(int(component->getWidth()), 0, qv::COLOR_BLACK);
    view->addText(markup, qv::TextAnchor::Left);
    layout.fill(label, view);
}

} // namespace

AwardsArticlesUI* AwardsArticlesUI::node(int kind) {
    return engine::create<AwardsArticlesUI>(kind);
}

bool AwardsArticlesUI::init(int kind) {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    kind_ = kind;
    layout_.onTap("b3", [this] { setClosedEvent(); });
    rows_.attach(layout_, kList, kRowTemplate);
    // The template is the first bracket's row; the copies are tagged from 2, after it.
    rows_.firstRowIsTemplate();
    rows_.tagFrom(1);
    for (const std::string& cell : numbered(kCell, 1, kCells))
        layout_.onTap(cell, {this, &AwardsArticlesUI::openItem});
    replies_.onSuccess(msg::AwardsArticlesReply, {this, &AwardsArticlesUI::onBrackets},
                       {this, &AwardsArticlesUI::onRefused});
    showNetWait();
    SendHandler::awardsArticles(kind == kArena ? 1 : 0);
    setVisible(false);
    return true;
}

void AwardsArticlesUI::setClosedEvent() {
    setClosed();
}

void AwardsArticlesUI::onBrackets(NetPackage& package) {
    auto reply = std::make_unique<AwardsArticlesResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    reply_ = std::move(reply);
    setVisible(true);
    createUI();
}

void AwardsArticlesUI::onRefused(NetPackage& package) {
    showRefusal(package);
    setClosedEvent();
}

void AwardsArticlesUI::createUI() {
    showRules(layout_, kRules, "<a>" + text(kind_ == kArena ? kArenaRules : kBattleRules) + "</a>");
    showRules(layout_, kMoreRules, text(kHowRewardsCome));
    // The rows start where the template lies, on a whole point.
    engine::Point origin;
    if (const auto* shape = layout_.get(kRowTemplate)) {
        origin = {std::trunc(shape->getPositionX()), std::trunc(shape->getPositionY())};
        rows_.setSpacing(origin);
    }
    rows_.show(reply_->bands,
               [this](LayoutView row, const AwardsArticlesItem& bracket) { fillBracket(row, bracket); });
    // Without brackets the template still shows, with what its layout gives it.
    layout_.setVisible(kRowTemplate, true);
    // Each row starts on a whole point, under the one before.
    float top = origin.y;
    for (size_t index = 0; index < rows_.size(); ++index) {
        engine::Node* row = rows_.row(index).root();
        row->setPosition(origin.x, top);
        top = std::trunc(top + row->getContentSize().height);
    }
    if (qv::UIScrollView* list = rows_.scrollView())
        list->resetBounds();
}

void AwardsArticlesUI::fillBracket(LayoutView row, const AwardsArticlesItem& bracket) const {
    row.setText(kBracket, bracketText(bracket), rgb::kYellow);
    // A row shows as many rewards as it has cells for. A cell with a reward holds its slot alone; one without
    // keeps what its layout gives it, loses the slot of an earlier list, and opens nothing.
    for (int number = 1; Layout::Component* cell = row.find(numbered(kCell, number)); ++number) {
        if (size_t(number) > bracket.rewards.size()) {
            row.clear(numbered(kCell, number));
            cell->setTag(0);
            continue;
        }
        const AwardsArticlesEntry& reward = bracket.rewards[size_t(number - 1)];
        cell->removeAllChildren();
        cell->setTag(int(reward.templateId));
        showRewardSlot(row, numbered(kCell, number), reward);
    }
}

void AwardsArticlesUI::openItem(Layout::Component& cell) {
    if (cell.getTag() != 0)
        openScreenAbove(*this, ItemDetail::vipNode(uint32_t(cell.getTag())));
}

} // namespace quivane
