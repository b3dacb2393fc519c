#pragma once

// All that the server tells about one skill, soul skill or node of the soul tree.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quivane {

struct SkillInfoData {
    std::string name;
    std::string description;

    // A requirement without a name, or that needs 0, is none.
    std::string requireName1;
    uint8_t requireHave1 = 0;
    uint8_t requireNeed1 = 0;
    std::string requireName2;
    uint8_t requireHave2 = 0;
    uint8_t requireNeed2 = 0;

    // In tenths of a second.
    uint16_t longTime = 0;
    uint16_t primaryTime = 0;
    uint16_t secondaryTime = 0;

    uint8_t range = 0;
    uint8_t skillKind = 0; ///< Of an active skill: 0 to 3.
    uint8_t rangeA = 0;
    uint8_t rangeB = 0;
    uint8_t extraByte = 0;
    uint16_t extraValue = 0; ///< Not on the wire.

    std::vector<std::string> detailLines;
    std::vector<std::string> summaryLines;
    std::vector<std::string> moreLines;

    uint8_t leadByte = 0;
    uint8_t level = 0; ///< 0 while it is not learnt.
    uint8_t maxLevel = 0;
    bool active = false;
    uint32_t skillId = 0;
    uint16_t iconId = 0;
    uint8_t learnable = 0;

    // Of a soul tree node only.
    uint8_t treeFlag = 0;
    uint32_t soulExpNeeded = 0;

    uint8_t hasEmblem = 0;     ///< 1 when the skill can carry one.
    uint8_t emblemSection = 0; ///< 1 when the next three were sent.
    std::string emblemName;
    uint8_t emblemLevel = 0;
    uint8_t emblemEquipped = 0; ///< 1 when the rest was sent.
    uint32_t emblemPicture = 0;
    std::string emblemText;
    uint8_t emblemValue = 0;
};

class SkillInfoReponse : public Response {
public:
    SkillInfoReponse();

    // Each makes a fresh `info`.
    void read(NetPackage& package) override;
    virtual void soulTreeRead(NetPackage& package);

    std::optional<SkillInfoData> info;
};

/// The same for a skill of the transformation.
class AvatarSkillInfoReponse : public SkillInfoReponse {
public:
    AvatarSkillInfoReponse();
};

} // namespace quivane
