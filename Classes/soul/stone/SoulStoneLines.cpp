/*
 * Drawing and navigation helpers that keep no state of their own: they work on the layout view and
 * the records passed in. Text that is built as nodes first empties its holder, so a line or bar
 * can be redrawn any number of times without nodes piling up.
 */
#include "Classes/soul/stone/SoulStoneLines.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/soul/stone/SoulStoneEnhanceData.h"
#include "Classes/soul/stone/SoulStoneRecords.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

namespace quivane {
namespace {

constexpr float kFontSize = 18;
constexpr char kNameFont[] = "Thonburi";
constexpr char kPlusFont[] = "fonts/123.ttf";
constexpr Rgb kPlusColor = 0x63FF02;
constexpr float kNameInset = 10;
constexpr float kValueInset = 2;

} // namespace

// The soul menu may exist without a stack yet, so both are tested before falling back to the main
// one.
MenuManage* soulScreenStack() {
    if (const SoulMenu* frame = SoulMenu::getInstance())
        if (MenuManage* stack = frame->getControllerMenuManage())
            return stack;
    return mainScreenStack();
}

void openOnSoulScreenStack(MenuController* screen) {
    if (MenuManage* stack = soulScreenStack())
        stack->setMenuController(screen);
}

std::array<engine::Node*, 3> drawSoulStoneLine(const LayoutView& view, const SoulStoneAttr& attr,
                                               const SoulStoneLineNames& names) {
    for (const std::string* label : {&names.name, &names.plus, &names.value})
        view.empty(*label);
    view.setVisible(names.canvas, attr.lockState != SoulStoneAttr::kClosed);

    // The mask drops the top byte, as this label takes a plain RGB colour: 0xFF63FF02 becomes
    // 0x63FF02.
    engine::Node* name = uprightLabel(attr.name, kFontSize, attr.nameColor & 0xFFFFFF, kNameFont);
    engine::Node* value = outlinedLabel(attr.valueText, kFontSize, attr.valueColor(), kNameFont);
    engine::Node* plus = uprightLabel("+", kFontSize, kPlusColor, kPlusFont);
    place(view.get(names.name), name, align::kLeft, {kNameInset, 0});
    place(view.get(names.value), value, align::kLeft, {kValueInset, 0});
    place(view.get(names.plus), plus, align::kRight);
    return {name, plus, value};
}

void showAttrName(const LayoutView& view, const std::string& label, const std::string& name, uint32_t argb) {
    view.setText(label, name);
    // The text is set on whatever component bears the name, but the colour only on a UELabel.
    if (auto* shown = view.get<qv_uiedit::UELabel>(label))
        shown->setTextColor(qv::Color::fromARGB(argb));
}

// The full width comes from the caller because this call overwrites the bar's own. With a full
// width of 200, progress 2500 gives 200 * 2500 / 10000 = 50; scaling from the current width would
// shrink the bar at each redraw. The words and the bar are handled apart, so a layout that lacks
// one still gets the other.
void showEnhanceBar(const LayoutView& view, const std::string& label, const std::string& bar,
                    const std::string& markup, uint32_t progress, float fullWidth, int outline) {
    if (Layout::Component* holder = view.get(label)) {
        auto* words = TextShow::node(int(holder->getWidth()), 0, qv::COLOR_BLACK);
        if (outline > 0)
            words->setBorder(outline, qv::COLOR_BLACK);
        words->addText(markup, qv::TextAnchor::Center);
        view.empty(label);
        view.fill(label, words);
    }
    if (Layout::Component* filled = view.get(bar))
        filled->setContentSize({fullWidth * float(progress) / float(SSoulStoneEnhanceAttr::kFullProgress),
                                filled->getContentSize().height});
}

} // namespace quivane
