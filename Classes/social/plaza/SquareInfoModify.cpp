/*
 * Collects a name and three choices for the plaza profile and sends them once all are present. The
 * attributes() table ties each button to a menu command and to a list of option texts in
 * SquareCacheData. A tap calls createMenuList(), the menu answers through itemAction() with the
 * command and the option's index, and saveData() checks the members filled that way, together with
 * the name that detachWithIME() stores. onSaved() records the returned plaza id and closes the
 * screen.
 */
#include "Classes/social/plaza/SquareInfoModify.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

#include <array>

namespace quivane {
namespace {

constexpr TextId kNameLength{TextFile::Square, 5};
constexpr TextId kNoName{TextFile::Square, 6};
constexpr TextId kNoSex{TextFile::Square, 7};
constexpr TextId kNoAge{TextFile::Square, 8};
constexpr TextId kNoRegion{TextFile::Square, 9};
constexpr TextId kSaved{TextFile::Square, 10};

constexpr char kLayout[] = "guangchang/ui_gc_xiugaiziliao.gui.xml";
constexpr char kName[] = "ip1";
constexpr char kNameHint[] = "xs1";
constexpr uint16_t kMaxNameCharacters = 30;

struct Attribute {
    const char* button;
    const char* command;
    std::vector<std::string> SquareCacheData::*options;
};

} // namespace

SquareInfoModify* SquareInfoModify::create() {
    return engine::create<SquareInfoModify>();
}

// By kind, from 1.
static const std::array<Attribute, 3>& attributes() {
    // The order must match both the kinds 1 to 3 and the array of targets in itemAction(). The
    // member pointers name a list and not its content, so options that reach the cache later are
    // found as well.
    static const std::array<Attribute, 3> table{{
        {"sx2", "searchConditionSex", &SquareCacheData::sexData},
        {"sx1", "searchConditionAge", &SquareCacheData::ageData},
        {"sx3", "searchConditionRegion", &SquareCacheData::regionData},
    }};
    return table;
}

bool SquareInfoModify::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    if (auto* input = layout_.get<qv_uiedit::UETextInput>(kName)) {
        field_ = input->getTextField();
        field_->setTag(1);
        field_->setMaxCharCount(kMaxNameCharacters);
        field_->addIMEListener(this);
    }
    for (uint8_t kind = 1; kind <= attributes().size(); ++kind)
        layout_.onTap(attributes()[kind - 1].button, [this, kind] { createMenuList(kind); });
    layout_.onTap("b3", {this, &SquareInfoModify::saveData});
    replies_.onSuccess(msg::SquareDataModifyRqReply, {this, &SquareInfoModify::onSaved});
    // This screen has no handler for the reply; SquareMainUI registers one and stores the lists.
    // createMenuList() reads the cache at each tap, so it finds them once they are there.
    if (!SquareCacheData::getInstance()->dataCached()) {
        SendHandler::squareCacheDataRq();
        showNetWait();
    }
    return true;
}

void SquareInfoModify::createMenuList(uint8_t kind) {
    if (kind < 1 || kind > attributes().size())
        return;
    const auto& options = SquareCacheData::getInstance()->*attributes()[kind - 1].options;
    FunctionMenu* menu = FunctionMenu::node();
    // The first option stands for no choice and is not offered.
    for (size_t index = 1; index < options.size(); ++index)
        menu->addMenuCustom(FunctionMenu::kCustom, options[index], attributes()[kind - 1].command,
                            uint16_t(index));
    // Passing this as the listener brings the choice back to itemAction().
    if (menu->createMenu(0, this))
        openScreenAbove(*this, menu);
}

void SquareInfoModify::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    uint8_t* chosen[] = {&sex, &age, &region};
    const SquareCacheData& cache = *SquareCacheData::getInstance();
    for (size_t kind = 0; kind < attributes().size(); ++kind) {
        const Attribute& each = attributes()[kind];
        const auto& options = cache.*each.options;
        const intptr_t index = event->data();
        // The commands differ, so at most one entry matches. An event "searchConditionAge" with
        // data 2 passes at position 1, sets age to 2 and writes ageData[2] on the button. Index 0
        // and indexes past the list are ignored.
        if (event->name() != each.command || index <= 0 || size_t(index) >= options.size())
            continue;
        *chosen[kind] = uint8_t(index);
        layout_.setChecked(each.button, false);
        layout_.setText(each.button, options[size_t(index)]);
    }
}

void SquareInfoModify::setFocus(int backFlag) {
    Screen::setFocus(backFlag);
    // A button that a tap has checked is released here even when no option was picked.
    for (const Attribute& each : attributes())
        layout_.setChecked(each.button, false);
}

bool SquareInfoModify::attachWithIME(qv::UICompoment*) {
    layout_.hide(kNameHint);
    return true;
}

bool SquareInfoModify::detachWithIME(qv::UICompoment*) {
    // The member is updated only at this point, when the field gives up input; saveData() reads
    // the member and not the field.
    name = field_ ? field_->getText() : std::string();
    if (name.empty())
        layout_.show(kNameHint);
    return true;
}

void SquareInfoModify::saveData() {
    const SquareCacheData& cache = *SquareCacheData::getInstance();
    if (name.empty())
        return showError(kNoName);
    // Until the configuration is cached the length check is left out and only an empty name is
    // refused.
    if (cache.dataCached() && name.size() < cache.nameLenMin)
        return showError(text(kNameLength, int(cache.nameLenMin), int(cache.nameLenMax)));
    // 0 means not chosen, since the menus offer options from index 1 on. The checks run in order,
    // and the first to fail shows its text and ends the save.
    if (sex == 0)
        return showError(kNoSex);
    if (age == 0)
        return showError(kNoAge);
    if (region == 0)
        return showError(kNoRegion);
    SendHandler::squareDataModifyRq(name, sex, age, region);
    showNetWait();
}

void SquareInfoModify::onSaved(NetPackage& package) {
    const uint32_t id = package.popU32();
    if (package.truncated())
        return;
    // A nonzero id makes isRegistered() true, which opens the own profile tab to the player in
    // SquareMainUI.
    SquareCacheData::getInstance()->setId(id);
    showError(kSaved);
    setClosedEvent();
}

} // namespace quivane
