#pragma once

// The crop that grows on one field of the own manor: what was planted, how it looks and how long it still has
// to grow. It is read from a crop record; the field that shows it counts its time down.

#include "quivanelab/g2d/QVNode.h"

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

class ManorSeed : public qv::QVNode {
public:
    /// Autoreleased and empty.
    static ManorSeed* node();
    /// A crop record: field id, seed id, name, seconds left, picture id, animation id, quality, seconds in
    /// all.
    static ManorSeed* read(NetPackage& package);

    void initData(NetPackage& package);

    virtual uint8_t getFieldId() const { return fieldId_; }
    virtual void setFieldId(uint8_t id) { fieldId_ = id; }
    virtual uint32_t getSeedId() const { return seedId_; }
    virtual void setSeedId(uint32_t id) { seedId_ = id; }
    virtual const std::string& getSeedName() const { return seedName_; }
    virtual void setSeedName(std::string name) { seedName_ = std::move(name); }
    /// Seconds of growing still to go.
    virtual float getLeavGrownTime() const { return leavGrownTime_; }
    virtual void setLeavGrownTime(float seconds) { leavGrownTime_ = seconds; }
    /// The crop animation that the field shows: the sprite in its tens, the animation in its units.
    virtual uint32_t getPictureId() const { return pictureId_; }
    virtual void setPictureId(uint32_t id) { pictureId_ = id; }
    virtual uint32_t getAnimeId() const { return animeId_; }
    virtual void setAnimeId(uint32_t id) { animeId_ = id; }
    virtual uint8_t getQuality() const { return quality_; }
    virtual void setQuality(uint8_t quality) { quality_ = quality; }
    /// Seconds of growing in all.
    virtual uint32_t getGrownTime() const { return grownTime_; }
    virtual void setGrownTime(uint32_t seconds) { grownTime_ = seconds; }

    bool isWholeGrown() const { return leavGrownTime_ == 0; }
    /// Less than half of the growing time is left.
    bool isHalfGrown() const;

private:
    uint8_t fieldId_ = 0;
    uint32_t seedId_ = 0;
    std::string seedName_;
    float leavGrownTime_ = 0;
    uint32_t pictureId_ = 0;
    uint32_t animeId_ = 0;
    uint8_t quality_ = 0;
    uint32_t grownTime_ = 0;
};

} // namespace quivane
