/*
 * Keeps the ranking panel up to date from server messages. init picks one of two panes as the
 * list, and each complete ranking replaces rows_ and is then drawn by showInfo. Row views are
 * found again by tag, so a new ranking reuses the views that are there, adds those it lacks and
 * removes the surplus.
 */
#include "Classes/instance/boss/WorldBossInfoUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/event.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

#include <cmath>

namespace quivane {
namespace {

constexpr TextId kRow{TextFile::UtilExt, 234};

// The pane beside the transformation's button, or the one that takes its place.
constexpr char kPlainPane[] = "test1";
constexpr char kBesideAvatarPane[] = "test2";

} // namespace

_pyInfo _pyInfo::read(NetPackage& package) {
    _pyInfo row;
    row.name = package.popString();
    row.first = package.popU32();
    row.second = package.popU32();
    row.colour = package.popU32();
    return row;
}

WorldBossInfoUI* WorldBossInfoUI::getInstance() {
    return openOrMake([] { return create(); });
}

WorldBossInfoUI* WorldBossInfoUI::create() {
    return engine::create<WorldBossInfoUI>();
}

bool WorldBossInfoUI::init() {
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout))
        return false;
    // The pane is chosen once, here; a later change of the avatar button does not move the list.
    const bool besideAvatar = userData().getShowAvatarButton();
    const char* used = besideAvatar ? kBesideAvatarPane : kPlainPane;
    layout_.hide(besideAvatar ? kPlainPane : kBesideAvatarPane);
    layout_.show(used);
    listView_ = layout_.scrollView(used);
    // showInfo uses listView_ unchecked, so a panel without its list must not come into being.
    if (!listView_)
        return false;
    listView_->setEnableScrollX(false);
    listView_->setEnableScrollY(true);
    replies_.onAnswer(msg::WorldBossNotice, showTitledNotice);
    replies_.onAnswer(msg::WorldBossRanking, {this, &WorldBossInfoUI::onRanking});
    return true;
}

// Body: u32 count, then each row: string name, u32 first number, u32 second number, u32 colour.
void WorldBossInfoUI::onRanking(NetPackage& package) {
    // Read into a local first: a truncated ranking leaves the old rows both held and shown.
    auto ranking = readList<uint32_t>(package, _pyInfo::read);
    if (package.truncated())
        return;
    rows_ = std::move(ranking);
    showInfo();
}

void WorldBossInfoUI::showInfo() {
    const float width = listView_->getContentSize().width;
    float y = 0;
    for (size_t index = 0; index < rows_.size(); ++index) {
        const _pyInfo& row = rows_[index];
        // The arguments go in the order first number, name, second number, which is not the order
        // of the package.
        const std::string line = text(kRow, int64_t(row.first), row.name, int64_t(row.second));
        // Tags run from 100 without a gap, and the removal below stops at the first one missing.
        // If three rows follow five, tags 103 and 104 are removed.
        const int tag = kFirstRowTag + int(index);
        auto* view = dynamic_cast<TextShow*>(listView_->getComponentByTag(tag));
        if (view) {
            view->clearText();
            view->addText(line, row.colour);
        } else {
            view = TextShow::node(int(width));
            view->addText(line, row.colour);
            view->setPosition(0, y);
            view->setTag(tag);
            listView_->addComponent(view);
        }
        // Truncation keeps rows on whole positions: a first row 18.5 high puts the next at 20, not
        // 20.5.
        y = std::trunc(y + view->getContentSize().height + kRowGap);
    }
    // A shorter ranking takes away the views past its end.
    for (int tag = kFirstRowTag + int(rows_.size()); listView_->getComponentByTag(tag); ++tag)
        listView_->removeComponentByTag(tag);
    // Comes last, once all rows have been added or removed, so that the bounds fit the final list.
    listView_->resetBounds();
}

} // namespace quivane
