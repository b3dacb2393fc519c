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
/// The field tells of a deletion before it happens, so the count waits for the next frame.
constexpr char kRecount[] = "recount";

uint16_t extent(float whole, float inset) {
    return uint16_t(std::max(whole - inset, 1.0f));
}

} // namespace

CountedText::~CountedText() {
    if (field_) {
        field_->unschedule(kRecount);
        field_->listener = nullptr;
    }
}

void CountedText::attach(qv::UICompoment* host, const Style& style) {
    limit_ = style.limit;
    if (!host)
        return;
    const engine::Size size{float(host->getWidth()), float(host->getHeigh())};
    auto* view = engine::create<qv::UIScrollView>(extent(size.width, style.inset.width),
                                                  extent(size.height, style.inset.height));
    view->setPosition(style.inset.width / 2, style.inset.height / 2);
    host->addChild(view);
    field_ =
        ComboxTextInputArea::node(extent(size.width, style.inset.width + style.fieldInset.width),
                                  extent(size.height, style.inset.height + style.fieldInset.height), view);
    field_->setPosition(style.fieldAt);
    field_->setStyle(qv::Color::fromARGB(0xFF000000 | style.color), kGameFont, style.fontSize,
                     qv::TextAnchor::Left);
    field_->setTextSize(style.limit);
    field_->listener = this;
    setEditable(editable_);
    showCount();
}

void CountedText::attachCount(qv::UICompoment* host, qv::TextAnchor anchor, engine::Point at, float width) {
    if (!host)
        return;
    countAnchor_ = anchor;
    count_ = TextShow::node(width > 0 ? int(width) : host->getWidth(), kCountBorder, qv::COLOR_BLACK);
    count_->setAnchorPoint({0, 0});
    count_->setPosition(at);
    host->addChild(count_.get(), 2);
    showCount();
}

void CountedText::setText(std::string_view text) {
    if (field_)
        field_->setString(text);
    showCount();
}

std::string CountedText::text() const {
    return field_ ? field_->getString() : std::string();
}

int CountedText::length() const {
    return field_ ? field_->getTextSize() : 0;
}

void CountedText::setEditable(bool editable) {
    editable_ = editable;
    if (field_)
        field_->setEnable(editable);
}

void CountedText::textChange() {
    showCount();
    if (field_)
        field_->scheduleOnce(kRecount, 0, [this](float) {
            showCount();
            onChange_();
        });
    onChange_();
}

void CountedText::doDeleteBackward() {
    showCount();
}

void CountedText::showCount() {
    if (!count_)
        return;
    count_->clearText();
    count_->addText(
        qv::stringFormat("<f color=\"{0%s}\">{1%d}{2%s}{3%d}</f>", "FFFFFFFF", length(), "/", limit_),
        countAnchor_);
}

} // namespace quivane
