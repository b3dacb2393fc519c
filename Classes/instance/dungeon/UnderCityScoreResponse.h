#pragma once

// The score of a finished dungeon run or tower climb, which the result screen shows for a few seconds.

#include "Classes/net/AbstractMessage.h"

#include <array>

namespace quivane {

class UnderCityScoreResponse : public Response {
public:
    static constexpr size_t kBonusCount = 8;
    /// The bonus that a tower result leaves out.
    static constexpr size_t kDungeonOnlyBonus = 2;
    static constexpr uint8_t kGradeCount = 6;

    /// `ofTower` for the result of the tower of fate, which has one bonus less.
    explicit UnderCityScoreResponse(bool ofTower = false);

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    bool isTower() const { return ofTower_; }
    /// 0 the best, to 5; its picture is `gradePicture`, empty for any other grade.
    static const char* gradePicture(uint8_t grade);

    struct Score {
        uint32_t firstFigure = 0;
        uint32_t secondFigure = 0;
        uint8_t firstGrade = 0;
        uint8_t secondGrade = 0;
        std::array<uint16_t, kBonusCount> bonusPercent{};
        uint32_t thirdFigure = 0;
        uint32_t fourthFigure = 0;
    };

    Score score;
    float displaySeconds = 0;

private:
    bool ofTower_;
};

} // namespace quivane
