/*
 * Takes the replies of the character sheet apart, field by field. The pops carry no field names,
 * so their order and widths are the format itself, and one pop too many or too few shifts all that
 * follow. A `read` reports no failure of its own: the caller asks the package whether it was
 * truncated before it uses the object.
 */
#include "Classes/avatar/sheet/CharacterMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/character.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

TitleListResponse::Title readTitle(NetPackage& package) {
    // Braced initializers are evaluated from left to right, so the three pops happen in this
    // order. As arguments of a plain function call they would have no fixed order.
    return {.id = package.popU32(), .name = package.popString(), .marked = package.popBool()};
}

} // namespace

PersonalAttributeRequest::PersonalAttributeRequest() : Request(msg::PersonalAttribute) {}

PersonalAttributeResponse::PersonalAttributeResponse() : Response(msg::PersonalAttributeReply) {}

void PersonalAttributeResponse::read(NetPackage& package) {
    // The loops read runs of fields of one type in the order listed, so moving a name within a
    // list changes which value it receives.
    for (std::string* field : {&name, &extraText1, &extraText2, &title, &jxzText})
        *field = package.popString();
    for (uint32_t* field : {&extraValue1, &honour, &extraValue2, &maxHp, &maxMp})
        *field = package.popU32();
    // The level is 16 bits wide between 32-bit fields, so it cannot join the loop before it.
    level = package.popU16();
    extraValue3 = package.popU32();
    for (uint16_t* field : {&power, &agility, &intelligence, &spirit})
        *field = package.popU16();
    for (uint32_t* field : {&physicalAttackMin, &physicalAttackMax, &magicalAttackMin, &magicalAttackMax,
                            &physicalDefense, &magicDefense, &physicalCrit, &magicCrit})
        *field = package.popU32();
    extraShort1 = package.popU16();
    extraShort2 = package.popU16();
    jjjfPoints = package.popU32();
    poxxText = package.popString();
    profession = package.popU8();
    zcjfPoints = package.popU32();
    // No screen shows the honour; it is logged for whoever looks into a player's figures.
    if (!package.truncated())
        engine::log("PersonalAttributeResponse honour %u", unsigned(honour));
}

PersonalDetailResponse::PersonalDetailResponse() : Response(msg::AttributInfoReply) {}

void PersonalDetailResponse::read(NetPackage& package) {
    values = readAttributeDetailBlock(package);
}

TitleListResponse::TitleListResponse() : Response(msg::TitleListReply) {}

void TitleListResponse::read(NetPackage& package) {
    // A number and a text that the list has no use for.
    package.skip(4);
    package.popString();
    titles = readList<uint32_t>(package, readTitle);
    // The cut comes after the read: of 300 titles the first 255 stay.
    if (titles.size() > kMaxTitles)
        titles.resize(kMaxTitles);
}

} // namespace quivane
