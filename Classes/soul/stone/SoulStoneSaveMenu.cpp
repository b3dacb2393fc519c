#include "Classes/soul/stone/SoulStoneSaveMenu.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/soul/stone/SoulStoneLines.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/soul/stone/SoulStoneRecords.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kRefreshedLines{TextFile::Menu, 998};

enum Mode { kCurrent = 0, kRefreshed = 1 };

/// "tx21" is the name of line 2's current value, "tx22" that of its refreshed one.
std::string ofLine(const char* prefix, int line, int mode) {
    return numbered(prefix, line) + std::to_string(mode + 1);
}

} // namespace

SoulStoneSaveMenu* SoulStoneSaveMenu::node(const SoulStoneDetailResponse* detail) {
    if (!detail)
        return nullptr;
    auto* popUp = engine::create<SoulStoneSaveMenu>();
    // Without its layout the question would be an empty screen over the detail, with nothing to answer it by.
    if (popUp && !popUp->initWith(detail->detail))
        return nullptr;
    return popUp;
}

SoulStoneSaveMenu::SoulStoneSaveMenu() {
    layout_.onTap("b1", {this, &SoulStoneSaveMenu::save});
    layout_.onTap("b2", {this, &SoulStoneSaveMenu::setClosedEvent});
    // The question is put away by its two answers alone.
    layout_.onTap("close", [] {});
}

bool SoulStoneSaveMenu::initWith(const SoulStoneDetail& detail) {
    // Modal: the stone's detail beneath would otherwise take the touches beside the question, and a refresh
    // there would replace the values that it asks to keep.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (int line = 1; line <= SoulStoneAttr::kLines; ++line)
        layout_.hide(ofLine("sxszk", line, kCurrent), ofLine("sxszk", line, kRefreshed));
    for (const SoulStoneAttr& attr : detail.attrs)
        updateOneAttr(attr, kCurrent);
    for (const SoulStoneAttr& attr : detail.unsavedAttrs)
        updateOneAttr(attr, kRefreshed);
    refreshedLines_ = int(detail.unsavedAttrs.size());
    layout_.setText("3", text(kRefreshedLines, refreshedLines_));
    return true;
}

void SoulStoneSaveMenu::updateOneAttr(const SoulStoneAttr& attr, int mode) {
    if (!attr.hasLine())
        return;
    const int line = attr.slot;
    drawSoulStoneLine(layout_, attr,
                      {ofLine("sxszk", line, mode), ofLine("tx", line, mode), ofLine("jh", line, mode),
                       ofLine("sz", line, mode)});
}

void SoulStoneSaveMenu::save() {
    showNetWait();
    SendHandler::reqConfirmAttr(SoulStoneMenu::getCurSelectIndex());
    setClosedEvent();
}

} // namespace quivane
