#include "Classes/legion/skill/LegionWorkRow.h"

#include "Classes/app/screen/Upright.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <cmath>

namespace quivane {
namespace {

constexpr char kIconCanvas[] = "1";
constexpr char kTextCanvas[] = "2";
constexpr const char* kButtons[] = {"3", "4", "5", "6", "7", "8"};
constexpr uint8_t kActionState = 1;
constexpr uint8_t kSecondState = 2;
constexpr char kTextFont[] = "song";
constexpr float kTextSize = 18;
constexpr float kTextGap = 10;
/// The picture's own point that is placed, of a flipped picture: its centre, or its top left.
constexpr engine::Point kCentredAnchor{0.5f, 0.5f};
constexpr engine::Point kTopLeftAnchor{0, 1};
/// The top-left picture of a building stands this far above its canvas.
constexpr engine::Point kTopLeftIconOffset{0, -10};
/// The picture and the texts lie over what the layout puts into their canvases.
constexpr int kContentOrder = 2;

constexpr int kThreeRequirements[] = {206, 207, 208};
constexpr int kOneRequirement[] = {210};

/// Guild texts of the requirements; false when the file cannot be read.
bool loadGuildTexts(qv::IniSimpleToolA& texts) {
    return texts.LoadFile("legion.ini") >= 0;
}

/// Adds the label with its top left at `at` and gives its width.
float addLabel(engine::Node* canvas, const std::string& text, Rgb color, engine::Point at) {
    engine::LabelTTF* label = uprightLabel(text, kTextSize, color, kTextFont);
    place(canvas, label, align::kTopLeft, at, kContentOrder);
    return label ? label->getContentSize().width : 0;
}

} // namespace

const LegionWorkRow LegionWorkRow::kResearch{Icon::Centred, "3", "ResearchSKillItem", "5",
                                             kThreeRequirements};
const LegionWorkRow LegionWorkRow::kStudy{Icon::Centred, "4", "StudySkillItem", "6", kOneRequirement};
const LegionWorkRow LegionWorkRow::kBuilding{Icon::TopLeft, "7", "LegionItem", "8", kThreeRequirements};

std::string LegionWorkRow::iconPath(uint32_t icon) {
    // The pictures are named "juntuan_jnx%d.png" after their number; the formatter takes the number by place.
    return qv::stringFormat("ui_edit/res/big_picture/bui/juntuan_jineng/juntuan_jnx{0%d}.png", icon);
}

void LegionWorkRow::fill(LayoutView row, const _ResSkillInfo& item) const {
    fill(row, Item{item.icon, item.title, item.highlight, item.description, item.state,
                   item.hasRequirements != 0, item.requirements, &item});
}

void LegionWorkRow::fill(LayoutView row, const _StuSkillInfo& item) const {
    fill(row, Item{item.icon, item.title, item.highlight, item.description, item.state,
                   item.hasRequirements != 0, std::span(&item.requirement, 1), &item});
}

void LegionWorkRow::fill(LayoutView row, const Item& item) const {
    // A picture that does not load leaves its container empty.
    engine::Node* iconCanvas = row.get(kIconCanvas);
    if (ui::UIContainer* picture =
            iconCanvas ? upright(ui::UIContainer::containerWithImage(iconPath(item.icon))) : nullptr) {
        if (icon == Icon::Centred) {
            // At the canvas's centre, each half of its size in whole points.
            const engine::Size room = iconCanvas->getContentSize();
            picture->setAnchorPoint(kCentredAnchor);
            picture->setPosition(std::trunc(room.width / 2), std::trunc(room.height / 2));
        } else {
            picture->setAnchorPoint(kTopLeftAnchor);
            picture->setPosition(kTopLeftIconOffset);
        }
        iconCanvas->addChild(picture, kContentOrder);
    }

    for (const char* button : kButtons)
        row.hide(button);
    if (item.state == kActionState)
        row.show(actionButton);
    else if (item.state == kSecondState)
        row.show(secondButton);
    row.rename(actionButton, touchName);
    if (engine::Node* button = row.get(touchName))
        button->setUserData(item.record);

    engine::Node* texts = row.get(kTextCanvas);
    if (!texts)
        return;
    const float line = float(int(texts->getContentSize().height / 3));
    const float titleWidth = addLabel(texts, item.title, rgb::kWhite, {0, 0});
    addLabel(texts, item.highlight, rgb::kRed, {titleWidth + kTextGap, 0});
    addLabel(texts, item.description, rgb::kWhite, {0, line});

    qv::IniSimpleToolA guildTexts;
    if (!item.showsRequirements || !loadGuildTexts(guildTexts))
        return;
    float x = 0;
    const size_t count = std::min(item.requirements.size(), requirementTexts.size());
    for (size_t index = 0; index < count; ++index) {
        const LegionRequirement& requirement = item.requirements[index];
        const std::string caption =
            guildTexts.GetString("Legion", std::to_string(requirementTexts[index]), "") +
            std::to_string(requirement.value);
        x += addLabel(texts, caption, requirement.met ? rgb::kYellow : rgb::kRed, {x, 2 * line}) + kTextGap;
    }
}

} // namespace quivane
