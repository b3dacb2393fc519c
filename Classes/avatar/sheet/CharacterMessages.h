/*
 * Declares the summary request and the replies as data holders: `read` fills the public fields,
 * and the sheet and its pop-up then use them directly. The fields of the summary stand in the
 * order in which they are read. Until then they are zero or empty.
 */
#pragma once

// The messages of the character sheet: the attribute summary, the detailed values and the titles.

#include "Classes/avatar/sheet/AttributeDetailList.h"
#include "Classes/net/AbstractMessage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class PersonalAttributeRequest : public Request {
public:
    PersonalAttributeRequest();
};

class PersonalAttributeResponse : public Response {
public:
    PersonalAttributeResponse();
    void read(NetPackage& package) override;

    std::string name;
    // The sheet shows none of the `extra` fields, but they must still be read to keep the later
    // ones in place.
    std::string extraText1;
    std::string extraText2;
    std::string title;
    std::string jxzText;
    uint32_t extraValue1 = 0;
    uint32_t honour = 0;
    uint32_t extraValue2 = 0;
    // Both maxima are also written to the local `User`, except while the transformation fights,
    // when they are that form's.
    uint32_t maxHp = 0;
    uint32_t maxMp = 0;
    uint16_t level = 0;
    uint32_t extraValue3 = 0;
    uint16_t power = 0;
    uint16_t agility = 0;
    uint16_t intelligence = 0;
    uint16_t spirit = 0;
    // Attack and defence are held unsigned, as read, and shown as signed numbers.
    uint32_t physicalAttackMin = 0;
    uint32_t physicalAttackMax = 0;
    uint32_t magicalAttackMin = 0;
    uint32_t magicalAttackMax = 0;
    uint32_t physicalDefense = 0;
    uint32_t magicDefense = 0;
    uint32_t physicalCrit = 0; ///< Hundredths of a per cent, as is `magicCrit`.
    uint32_t magicCrit = 0;
    uint16_t extraShort1 = 0;
    uint16_t extraShort2 = 0;
    uint32_t jjjfPoints = 0;
    std::string poxxText;
    uint8_t profession = 0; ///< Of the transformed form.
    uint32_t zcjfPoints = 0;
};

class PersonalDetailResponse : public Response {
public:
    PersonalDetailResponse();
    void read(NetPackage& package) override;

    AttributeDetailBlock values{};
};

class TitleListResponse : public Response {
public:
    static constexpr size_t kMaxTitles = 255;

    struct Title {
        // Sent back to the server when the player picks this title.
        uint32_t id = 0;
        std::string name;
        // Puts a small picture on the title's row in the list.
        bool marked = false;
    };

    TitleListResponse();
    /// Keeps the first `kMaxTitles`.
    void read(NetPackage& package) override;

    std::vector<Title> titles;
};

} // namespace quivane
