/*
 * Reads the magic array's replies and writes the request that places a card. The array reply is
 * parsed into locals and stored only when the whole body was there, so a short one leaves the
 * earlier state in place. The skill list instead drops its old contents first.
 */
#include "Classes/pet/PetMagicMessages.h"

namespace quivane {

void PetMagicArrayInfoResponse::read(NetPackage& package) {
    // Only the value 1 is followed by a card block; with any other, the assists' count comes next
    // and the centre stays a default card.
    const uint8_t main = package.popU8();
    PetCardInfo centre;
    if (main == 1)
        centre.read(package);
    auto assists = readElements(package, package.popCount<uint16_t>(kLeastPetCardBlock), [](NetPackage& in) {
        PetCardInfo card;
        card.read(in);
        return card;
    });
    auto magicSkills =
        readElements(package, package.popCount<uint16_t>(kLeastPetMagicSkillInfo), [](NetPackage& in) {
            PetMagicSkillInfo skill;
            skill.read(in);
            return skill;
        });
    // Three bytes is the least that an empty string takes.
    auto texts = readElements(package, package.popCount<uint16_t>(3), &NetPackage::popString);
    if (package.truncated())
        return;
    hasMain = main;
    mainCard = std::move(centre);
    assistCards = std::move(assists);
    skills = std::move(magicSkills);
    lines = std::move(texts);
}

void PetMagicSkillInfoResponse::read(NetPackage& package) {
    skills.clear();
    texts.clear();
    // The count is signed: one below zero is an empty list.
    auto entries =
        readElements(package, package.popCount<int16_t>(kLeastPetMagicSkillInfo + 3), [](NetPackage& in) {
            std::pair<PetMagicSkillInfo, std::string> entry;
            entry.first.read(in);
            entry.second = in.popString();
            return entry;
        });
    // Splits the pairs into two lists of equal length, so one index finds a skill and its text.
    for (auto& [skill, text] : entries) {
        skills.push_back(skill);
        texts.push_back(std::move(text));
    }
}

void PetMagicSkillDetailResponse::read(NetPackage& package) {
    name = package.popString();
    state = package.popU8();
    iconId = package.popU16();
    number = package.popU16();
    thirdNumber = package.popU16();
    description = package.popString();
    secondText = package.popString();
}

void PetMagicAddAssitRequest::write(NetPackage& package) const {
    package.pushDataToBody(place);
    package.pushDataToBody(cardId);
}

} // namespace quivane
