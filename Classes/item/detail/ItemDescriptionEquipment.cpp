// The groups of the description that only equipment has.

#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDescription.h"
#include "engine/text/LabelTTF.h"

namespace quivane::description {
namespace {

constexpr TextId kScoreUp{TextFile::UtilExt, 17};
constexpr TextId kScoreDown{TextFile::UtilExt, 18};
constexpr TextId kProfessions{TextFile::UtilExt, 31};
constexpr TextId kExtraText{TextFile::UtilExt, 41};
constexpr TextId kEmptySocket{TextFile::UtilExt, 58};
constexpr TextId kProfessionSeparator{TextFile::UtilExt, 167};
constexpr TextId kSecondScore{TextFile::UtilExt, 186};
constexpr TextId kThirdScore{TextFile::UtilExt, 187};
constexpr TextId kGender{TextFile::UtilExt, 193};
/// Followed by the other genders.
constexpr TextId kFirstGender{TextFile::UtilExt, 194};
constexpr TextId kWakeScore{TextFile::Wakeup, 11};

constexpr Rgb kExtraTextColor = 0xE8B01A;
constexpr Rgb kRefineColor = 0x63FF02;
constexpr Rgb kNoteColor = 0x5FC3FD;
constexpr Rgb kWakeColor = 0x00C78C;
// Awakening properties step by this fixed height, not by the measured height of their labels.
constexpr float kWakeRow = 20;
constexpr float kSocketSize = 18;

// Puts the separator between names and not after the last, so a single profession stands alone
// after the caption. The caller handles an empty list, which would leave the bare caption.
std::string professionList(const EQUIP_DETAIL& equip) {
    std::string list = text(kProfessions) + ":";
    for (size_t i = 0; i < equip.professions.size(); ++i) {
        if (i > 0)
            list += text(kProfessionSeparator);
        list += qv::stringFormat("{0%s}",
                                 PublicConst::getInstance()->getRecommendProfession(equip.professions[i]));
    }
    return list;
}

// A gem id of 0 marks an empty socket, which gets a grey note in place of a name. For a gem, each
// pass wraps the markup so far and appends one attribute, so the order is name, plain attributes,
// percent attributes. Percent values are in hundredths: 350 is written as 3.50%.
std::string socketMarkup(const HOLE_INFO& hole, int fontSize) {
    if (hole.gemId == 0)
        return qv::stringFormat("<f size=\"{0%d}\"><p/><f color=\"ff8d8b89\">{1%s}</f></f>", fontSize,
                                text(kEmptySocket));
    std::string markup = qv::stringFormat("<f><p/><f>{0%s}</f></f>", hole.gemName);
    for (const ITEM_ATRRIBUTE& entry : hole.gemAttrs)
        markup = qv::stringFormat("{0%s}<p/><f color=\"ff88ffff\">{1%s}+{2%d}</f>", markup, entry.name,
                                  entry.value);
    for (const ITEM_ATRRIBUTE& entry : hole.gemPercentAttrs)
        markup = qv::stringFormat("{0%s}<p/><f color=\"ff88ffff\">{1%s}+{2%0.2f}%</f>", markup, entry.name,
                                  entry.value / 100.0);
    return qv::stringFormat("<f size=\"{0%d}\" color=\"{1%s}\">{2%s}</f>", fontSize,
                            qualityColorText(hole.gemQuality), markup);
}

// Equal ends collapse into one number: 5 and 5 give "+ 5", 5 and 9 give "+ 5-9".
std::string wakeRangeText(const WakeProperty& property) {
    if (property.value == property.value2)
        return property.name + " " + "+ " + std::to_string(property.value);
    return property.name + " " + "+ " + std::to_string(property.value) + "-" +
           std::to_string(property.value2);
}

// The amount is in value2; for FlatOrPercent, value merely tells whether it is a percentage. With
// value 1 and value2 12 the line ends in "+ 12%", with value 0 in "+ 12". A Range property yields
// an empty string, yet the caller still places its label, so its cell in the grid stays blank.
std::string wakePropertyText(const WakeProperty& property) {
    if (property.type == WakeProperty::Type::Range)
        return {};
    std::string line = property.name + " + " + std::to_string(property.value2);
    if (property.type == WakeProperty::Type::FlatOrPercent && property.value != 0)
        line += "%";
    return line;
}

} // namespace

std::string Writer::scoreMarkup(int32_t score, int32_t difference, const std::string& caption) const {
    const std::string markup =
        qv::stringFormat("<f size=\"{0%d}\" color=\"ffefe76e\">{1%s}{2%d}</f>", fontSize_, caption, score);
    if (difference == 0)
        return markup;
    // Zero has already returned, so whatever is not better is worse. The colour and the caption
    // show the direction, and the number is written without a sign.
    const bool better = difference >= 1;
    // Wide enough for the lowest difference the server can send, which has no 32-bit opposite.
    const int64_t magnitude = difference < 0 ? -int64_t(difference) : int64_t(difference);
    return qv::stringFormat("<f size=\"{0%d}\">{1%s}<f color=\"{2%s}\"><p/><a>{3%s}{4%d}</a></f></f>",
                            fontSize_, markup, better ? "ff63ff02" : "ffff0002",
                            text(better ? kScoreUp : kScoreDown), magnitude);
}

// Centres the box on y_ and leaves the cursor where it is, because the score shares its row with
// the item's type.
void Writer::writeScore(int32_t score, int32_t difference, const std::string& caption, float x) {
    TextShow* box = addMarkup(scoreMarkup(score, difference, caption), width_, x, y_);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(x, y_);
}

void Writer::writeEquipmentRequirements() {
    if (!detail_.equip)
        return;
    const EQUIP_DETAIL& equip = *detail_.equip;
    // The line is red when the player's gender differs. Its text is found by adding the required
    // gender to the first id: 1 gives 194 + 1 = 195.
    if (equip.genderReq != EQUIP_DETAIL::kAnyGender) {
        separate();
        advancePast(*addLabel(text(kGender) + text(kFirstGender + equip.genderReq), x_, y_,
                              equip.genderReq == facts_.playerGender ? rgb::kWhite : rgb::kRed));
        separatorPending_ = true;
    }
    // The extra text is a fallback, shown only when no professions are listed. The colour of the
    // list follows the record's own professionMatch; nothing is compared here.
    if (!equip.professions.empty()) {
        separate();
        advancePast(*addPlainText(professionList(equip), equip.professionMatch ? rgb::kWhite : rgb::kRed,
                                  width_, x_, y_));
    } else if (!equip.extraText.empty()) {
        separate();
        advancePast(*addPlainText(qv::stringFormat("{0%s}:{1%s}", text(kExtraText), equip.extraText),
                                  kExtraTextColor, width_, x_, y_));
    }
    separatorPending_ = true;
    writeRangeAttributes();
}

// Needs the equipment part, which the caller has checked. No separator is left pending afterwards,
// so the attributes written next continue this group without a line between them.
void Writer::writeRangeAttributes() {
    if (detail_.equip->rangeAttrs.empty())
        return;
    separate();
    for (const ITEM_ATRRIBUTE& entry : detail_.equip->rangeAttrs) {
        std::string line = qv::stringFormat("{0%s}:{1%d}-{2%d}", entry.name, entry.value, entry.value2);
        // One positive bonus is enough to show both ends: 0 and 4 give "(+0-4)".
        if (entry.bonus > 0 || entry.bonus2 > 0)
            line += qv::stringFormat("(+{0%d}-{1%d})", entry.bonus, entry.bonus2);
        advancePast(*addLabel(line, x_, y_));
    }
}

// Each score is shown when either it or its difference is not 0, so a score of 0 that differs from
// the compared one still appears.
void Writer::writeEquipmentGroups() {
    if (!detail_.equip)
        return;
    const EQUIP_DETAIL& equip = *detail_.equip;
    if (equip.score2 != 0 || equip.score2Diff != 0) {
        // Draws a line of its own and keeps the one pending from the attributes, so the group
        // after this score is set apart as well.
        separateAlways();
        advancePast(
            *addMarkup(scoreMarkup(equip.score2, equip.score2Diff, text(kSecondScore)), width_, x_, y_));
    }
    writeRefining();
    writeNotes();
    if (equip.score3 != 0 || equip.score3Diff != 0) {
        separate();
        advancePast(
            *addMarkup(scoreMarkup(equip.score3, equip.score3Diff, text(kThirdScore)), width_, x_, y_));
    }
    // After a third score the sockets follow without a line, since that score has used the pending
    // separator and leaves none.
    writeSockets();
    if (equip.wakeScore != 0 || equip.wakeScoreDiff != 0) {
        separate();
        advancePast(
            *addMarkup(scoreMarkup(equip.wakeScore, equip.wakeScoreDiff, text(kWakeScore)), width_, x_, y_));
    }
    // Draws no separator itself; a line above the awakening properties comes with the awakening
    // score.
    writeAwakening();
}

void Writer::writeRefining() {
    const EQUIP_DETAIL& equip = *detail_.equip;
    if (equip.refineLevel == 0)
        return;
    // A level that lists nothing it adds draws nothing, not even its line.
    if (!equip.refineAttrs.empty() || !equip.refinePercentAttrs.empty())
        separate();
    for (size_t i = 0; i < equip.refineAttrs.size(); ++i) {
        const ITEM_ATRRIBUTE& entry = equip.refineAttrs[i];
        std::string line = qv::stringFormat("{0%s}+{1%d}", entry.name, entry.value);
        if (entry.bonus > 0)
            line += qv::stringFormat("(+{0%d})", entry.bonus);
        writeAttributeCell(line, kRefineColor, i, i + 1 == equip.refineAttrs.size());
    }
    // The cells count from 0 again, unlike in writeAttributes: the plain list has closed its last
    // row, so the percent list starts a new one at the left.
    for (size_t i = 0; i < equip.refinePercentAttrs.size(); ++i) {
        const ITEM_ATRRIBUTE& entry = equip.refinePercentAttrs[i];
        std::string line = qv::stringFormat("{0%s}+{1%0.2f}%", entry.name, entry.value / 100.0);
        if (entry.bonus > 0)
            line += qv::stringFormat("(+{0%0.2f}%)", entry.bonus / 100.0);
        writeAttributeCell(line, kRefineColor, i, i + 1 == equip.refinePercentAttrs.size());
    }
    separatorPending_ = true;
}

void Writer::writeNotes() {
    if (detail_.equip->notes.empty())
        return;
    separate();
    for (const EQUIP_NOTE& note : detail_.equip->notes)
        advancePast(*addPlainText(note.text, kNoteColor, width_, x_, y_));
    separatorPending_ = true;
}

void Writer::writeSockets() {
    if (detail_.equip->holes.empty())
        return;
    separate();
    for (const HOLE_INFO& hole : detail_.equip->holes) {
        auto* slot = ItemShow::node(ItemShow::kInLayout, true, {}, true);
        // An empty socket keeps the bare slot, without an icon.
        if (hole.gemId != 0)
            slot->updateItem(int16_t(hole.gemIcon), 0, int8_t(hole.gemQuality), 0);
        const engine::Size size = slot->getContentSize();
        // A slot that reports no size is left unscaled, which avoids a division by zero.
        if (size.width > 0 && size.height > 0) {
            slot->setScaleX(kSocketSize / size.width);
            slot->setScaleY(slot->getScaleY() * kSocketSize / size.height);
        }
        slot->setAnchorPoint({0, 0});
        add(slot, x_, y_);
        x_ += kSocketSize;
        // The text takes the width left beside the icon. The next socket starts below this text
        // box, not below the icon, and back at the left.
        advancePast(*addMarkup(socketMarkup(hole, fontSize_), width_ - x_, x_, y_));
    }
    separatorPending_ = true;
}

// Three blocks follow each other: the range properties, the grid of the other properties and the
// free lines. The wake data is read only after hasWake() has confirmed it.
void Writer::writeAwakening() {
    const EQUIP_DETAIL& equip = *detail_.equip;
    if (!equip.hasWake())
        return;
    const WAKE_INFO& wake = *equip.wake;
    for (size_t i = 0; i < wake.rangeProps.size(); ++i) {
        const WakeProperty& property = wake.rangeProps[i];
        x_ = 0;
        // A property with equal ends is short enough for half a row, so at an odd index it moves
        // up beside the one before. If the first stands at 100, y_ is 120 after it; the second
        // goes back to 100 in the right half and leaves y_ at 120 again. A true range keeps a row
        // to itself.
        if (property.value == property.value2 && i % 2 == 1) {
            x_ = width_ * 0.5f;
            y_ -= kWakeRow;
        }
        addLabel(wakeRangeText(property), x_, y_, kWakeColor);
        y_ += kWakeRow;
    }
    const float top = y_;
    for (size_t i = 0; i < wake.props().size(); ++i) {
        // Two properties share a row, counted from a fixed top. With the top at 100, three of them
        // stand at 100, 100 and 120, and y_ ends at 140.
        const float rowY = top + float(i / 2) * kWakeRow;
        addLabel(wakePropertyText(wake.props()[i]), i % 2 == 0 ? 0 : width_ * 0.5f, rowY, kWakeColor);
        y_ = rowY + kWakeRow;
    }
    x_ = 0;
    for (const std::string& line : wake.lines()) {
        // This markup names no size, so the description font is requested. The lines are stacked
        // by their own height, without the usual gap.
        TextShow* box = addMarkup("<f color=\"ffda70d6\">" + line + "</f>", width_, 0, y_, true);
        y_ += box->getContentSize().height;
    }
    separatorPending_ = true;
}

} // namespace quivane::description
