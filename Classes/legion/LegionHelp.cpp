/*
 * Looks up display strings: professions through `PersonalAttribute`, guild texts in the ini file,
 * which is loaded anew at each call.
 */
#include "Classes/legion/LegionHelp.h"

#include "Classes/avatar/sheet/PersonalAttribute.h"
#include "quivanelab/file/IniSimpleTool.h"

namespace quivane {
namespace {

constexpr char kFile[] = "legion.ini";
constexpr char kSection[] = "Legion";

} // namespace

std::string LegionHelp::LHGetProfession(uint8_t profession) {
    return PersonalAttribute::getProString(profession);
}

std::string LegionHelp::LHGetText(int n) {
    qv::IniSimpleToolA texts;
    if (texts.LoadFile(kFile) < 0)
        return kUnreadable;
    // Number 3 is looked up under the key "3".
    return texts.GetString(kSection, std::to_string(n), "");
}

} // namespace quivane
