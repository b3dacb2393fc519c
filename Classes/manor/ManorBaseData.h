#pragma once

// The own manor's figures as the server last gave them: name, level and exp, the yield bonus and the stock of
// bottles with the time until the next one returns. The manor screen holds one, and every view reads it.

#include "engine/base/Object.h"

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

class ManorBaseData : public engine::Object {
public:
    /// Autoreleased.
    static ManorBaseData* create();

    virtual const std::string& getName() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }
    virtual uint16_t getLevel() const { return level_; }
    virtual void setLevel(uint16_t level) { level_ = level; }
    virtual uint32_t getExp() const { return exp_; }
    virtual void setExp(uint32_t exp) { exp_ = exp; }
    virtual uint32_t getExpForUpgrade() const { return expForUpgrade_; }
    virtual void setExpForUpgrade(uint32_t exp) { expForUpgrade_ = exp; }
    /// In percent.
    virtual uint16_t getExtraYieldRate() const { return extraYieldRate_; }
    virtual void setExtraYieldRate(uint16_t rate) { extraYieldRate_ = rate; }
    virtual uint8_t getBottleMax() const { return bottleMax_; }
    virtual void setBottleMax(uint8_t count) { bottleMax_ = count; }
    virtual uint8_t getBottleCur() const { return bottleCur_; }
    virtual void setBottleCur(uint8_t count) { bottleCur_ = count; }
    /// Seconds until the next bottle returns; 0 when none is on its way.
    virtual float getRecoverTime() const { return recoverTime_; }
    virtual void setRecoverTime(float seconds) { recoverTime_ = seconds; }

private:
    std::string name_;
    uint16_t level_ = 0;
    uint32_t exp_ = 0;
    uint32_t expForUpgrade_ = 0;
    uint16_t extraYieldRate_ = 0;
    uint8_t bottleMax_ = 0;
    uint8_t bottleCur_ = 0;
    float recoverTime_ = 0;
};

/// Level, exp, exp for the next level and yield bonus, in the order in which several replies carry them.
struct ManorProgress {
    uint16_t level = 0;
    uint32_t exp = 0;
    uint32_t expForUpgrade = 0;
    uint16_t extraYieldRate = 0;

    static ManorProgress read(NetPackage& package);
    void applyTo(ManorBaseData& data) const;
};

} // namespace quivane
