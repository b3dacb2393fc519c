#pragma once

// What the start of an insect game brings: the stages of its spawn schedule, the kinds of insect, the
// formations and the figures that turn its score into a reward. Times arrive in tenths of a second, the
// probability in percent and the score rate in thousandths; they are kept here in seconds and fractions.

#include "engine/base/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// A counted record that is also copied as a value: a copy takes every field and starts with its own single
/// reference.
struct ManorGameValue : engine::Object {
    ManorGameValue() = default;
    ManorGameValue(const ManorGameValue&) : engine::Object() {}
    ManorGameValue& operator=(const ManorGameValue&) { return *this; }
};

/// One stage of the spawn schedule.
struct ManorGameRule : ManorGameValue {
    float frequency = 0;    ///< Seconds between two spawns.
    uint32_t showCount = 0; ///< Spawns in the stage.
    float remainTime = 0;   ///< Seconds an insect stays; after the last stage, the wait before the end.

    virtual float getFrequency() const { return frequency; }
    virtual void setFrequency(float seconds) { frequency = seconds; }
    virtual uint32_t getShowCount() const { return showCount; }
    virtual void setShowCount(uint32_t count) { showCount = count; }
    virtual float getRemainTime() const { return remainTime; }
    virtual void setRemainTime(float seconds) { remainTime = seconds; }
};

/// One kind of insect.
struct ManorGameSprite : ManorGameValue {
    enum Type : uint8_t { kFormationInsect = 1, kBedbug = 2 };

    uint8_t type = 0;
    uint32_t resId = 0;    ///< Of its picture.
    float probability = 0; ///< 0 to 1.
    uint16_t score = 0;

    virtual uint8_t getType() const { return type; }
    virtual void setType(uint8_t kind) { type = kind; }
    virtual uint32_t getResId() const { return resId; }
    virtual void setResId(uint32_t picture) { resId = picture; }
    virtual float getProbability() const { return probability; }
    virtual void setProbability(float chance) { probability = chance; }
    virtual uint16_t getScore() const { return score; }
    virtual void setScore(uint16_t points) { score = points; }
};

/// A set of fields that fill at once when the score reaches `killNum`.
struct ManorGameFormation : ManorGameValue {
    uint16_t killNum = 0;
    uint16_t value = 0; ///< Bit i is the game's i-th field.
    float remainTime = 0;

    virtual uint16_t getKillNum() const { return killNum; }
    virtual void setKillNum(uint16_t score) { killNum = score; }
    virtual uint16_t getValue() const { return value; }
    virtual void setValue(uint16_t fields) { value = fields; }
    virtual float getRemainTime() const { return remainTime; }
    virtual void setRemainTime(float seconds) { remainTime = seconds; }
};

/// The body of the game's start reply.
struct ManorGameStart {
    uint8_t bottles = 0;
    uint32_t recoverSeconds = 0;
    uint32_t fieldAnimeId = 0;
    bool showRules = false;
    std::string ruleDesc;
    std::vector<ManorGameRule> rules;
    std::vector<ManorGameSprite> sprites;
    uint8_t bedbugLimit = 0;
    std::vector<ManorGameFormation> formations;
    float scoreRate = 0;
    float harvestLimit = 0;

    static ManorGameStart read(NetPackage& package);
};

} // namespace quivane
