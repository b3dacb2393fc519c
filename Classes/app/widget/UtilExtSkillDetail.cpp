// A skill's details as one coloured text.

#include "Classes/app/widget/UtilExt.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/skill/SkillInfoReponse.h"

namespace quivane {
namespace {

constexpr Rgb kLightGray = 0xE7E7E7;
constexpr Rgb kEffectGreen = 0x00DE00;

constexpr TextId kSecondsWord{TextFile::UtilExt, 63};
constexpr TextId kHoursWord{TextFile::UtilExt, 75};
constexpr TextId kKindOpens{TextFile::UtilExt, 93};
constexpr TextId kRequiredRank{TextFile::UtilExt, 94};
constexpr TextId kRequirementCloses{TextFile::UtilExt, 95};
// The skill's kind is added to this id, so the kind words must stay in a row from here: kind 0
// takes 96 and kind 3 takes 99.
constexpr TextId kFirstKindWord{TextFile::UtilExt, 96};
constexpr TextId kKindCloses{TextFile::UtilExt, 100};
constexpr TextId kCastTimeOpens{TextFile::UtilExt, 101};
constexpr TextId kTimeCloses{TextFile::UtilExt, 102};
constexpr TextId kInstant{TextFile::UtilExt, 103};
constexpr TextId kPassive{TextFile::UtilExt, 104};
constexpr TextId kChannelTimeOpens{TextFile::UtilExt, 105};
constexpr TextId kCooldownOpens{TextFile::UtilExt, 106};
constexpr TextId kRangeOpens{TextFile::UtilExt, 107};
constexpr TextId kRangeCloses{TextFile::UtilExt, 108};
constexpr TextId kAreaOpens{TextFile::UtilExt, 109};
constexpr TextId kAreaBeforeKind{TextFile::UtilExt, 110};
constexpr TextId kAreaCloses{TextFile::UtilExt, 111};
constexpr TextId kMinutesWord{TextFile::UtilExt, 112};
constexpr TextId kExtraOpens{TextFile::UtilExt, 113};
constexpr TextId kExtraCloses{TextFile::UtilExt, 114};

constexpr int kTenthsPerSecond = 10;

// Whole seconds only, the odd tenths are dropped. 36655 tenths are 3665 seconds, written as 1
// hour, 1 minute and 5 seconds.
std::string cooldownText(int tenths) {
    const int seconds = tenths / kTenthsPerSecond;
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;

    std::string line = text(kCooldownOpens);
    if (hours > 0)
        line += std::to_string(hours) + ":" + text(kHoursWord);
    // Minutes are written after hours even when they are 0, so 3600 seconds read as 1, 0 and 0,
    // while 45 seconds show the seconds alone.
    if (hours > 0 || minutes > 0)
        line += std::to_string(minutes) + ":" + text(kMinutesWord);
    return line + std::to_string(seconds % 60) + text(kSecondsWord) + ">";
}

// Unlike the cooldown, this keeps the fraction: 15 tenths become 1.50.
std::string timeText(TextId opening, int tenths) {
    return text(opening) + qv::stringFormat("{0%.2f}", double(tenths) / kTenthsPerSecond) + text(kTimeCloses);
}

// Builds the text piece by piece in `detail_`, in the order in which `write` calls its sections.
// It keeps only a reference to the skill, which must outlive the writer.
class DetailWriter {
public:
    explicit DetailWriter(const SkillInfoData& skill) : skill_(skill) {}

    // Callable only on a temporary or a moved writer, because it moves the finished text out and
    // leaves nothing to write a second time.
    qv::AttributedString write(bool header) && {
        if (header)
            line(qv::stringFormat("          {0%s}({1%d}/{2%d})", skill_.name, skill_.level, skill_.maxLevel),
                 rgb::kRed);
        requirement(skill_.requireName1, text(kRequiredRank), skill_.requireHave1, skill_.requireNeed1);
        requirement(skill_.requireName2, ":", skill_.requireHave2, skill_.requireNeed2);
        if (!skill_.description.empty())
            line(skill_.description, kLightGray);
        kind();
        times();
        reach();
        effects();
        return std::move(detail_);
    }

private:
    void run(const std::string& words, Rgb color) {
        detail_.append(TextShow::getAttributedString(words, color, kGameFontSize, kGameFont));
    }

    void line(const std::string& words, Rgb color) { run(words + "\n\r", color); }

    // Only unmet requirements appear: having 3 of 5 writes a red line that names 5, having 5 of 5
    // writes nothing. An empty name means that there is no such requirement.
    void requirement(const std::string& name, const std::string& joint, int have, int need) {
        if (!name.empty() && have < need)
            line(name + joint + std::to_string(need) + text(kRequirementCloses), rgb::kRed);
    }

    bool hasKindWord() const {
        return skill_.active && (skill_.skillKind == 0 || skill_.skillKind == 1 || skill_.skillKind == 3);
    }

    // Looks up a word only for the kinds that have one; another kind would otherwise pick whatever
    // text stands at the resulting id.
    std::string kindWord() const { return hasKindWord() ? text(kFirstKindWord + skill_.skillKind) : ""; }

    void kind() {
        if (hasKindWord())
            line(text(kKindOpens) + kindWord() + text(kKindCloses), kLightGray);
        // A passive skill gets the passive line whatever its cast time; an active one without a
        // cast time counts as instant.
        if (!skill_.active)
            line(text(kPassive), rgb::kYellow);
        else if (skill_.primaryTime != 0)
            line(timeText(kCastTimeOpens, skill_.primaryTime), rgb::kYellow);
        else
            line(text(kInstant), kLightGray);
    }

    // A time of 0 means that the skill has none, and its line is left out.
    void times() {
        if (skill_.secondaryTime != 0)
            line(timeText(kChannelTimeOpens, skill_.secondaryTime), rgb::kYellow);
        if (skill_.longTime != 0)
            line(cooldownText(skill_.longTime), rgb::kYellow);
    }

    void reach() {
        // A range hides the area. With a range of 0, sides of 3 and 5 write the area as x3:5, and
        // with both sides 0 nothing is written.
        if (skill_.range != 0) {
            line(text(kRangeOpens) + std::to_string(skill_.range) + text(kRangeCloses), rgb::kYellow);
        } else if (skill_.rangeA + skill_.rangeB != 0) {
            const std::string area = qv::stringFormat("x{0%d}:{1%d}", skill_.rangeA, skill_.rangeB);
            // For a passive skill the kind word is empty, and the texts around it join directly.
            line(text(kAreaOpens) + area + text(kAreaBeforeKind) + kindWord() + text(kAreaCloses),
                 rgb::kYellow);
        }
    }

    void effects() {
        // Written without a line break, so the first effect, if there is one, continues on the
        // same line.
        if (skill_.extraValue != 0)
            run(text(kExtraOpens) + std::to_string(skill_.extraValue) + text(kExtraCloses), rgb::kGreen);
        for (const auto* lines : {&skill_.summaryLines, &skill_.detailLines, &skill_.moreLines}) {
            for (const std::string& effect : *lines)
                line(effect, kEffectGreen);
        }
    }

    // Borrowed from the reply; createSkillDetailWithoutName uses the writer up within one
    // expression, while the reply is still there.
    const SkillInfoData& skill_;
    qv::AttributedString detail_;
};

} // namespace

// Gives an empty text when there is no reply or the reply carries no skill.
qv::AttributedString UtilExt::createSkillDetailWithoutName(const SkillInfoReponse* reply, bool header) {
    return reply && reply->info ? DetailWriter(*reply->info).write(header) : qv::AttributedString();
}

} // namespace quivane
