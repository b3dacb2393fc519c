/*
 * Builds what a profession screen shows of one table row: the description text and a figure that
 * fires two effects in an endless loop. Each call to show() clears the canvas and makes a new
 * figure, whose repeating action calls fire() and waits between calls. The position in the pair of
 * effects lives in a counter shared by the preview and that action, so a restart from outside
 * reaches a figure already running.
 */
#include "Classes/avatar/profession/ProfessionPreview.h"

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/TextShowParse.h"
#include "Classes/avatar/profession/ProfessionTable.h"
#include "Classes/unit/player/Player.h"
#include "engine/action/Actions.h"
#include "quivanelab/ui/text/TextLayer.h"

namespace quivane {
namespace {

/// Skill effects of this kind stand on the unit itself.
constexpr uint32_t kEffectOnUnit = 2;
constexpr uint8_t kFirstFireStep = 0;
/// Below the canvas's centre, where the figure's feet go.
constexpr float kFeetBelowCentre = 50;
/// What the description leaves free of the canvas's width.
constexpr int kDescriptionInset = 10;
/// Extra space between the description's lines.
constexpr uint16_t kDescriptionLineSpace = 4;

// Advances the counter before using it: -1 becomes 0, 0 becomes 1, and 1 goes back to 0. The
// result indexes both the effect and its sound.
void fire(Player& figure, const profession_table::Row& row, int& effect) {
    effect = effect >= 1 ? 0 : effect + 1;
    const auto turn = static_cast<size_t>(effect);
    figure.addEffect(static_cast<uint32_t>(row.effects[turn]), kEffectOnUnit, row.effectSounds[turn]);
    figure.toSkillFire(kFirstFireStep);
}

} // namespace

void showProfessionDescription(const LayoutView& layout, std::string_view canvas,
                               const profession_table::Row& row) {
    const auto* box = layout.get(canvas);
    if (!box)
        return;
    auto* description = TextShowParse::node(int(box->getContentSize().width) - kDescriptionInset);
    description->getLayer()->setLineSpace(kDescriptionLineSpace);
    description->parseTxt(text(TextId{TextFile::RoleIntro, row.descriptionText}), rgb::kBlack);
    layout.empty(canvas);
    layout.fill(canvas, description);
}

// The canvas is emptied before the index is checked, so an index outside the table leaves no old
// figure behind.
Player* ProfessionPreview::show(engine::Node& canvas, int code, int index, int weaponKind) {
    canvas.removeAllChildren();
    if (index < 0 || index >= profession_table::kRows)
        return nullptr;
    const profession_table::Row& row = profession_table::row(index);
    Player* figure = Player::initPlayer();
    figure->setDisplay(true);
    if (const UserData* user = MainController::userData.get()) {
        figure->setGender(user->gender);
        figure->setNation(user->nation);
    }
    figure->setPro(static_cast<uint8_t>(code));
    figure->reset();
    figure->addWeapon(row.previewWeapon);
    figure->setWeaponType(static_cast<uint16_t>(weaponKind));
    const engine::Size size = canvas.getContentSize();
    figure->setAnchorPoint({0.5f, 0.5f});
    figure->setPosition(size.width / 2, size.height / 2 + kFeetBelowCentre);

    namespace act = engine::act;
    // The lambda holds its own share of the counter, and the row it refers to is in a constant
    // table that lasts as long as the program. With pauses of 1.3 and 3 seconds, effects start at
    // about 0, 1.3 and 4.3 seconds. Resetting the counter without a new figure can pair an effect
    // with the other pause, since the sequence keeps its place.
    const auto step = [figure, &row, effect = effect_] { fire(*figure, row, *effect); };
    figure->runAction(act::repeatForever(act::sequence(act::call(step), act::delay(rhythm_.afterFirst),
                                                       act::call(step), act::delay(rhythm_.afterSecond))));
    canvas.addChild(figure);
    canvas.setVisible(true);
    return figure;
}

} // namespace quivane
