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

constexpr char kPane[] = "nrk";
constexpr char kTemplate[] = "11";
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
    layout_.hide(kTemplate);
    rows_.attach(layout_, kPane, kTemplate);
    // The log scrolls up and down only, whatever the layout gives its pane.
    if (qv::UIScrollView* view = layout_.scrollView(kPane))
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
    qv::UIScrollView* view = layout_.scrollView(kPane);
    const float height = layout_.sizeOf(kTemplate).height;
    // The rows already built stand for the entries before them, which never change.
    for (size_t index = rows_.size(); index < entries_.size(); ++index) {
        if (Layout::Component* row =
                createLogItem(kFirstRowTag + int(index), float(index) * height, &entries_[index]))
            rows_.addAt(row, view, row->getPosition());
    }
    rows_.finish();
}

Layout::Component* LegionLog::createLogItem(int tag, float y, LegionLogInfo* entry) {
    Layout::Component* row = entry ? rows_.copyNext(tag) : nullptr;
    if (!row)
        return nullptr;
    row->setPosition(0, y);
    row->setTag(tag);
    const LayoutView shown(row);
    shown.setText("left", entry->left);
    if (const Layout::Component* label = shown.get("right")) {
        TextShow* words = TextShow::node(int(label->getWidth()));
        words->addText(colored(rightMarkup(entry->right), rgb::kBlack), qv::TextAnchor::Left);
        shown.fillCentered("right", words);
    }
    return row;
}

} // namespace quivane
