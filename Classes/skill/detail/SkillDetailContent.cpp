// What the skill detail pop-up shows of its skill: the icon, the name, the upper lines, the emblem block and
// the detail text.

#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/soul/skill/SoulSkill.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <algorithm>
#include <optional>

namespace quivane {
namespace {

constexpr TextId kSeconds{TextFile::UtilExt, 63};
constexpr TextId kKindOpen{TextFile::UtilExt, 93};
constexpr TextId kLevelOf{TextFile::UtilExt, 94};
constexpr TextId kLevelUnit{TextFile::UtilExt, 95};
constexpr TextId kHostile{TextFile::UtilExt, 96};
constexpr TextId kFriendly{TextFile::UtilExt, 97};
constexpr TextId kArea{TextFile::UtilExt, 99};
constexpr TextId kKindClose{TextFile::UtilExt, 100};
constexpr TextId kPassive{TextFile::UtilExt, 104};
constexpr TextId kSoulExpNeeded{TextFile::UtilExt, 200};
constexpr TextId kInstant{TextFile::UtilExt, 256};
constexpr TextId kCastTime{TextFile::UtilExt, 263};
constexpr TextId kRange{TextFile::UtilExt, 264};
constexpr TextId kCooldown{TextFile::UtilExt, 266};
constexpr TextId kEmblemBonus{TextFile::Attribute, 88};
constexpr TextId kNoEmblemWorn{TextFile::Warning, 341};

constexpr Rgb kLightGrey = 0xE7E7E7;
constexpr Rgb kEffectGreen = 0x00DE00;
constexpr int kLineGap = 7;
/// The emblem's picture is drawn at this share of its size.
constexpr float kEmblemScale = 0.3f;

// The text is set before the line is handed back, so createContent can read its height at once to
// place the next line.
TextShow* textLine(int width, const std::string& words, Rgb color) {
    TextShow* line = TextShow::node(width, 0, qv::COLOR_BLACK);
    line->setText(words, color, qv::TextAnchor::Left, nullptr);
    return line;
}

/// A time in tenths of a second, with its unit.
std::string seconds(TextId format, uint16_t tenths) {
    // Dividing by 10.0 and not 10 keeps the tenth: 25 gives 2.5, where whole numbers would give 2.
    // The number goes into the words of `format` first, and the unit follows.
    return qv::stringFormat("{0%s}{1%s}", text(format, qv::stringFormat("{0%.1f}", tenths / 10.0)),
                            text(kSeconds));
}

/// The words of the kinds that the detail names: hostile, friendly and area.
std::optional<std::string> kindText(uint8_t kind) {
    // Kind 2 and the numbers above 3 have no words: createContent then leaves the whole line out,
    // and does not show its opening and closing words with nothing between.
    switch (kind) {
    case 0:
        return text(kHostile);
    case 1:
        return text(kFriendly);
    case 3:
        return text(kArea);
    default:
        return std::nullopt;
    }
}

} // namespace

// Leaves the canvas untouched when the reply has no info or the picture cannot be made. The icon
// is added to what the canvas holds already, so a caller that draws twice must clear it first.
void SkillDetailPopUp::createIcon(engine::Node& canvas, const SkillInfoReponse& reply) {
    if (!reply.info)
        return;
    const SkillInfoData& skill = *reply.info;
    // A skill that can be learnt but is not yet is grey.
    const char* folder = skill.learnable && skill.level == 0 ? "skillicongray" : "skillicon";
    engine::Sprite* icon = uprightSprite(qv::stringFormat("{0%s}/{1%d}.png", folder, int(skill.iconId)));
    if (!icon)
        return;
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(canvas.getContentSize().width / 2, canvas.getContentSize().height / 2);
    canvas.addChild(icon);
}

void SkillDetailPopUp::createName(engine::Node& canvas, const SkillInfoReponse& reply) {
    if (!reply.info)
        return;
    const SkillInfoData& skill = *reply.info;
    // A learnable skill at level 3 of 10 reads "Name(3/10)"; one that cannot be learnt shows its
    // bare name.
    const std::string name = skill.learnable ? qv::stringFormat("{0%s}({1%d}/{2%d})", skill.name,
                                                                int(skill.level), int(skill.maxLevel))
                                             : skill.name;
    const int width = ThirdSdkMgr::isJapanVersion() ? int(canvas.getContentSize().width) : 0;
    TextShow* line = textLine(width, name, rgb::kRed);
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(0, canvas.getContentSize().height / 2);
    canvas.addChild(line);
}

// Stacks lines downwards, `y` being the top of the next one. With `top` 10 and two lines of
// heights 20 and 40, they stand at 10 and 37 and the result is 84, the last gap included. Without
// info it gives `top` back.
float SkillDetailPopUp::createContent(qv::UIScrollView& view, const SkillInfoReponse& reply, int top,
                                      bool withSummary) {
    if (!reply.info)
        return float(top);
    const SkillInfoData& skill = *reply.info;
    const int width = int(view.getContentSize().width);
    float y = float(top);
    // Captures `y` by reference, since each call moves it on; the calls below must therefore stay
    // in reading order.
    const auto add = [&](const std::string& words, Rgb color) {
        TextShow* line = textLine(width, words, color);
        line->setPosition(0, y);
        view.addComponent(line);
        y += line->getContentSize().height + kLineGap;
    };
    if (withSummary) {
        for (const std::string& line : skill.summaryLines)
            add(line, rgb::kWhite);
    }
    // Shown while it is unmet: a need of 5 with 3 reached gives a red line, with 5 reached none.
    // An empty name or a need of 0 means that there is no such requirement to show.
    if (!skill.requireName1.empty() && skill.requireNeed1 != 0 && skill.requireHave1 < skill.requireNeed1) {
        add(qv::stringFormat("{0%s}{1%s}{2%d}{3%s}", skill.requireName1, text(kLevelOf),
                             int(skill.requireNeed1), text(kLevelUnit)),
            rgb::kRed);
    }
    if (!skill.requireName2.empty() && skill.requireNeed2 != 0 && skill.requireHave2 < skill.requireNeed2) {
        add(qv::stringFormat("{0%s}:{1%d}{2%s}", skill.requireName2, int(skill.requireNeed2),
                             text(kLevelUnit)),
            rgb::kRed);
    }
    if (!skill.description.empty())
        add(skill.description, kLightGrey);
    // A passive skill has no kind line, even if its kind has words.
    if (const auto kind = kindText(skill.skillKind); skill.active && kind)
        add(qv::stringFormat("{0%s}{1%s}{2%s}", text(kKindOpen), *kind, text(kKindClose)), kLightGrey);
    for (const std::string& line : skill.detailLines)
        add(line, kEffectGreen);
    for (const std::string& line : skill.moreLines)
        add(line, kEffectGreen);
    // All of it in sight: nothing to scroll.
    if (view.getContentSize().height > y)
        view.setEnable(false);
    return y;
}

// Needs a reply with info, which it does not check. A soul experience, range or cooldown of 0
// leaves its label as it stands.
void SkillDetailPopUp::showUpContent(const SkillInfoReponse& reply) {
    const SkillInfoData& skill = *reply.info;
    const auto line = [this](const char* label, const std::string& words, Rgb color = rgb::kWhite) {
        if (auto* component = layout_.get(label))
            layout_.fill(label, textLine(component->getWidth(), words, color));
    };
    line("tx1", qv::stringFormat("{0%s} {1%d}/{2%d}", skill.name, int(skill.level), int(skill.maxLevel)));
    // A passive skill shows no cast time, range or cooldown here, so `tx2` and `tx3` carry other
    // words and the method ends early.
    if (!skill.active) {
        line("tx2", text(kPassive));
        if (skill.soulExpNeeded != 0) {
            // Yellow also stands for a balance that could not be found, as soulExpBehind then
            // answers false.
            line("tx3", qv::stringFormat("{0%s}{1%d}", text(kSoulExpNeeded), int(skill.soulExpNeeded)),
                 soulExpBehind(skill.soulExpNeeded) ? rgb::kRed : rgb::kYellow);
        }
        return;
    }
    line("tx2",
         skill.primaryTime != 0 ? seconds(kCastTime, skill.primaryTime) : text(kCastTime, text(kInstant)));
    line("tx3", skill.summaryLines.empty() ? std::string() : skill.summaryLines.front());
    if (skill.rangeA + skill.rangeB > 0 || skill.range != 0) {
        // The three ranges are not added up: 3, 5 and 0 give 5. The test above just tells whether
        // there is a range to show.
        const int farthest = std::max({skill.rangeA, skill.rangeB, skill.range});
        line("tx5", text(kRange, std::to_string(farthest)));
    }
    if (skill.longTime != 0)
        line("tx4", seconds(kCooldown, skill.longTime));
}

// Runs on the pop-up's own `reply_`, so that and its info must be there. The emblem's name and
// level are written even when none is worn; the picture, text and bonus are not.
void SkillDetailPopUp::showEmblem() {
    const SkillInfoData& skill = *reply_->info;
    layout_.setText("wz2", qv::stringFormat("{0%s}:{1%d}", skill.emblemName, int(skill.emblemLevel)));
    if (skill.emblemEquipped != 1) {
        layout_.setText("wz7", text(kNoEmblemWorn), rgb::kRed);
        return;
    }
    // The layout is drawn with y growing downwards: a picture added to it unflipped, as the scale of 0.3
    // alone would leave it, stands upside down. It is flipped back, as the icon above is, and then scaled.
    engine::Node* holder = layout_.get("wz3");
    if (engine::Sprite* picture =
            holder ? uprightSprite(qv::stringFormat("ui_edit/res/big_picture/wz/wz/wz{0%d}a.png",
                                                    int(skill.emblemPicture)))
                   : nullptr) {
        // Multiplies the scale instead of setting it: a flip held as a scale of -1 becomes -0.3
        // and not 0.3, which would turn the picture over again.
        picture->setScaleX(picture->getScaleX() * kEmblemScale);
        picture->setScaleY(picture->getScaleY() * kEmblemScale);
        place(holder, picture);
    }
    layout_.setText("wz4", skill.emblemText, rgb::kGreen);
    layout_.setText("wz5", qv::stringFormat("{0%s} {1%d}", text(kEmblemBonus), int(skill.emblemValue)));
}

// Answers false whenever the balance is unknown: no menu stack, no SoulMenu found for this pop-up,
// or one without its tree.
bool SkillDetailPopUp::soulExpBehind(uint32_t needed) {
    MenuManage* stack = getControllerMenuManage();
    // Only the soul menu behind a soul tree node answers, and it knows the soul experience.
    const auto* frame = dynamic_cast<const SoulMenu*>(stack ? stack->getControllerByObject(this) : nullptr);
    const SoulSkill* tree = frame ? frame->getSoulSkill() : nullptr;
    // The cast keeps the comparison signed. 120 held against 150 needed is behind; 150 against 150
    // is not.
    return tree && tree->getCurrentSoulExp() < int32_t(needed);
}

} // namespace quivane
