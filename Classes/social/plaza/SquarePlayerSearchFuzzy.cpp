/*
 * Lets the player choose sex, age group and region from menus, plus a photo switch, and sends them
 * as one search. The three menus share their code through `kCriteria`, whose rows say which
 * button, command and cache members belong together. A choice comes back through `itemAction` into
 * the `sel` fields, which `startSearch` sends. They reach `SquareCacheData` only when a search
 * succeeds, and the dialog then closes and leaves the cards to the player list.
 */
#include "Classes/social/plaza/SquarePlayerSearchFuzzy.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquarePlayerList.h"

#include <array>

namespace quivane {
namespace {

constexpr char kLayout[] = "guangchang/ui_gc_sousuowanjia.gui.xml";
constexpr char kPhoto[] = "button3";

// One menu criterion. The member pointers reach its option list, getter and setter in the cache,
// so that one loop can serve all three.
struct Criterion {
    const char* button;
    const char* command;
    std::vector<std::string> SquareCacheData::*options;
    uint8_t (SquareCacheData::*saved)() const;
    void (SquareCacheData::*save)(uint8_t);
};

// The order must match the `selections` arrays in `loadSearchConfig` and `itemAction`, which are
// indexed by the same number. Swapping two rows here alone would store an age as a region.
constexpr std::array<Criterion, 3> kCriteria{{
    {"sx1", "searchConditionSex", &SquareCacheData::sexData, &SquareCacheData::getSex,
     &SquareCacheData::setSex},
    {"sx2", "searchConditionAge", &SquareCacheData::ageData, &SquareCacheData::getAge,
     &SquareCacheData::setAge},
    {"sx3", "searchConditionRegion", &SquareCacheData::regionData, &SquareCacheData::getRegion,
     &SquareCacheData::setRegion},
}};

} // namespace

SquarePlayerSearchFuzzy* SquarePlayerSearchFuzzy::create() {
    return engine::create<SquarePlayerSearchFuzzy>();
}

bool SquarePlayerSearchFuzzy::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // `criterion` is captured by value, since the loop variable is gone by the time a button is
    // tapped.
    for (uint8_t criterion = 0; criterion < kCriteria.size(); ++criterion)
        layout_.onTap(kCriteria[criterion].button, [this, criterion] { createMenuList(criterion); });
    layout_.onToggle(kPhoto, [this](bool checked) { selPhoto = checked ? 1 : 0; });
    layout_.onTap("b4", {this, &SquarePlayerSearchFuzzy::startSearch});
    replies_.onSuccess(msg::SquarePlayerListRqReply, {this, &SquarePlayerSearchFuzzy::onFound});
    // Without the configuration the plaza that holds the lists reads it when it comes; the menus offer
    // nothing until then, and the criteria stay as they start.
    if (SquareCacheData::getInstance()->dataCached()) {
        loadSearchConfig();
    } else {
        SendHandler::squareCacheDataRq();
        showNetWait();
    }
    return true;
}

// Restores the last criteria to both the buttons and the `sel` fields; without the configuration
// there are no option texts to show, so nothing changes.
void SquarePlayerSearchFuzzy::loadSearchConfig() {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    if (!cache.dataCached())
        return;
    uint8_t* selections[] = {&selSex, &selAge, &selRegion};
    for (size_t criterion = 0; criterion < kCriteria.size(); ++criterion) {
        const Criterion& each = kCriteria[criterion];
        const uint8_t saved = (cache.*each.saved)();
        const auto& options = cache.*each.options;
        // 0 stands for no saved choice and leaves the button's own text. With 5 options a saved 4
        // is shown, while a saved 5 no longer fits the list and is reset to 0.
        if (saved != 0 && saved < options.size()) {
            layout_.setText(each.button, options[saved]);
            *selections[criterion] = saved;
        } else {
            (cache.*each.save)(0);
        }
    }
    layout_.setChecked(kPhoto, cache.getPhoto() == 1);
    selPhoto = cache.getPhoto() == 1 ? 1 : 0;
}

// Each entry carries its criterion's command and its index in the options, the two values by which
// `itemAction` recognises it.
void SquarePlayerSearchFuzzy::createMenuList(uint8_t criterion) {
    const SquareCacheData& cache = *SquareCacheData::getInstance();
    if (!cache.dataCached())
        return;
    const Criterion& each = kCriteria[criterion];
    const auto& options = cache.*each.options;
    FunctionMenu* menu = FunctionMenu::node();
    for (size_t index = 0; index < options.size(); ++index)
        menu->addMenuCustom(FunctionMenu::kCustom, options[index], each.command, uint16_t(index));
    if (menu->createMenu(0, this))
        openScreenAbove(*this, menu);
}

// The command name picks the criterion, and the index is checked against that criterion's options
// before it is narrowed to a byte. Index 0 is accepted, so an earlier choice can be undone.
void SquarePlayerSearchFuzzy::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const SquareCacheData& cache = *SquareCacheData::getInstance();
    uint8_t* selections[] = {&selSex, &selAge, &selRegion};
    for (size_t criterion = 0; criterion < kCriteria.size(); ++criterion) {
        const Criterion& each = kCriteria[criterion];
        const auto& options = cache.*each.options;
        const intptr_t index = event->data();
        if (event->name() != each.command || index < 0 || size_t(index) >= options.size())
            continue;
        *selections[criterion] = uint8_t(index);
        layout_.setChecked(each.button, false);
        layout_.setText(each.button, options[size_t(index)]);
    }
}

// Releases the menu buttons when the focus returns, which also covers a menu closed without a
// choice, where `itemAction` never runs.
void SquarePlayerSearchFuzzy::setFocus(int backFlag) {
    Screen::setFocus(backFlag);
    for (const Criterion& each : kCriteria)
        layout_.setChecked(each.button, false);
}

// A criterion the player left alone goes out as 0. The search starts at page 0 and asks for one
// window of twelve cards.
void SquarePlayerSearchFuzzy::startSearch() {
    SendHandler::squareSearchFuzzyRq(0, SquarePlayerList::kPagesPerWindow, SquarePlayerList::kCardsPerPage,
                                     selSex, selAge, selRegion, selPhoto);
    showNetWait();
}

void SquarePlayerSearchFuzzy::saveSearchConfig() {
    SquareCacheData& cache = *SquareCacheData::getInstance();
    cache.setSex(selSex);
    cache.setAge(selAge);
    cache.setRegion(selRegion);
    cache.setPhoto(selPhoto);
}

// The criteria are saved only here, so a failed search leaves the earlier ones in the cache.
void SquarePlayerSearchFuzzy::onFound(NetPackage&) {
    saveSearchConfig();
    setClosedEvent();
}

} // namespace quivane
