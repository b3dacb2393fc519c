/*
 * Reads the result of a dungeon or tower run into a score and starts its display time. The flag
 * given to the constructor picks both the message number and the body layout, so it has to match
 * the reply being read.
 */
#include "Classes/instance/dungeon/UnderCityScoreResponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/dungeon.h"

namespace quivane {

namespace {

constexpr float kShownSeconds = 5;
/// The wire counts grades upward from the worst.
constexpr uint8_t kBestGradeOnWire = 5;

/// A value above the best comes out as a grade beyond the worst, which has no picture.
uint8_t gradeFromWire(uint32_t value) {
    // 5 gives 0 and 0 gives 5; 7 wraps round to 254. Only the low byte counts, so 261 also gives
    // 0.
    return uint8_t(kBestGradeOnWire - uint8_t(value & 0xFF));
}

} // namespace

UnderCityScoreResponse::UnderCityScoreResponse(bool ofTower)
    : Response(ofTower ? msg::SecondDungeonScore : msg::DungeonScore), ofTower_(ofTower) {}

void UnderCityScoreResponse::read(NetPackage& package) {
    Score read;
    read.firstFigure = package.popU32();
    read.secondFigure = package.popU32();
    read.firstGrade = gradeFromWire(package.popU32());
    read.secondGrade = gradeFromWire(package.popU32());
    for (size_t i = 0; i < kBonusCount; ++i) {
        // For a tower, index 2 takes nothing from the package and stays 0; the third value sent
        // goes to index 3.
        if (!(ofTower_ && i == kDungeonOnlyBonus))
            read.bonusPercent[i] = uint16_t(package.popU32());
    }
    read.thirdFigure = package.popU32();
    read.fourthFigure = package.popU32();
    if (package.truncated())
        return;
    score = read;
    // Set only with a complete score, and back to the full time on each one.
    displaySeconds = kShownSeconds;
}

const char* UnderCityScoreResponse::gradePicture(uint8_t grade) {
    static constexpr const char* kPictures[kGradeCount] = {"fbs.png", "fba.png", "fbb.png",
                                                           "fbc.png", "fbd.png", "fbe.png"};
    return grade < kGradeCount ? kPictures[grade] : "";
}

} // namespace quivane
