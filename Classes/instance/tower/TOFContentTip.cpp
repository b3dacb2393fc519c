#include "Classes/instance/tower/TOFContentTip.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/instance/tower/MarkupLines.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kClosingLine{TextFile::Warning, 521};
constexpr int kSoulStoneNews = 1;
constexpr int kFontSize = 20;
constexpr char kFont[] = "fonts/123.ttf";

} // namespace

TOFContentTip* TOFContentTip::node() {
    return engine::create<TOFContentTip>();
}

TOFContentTip::TOFContentTip() : targetPage_(kTOFConstellations) {
    layout_.onTap("b1", {this, &TOFContentTip::jump});
}

TOFContentTip::~TOFContentTip() {
    // Showing the news uses it up, so that a tip shows no line twice; a tip that could not show it leaves it.
    if (shown_)
        userData().tofContents.clear();
}

bool TOFContentTip::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    shown_ = true;
    const auto& news = userData().tofContents;
    MarkupLines lines(layout_.get("2"));
    // Each line's font is set once its words are in: it holds for what the line would take after them, so
    // the words keep the view's own.
    const auto add = [&lines](const std::string& markup) {
        if (TextShow* line = lines.add(markup))
            line->setFont(kFontSize, kFont);
    };
    for (const _TOFContentItem& item : news) {
        if (item.kind == kSoulStoneNews)
            targetPage_ = kTOFSoulStones;
        add(item.text);
    }
    add(qv::stringFormat(text(kClosingLine)));
    return true;
}

void TOFContentTip::jump() {
    // The tip stays; the frame closes it when the frame goes.
    openScreen(TOFMenuUI::node(targetPage_));
}

} // namespace quivane
