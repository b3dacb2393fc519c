#pragma once

// The replies of the guild dungeon: its list with the guild's power, its settings, its ranking, and a
// question of the sacrifice quiz. A refused reply holds only the server's text.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

struct LegionUnderCityInfo {
    static constexpr uint32_t kMaxStars = 5;

    uint32_t id = 0; ///< What the enter request carries.
    std::string name;
    uint32_t undercityId = 0; ///< The dungeon whose drops it shows.
    uint32_t requiredLevel = 0;
    uint32_t openHour = 0;
    uint32_t openMinute = 0;
    uint32_t stars = 0; ///< 0 to 5 as sent.
    uint32_t rangeLow = 0;
    uint32_t rangeHigh = 0;
    uint32_t done = 0; ///< Shown as "done/total".
    uint32_t total = 0;
    uint32_t shownNumber = 0;
    bool canEdit = false; ///< The player may change the settings.
    std::string help;
    uint32_t pictureId = 0; ///< "dungeon/<id>.png"

    static LegionUnderCityInfo read(NetPackage& package);
};

// Body with result 0: u32 power, u32 maximum power, u32 count, the records.
class LegionUnderCityResponse : public RefusableResponse {
public:
    explicit LegionUnderCityResponse(bool success);

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    virtual uint32_t getCityCount() const { return uint32_t(cities.size()); }
    virtual uint32_t getCurrPower() const { return currPower_; }
    virtual uint32_t getMaxPower() const { return maxPower_; }

    std::vector<LegionUnderCityInfo> cities;

private:
    uint32_t currPower_ = 0;
    uint32_t maxPower_ = 0;
};

struct LegionUndercitySetInfoItem {
    uint32_t difficultyId = 0;
    uint32_t undercityId = 0;
    std::string name;

    static LegionUndercitySetInfoItem read(NetPackage& package);
};

// Body with result 0: u32 difficulty, u32 dungeon, u32 hour, u32 minute, u32 n, the choices.
class LegionUndercitySetInfoRespose : public RefusableResponse {
public:
    explicit LegionUndercitySetInfoRespose(bool success);

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    virtual uint32_t getCurrDiffId() const { return currDiffId_; }
    virtual uint32_t getUndercityId() const { return undercityId_; }
    virtual uint32_t getTimeHour() const { return timeHour_; }
    virtual uint32_t getTimeMin() const { return timeMin_; }

    std::vector<LegionUndercitySetInfoItem> choices;

private:
    uint32_t currDiffId_ = 0;
    uint32_t undercityId_ = 0;
    uint32_t timeHour_ = 0;
    uint32_t timeMin_ = 0;
};

struct LegionUndercityRankItem {
    uint32_t rank = 0;
    uint32_t roleId = 0;
    std::string name;
    uint32_t profession = 0;
    uint32_t firstValue = 0;
    uint32_t secondValue = 0;

    static LegionUndercityRankItem read(NetPackage& package);
};

// Body with result 0: u32 n, the rows.
class LegionUndercityRankResponse : public RefusableResponse {
public:
    explicit LegionUndercityRankResponse(bool success);

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    virtual uint32_t getRankListCount() const { return uint32_t(rows.size()); }

    std::vector<LegionUndercityRankItem> rows;
};

// Body: unit id entity, u32 current number, u32 maximum number, u32 seconds to answer, unit id question,
// u32 id, string question, four strings, the answers. Read only with result 0.
class LegoinUnderCitySacrificeRespose : public Response {
public:
    static constexpr size_t kAnswerCount = 4;

    LegoinUnderCitySacrificeRespose();

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    virtual UnitId getEntityId() const { return question_.entityId; }
    virtual UnitId getQuestionId() const { return question_.questionId; }
    virtual uint32_t getCurrNum() const { return question_.currNum; }
    virtual uint32_t getMaxNum() const { return question_.maxNum; }
    virtual uint32_t getTime() const { return question_.time; }
    virtual uint32_t getId() const { return question_.id; }
    virtual std::string getQuestion() const { return question_.question; }
    const std::array<std::string, kAnswerCount>& answers() const { return question_.answers; }

private:
    struct Question {
        UnitId entityId;
        uint32_t currNum = 0;
        uint32_t maxNum = 0;
        uint32_t time = 0; ///< Seconds to answer.
        UnitId questionId;
        uint32_t id = 0;
        std::string question;
        std::array<std::string, kAnswerCount> answers;
    };

    Question question_;
};

} // namespace quivane
