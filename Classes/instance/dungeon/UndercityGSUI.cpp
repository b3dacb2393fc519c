/*
 * Fills a modal notice with the player's GS and a sentence naming the dungeon and the GS it needs.
 * The constructor stores the three values, and init passes them on to initUI, which does the work.
 */
#include "Classes/instance/dungeon/UndercityGSUI.h"

#include "Classes/app/screen/Markup.h"
#include "Classes/app/widget/TextShow.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kGsTooLow{TextFile::Warning, 211};
constexpr Rgb kRequiredGsColor = 0xFFFF00;

} // namespace

UndercityGSUI* UndercityGSUI::node(int32_t requiredGs, int32_t playerGs, const std::string& dungeonName) {
    return engine::create<UndercityGSUI>(requiredGs, playerGs, dungeonName);
}

UndercityGSUI::UndercityGSUI(int32_t requiredGs, int32_t playerGs, std::string dungeonName)
    : requiredGs_(requiredGs), playerGs_(playerGs), dungeonName_(std::move(dungeonName)) {}

bool UndercityGSUI::initUI(int32_t requiredGs, int32_t playerGs, const std::string& dungeonName) {
    // Everything below works on the layout, so a failed opening ends here and makes init fail too.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onTap("b1", [this] { setClosedEvent(); });
    layout_.setText("shilizhi", qv::stringFormat("{0%d}", playerGs));
    // The colour is put round the number before it goes into the sentence, so only the required GS
    // is yellow.
    const std::string required = colored(qv::stringFormat("{0%d}", requiredGs), kRequiredGsColor);
    // The notice stands centred on its label, in the colours of its own markup.
    TextShow* notice = TextShow::node(0, 0, qv::COLOR_BLACK);
    notice->addText(text(kGsTooLow, dungeonName, required), qv::TextAnchor::Center);
    layout_.fillCentered("ts1", notice);
    return true;
}

} // namespace quivane
