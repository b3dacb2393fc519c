/*
 * Builds a scrolling text field inside a host component and a separate line that shows its length
 * against the limit. The screen keeps both pointers and calls showTextCount itself when the text
 * changes, by way of recountNextFrame where the change has yet to happen.
 */
#include "Classes/app/screen/CountedText.h"

#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr int kCountBorder = 4;
/// The colour of the count: -1 written in hexadecimal.
constexpr char kWhite[] = "FFFFFFFF";
constexpr char kRecount[] = "recount";

// Never below 1: a host 100 wide with an inset of 120 gives 1, where converting -20 to an unsigned
// type would be undefined.
uint16_t extent(float whole, float inset) {
    return uint16_t(std::max(whole - inset, 1.0f));
}

} // namespace

ComboxTextInputArea* addCountedArea(qv::UICompoment& host, const CountedAreaStyle& style) {
    const engine::Size size{float(host.getWidth()), float(host.getHeigh())};
    auto* view = engine::create<qv::UIScrollView>(extent(size.width, style.inset.width),
                                                  extent(size.height, style.inset.height));
    // Half the inset on each side centres the view: a host 300 wide with an inset of 20 gets a
    // view 280 wide at x 10.
    view->setPosition(style.inset.width / 2, style.inset.height / 2);
    host.addChild(view);
    ComboxTextInputArea* area =
        ComboxTextInputArea::node(extent(size.width, style.inset.width + style.fieldInset.width),
                                  extent(size.height, style.inset.height + style.fieldInset.height), view);
    area->setPosition(style.fieldAt);
    // The style's colour gets a full alpha byte here, which makes the text opaque.
    area->setStyle(qv::Color::fromARGB(0xFF000000 | style.color), kGameFont, style.fontSize,
                   qv::TextAnchor::Left);
    area->setTextSize(style.limit);
    return area;
}

TextShow* addTextCount(qv::UICompoment& host, float width, engine::Point at) {
    TextShow* count = TextShow::node(int(width), kCountBorder, qv::COLOR_BLACK);
    count->setAnchorPoint({0, 0});
    count->setPosition(at);
    host.addChild(count, 2);
    return count;
}

void showTextCount(TextShow* count, int length, int limit, qv::TextAnchor anchor) {
    if (!count)
        return;
    count->clearText();
    // A length of 12 and a limit of 200 read "12/200", and the old text is cleared first so that
    // the counts do not pile up.
    count->addText(qv::stringFormat("<f color=\"{0%s}\">{1%d}{2%s}{3%d}</f>", kWhite, length, "/", limit),
                   anchor);
}

void recountNextFrame(engine::Node& owner, std::function<void()> recount) {
    owner.scheduleOnce(kRecount, 0, [recount = std::move(recount)](float) { recount(); });
}

} // namespace quivane
