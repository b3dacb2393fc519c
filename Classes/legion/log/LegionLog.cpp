#include "Classes/legion/log/LegionLog.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"

#include <iterator>

namespace quivane {
namespace {

/// Entry i's row is tagged this plus i.
constexpr int kFirstRowTag = 100;

} // namespace

LegionLogInfo LegionLogInfo::read(NetPackage& package) {
    LegionLogInfo entry;
    entry.left = package.popString();
    entry.right = package.popString();
    return entry;
}

LegionLog* LegionLog::create() {
    return engine::create<LegionLog>();
}

bool LegionLog::init() {
    // The log stands over the guild frame: where its layout's root takes no touches, a tap beside its rows
    // would switch the frame's tabs beneath it.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.hide("11");
    rows_.attach(layout_, "nrk", "11");
    // The log scrolls up and down only, whatever the layout gives its pane.
    if (qv::UIScrollView* view = layout_.scrollView("nrk"))
        view->setEnableScrollX(false);
    rows_.tagFrom(kFirstRowTag);
    replies_.on(msg::ReqLegionLogReply, {this, &LegionLog::onLog});
    SendHandler::reqLegionLog();
    return true;
}

std::string LegionLog::rightMarkup(const std::string& text) {
    // Escaped, where the markup would take it as it comes: the log names members, and a name that holds
    // markup would restyle its row or break it.
    return qv::stringFormat("<a color=\"{0%s}\" size=\"18\"> {1%s}</a> ", kRightColor, escapeMarkup(text));
}

void LegionLog::onLog(NetPackage& package) {
    // A refusal shows nothing.
    if (!package.succeeded())
        return;
    auto entries = readList<int32_t>(package, LegionLogInfo::read);
    if (package.truncated())
        return;
    // A long log may come in several replies: each adds its entries, and their rows, to those shown.
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()),
                    std::make_move_iterator(entries.end()));
    showLogList();
}

void LegionLog::showLogList() {
    rows_.scrollToTop();
    // The rows already built stand for the entries before them, which never change.
    for (size_t index = rows_.size(); index < entries_.size(); ++index)
        createLogItem(rows_.add(), entries_[index]);
    rows_.finish();
}

void LegionLog::createLogItem(LayoutView row, const LegionLogInfo& entry) {
    row.setText("left", entry.left);
    const Layout::Component* label = row.get("right");
    if (!label)
        return;
    TextShow* view = TextShow::node(int(label->getWidth()));
    view->addText(colored(rightMarkup(entry.right), rgb::kBlack), qv::TextAnchor::Left);
    row.fillCentered("right", view);
}

} // namespace quivane
