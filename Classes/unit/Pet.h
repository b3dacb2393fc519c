#pragma once

// A monster that follows a master. Its name has the colour of its quality and its master's name above it.
// Where memory or the settings ask for it, other players' pets all share one plain figure.

#include "Classes/unit/Monster.h"
#include "Classes/unit/NamePlate.h"

namespace quivane {

class Pet : public Monster {
public:
    /// Autoreleased.
    static Pet* initPet();

    void setMasterId(const UnitId& id) { masterId_ = id; }
    const std::optional<UnitId>& getMasterId() const { return masterId_; }
    bool isMasterId(UnitIdRef id) const { return id && masterId_ == id.value(); }
    void setMasterName(std::string name) { masterName_ = std::move(name); }
    void setNation(uint8_t nation) { nation_ = nation; }
    uint8_t getNation() const { return nation_; }
    void setIsMyPet(bool mine) { isMyPet_ = mine; }
    bool isMyPet() const { return isMyPet_; }
    void setQuality(uint8_t quality) { quality_ = quality; }
    /// The colour of the master's name, from the next `setShowName` on.
    void setNameColorType(NameColorKind kind) { nameColorType_ = kind; }
    /// This pet's size against others of its template.
    void setScaleValueParam(uint8_t percent) { scaleFactor_ = percent / 100.0f; }

    void setSpriteScale(uint16_t tenths) override;
    void setShow(uint16_t showKind, uint16_t actorId, bool async, bool keep, float level) override;
    void changeToLowRes(bool low);
    /// Chooses the figure again, after the settings have changed.
    void refreshPet();

    void setShowName(bool show) override;
    /// Moves the labels to the present figure's head.
    void refreshName();

private:
    void loadFigure(uint16_t actorId, uint16_t tenths, bool async, bool keep, float level);
    void showMasterName();
    float nameY() const;
    float masterNameY() const;

    std::optional<UnitId> masterId_;
    std::string masterName_;
    float displayScale_ = 1;
    float scaleFactor_ = 1;
    uint16_t actorId_ = 0;
    uint8_t nation_ = 0;
    uint8_t quality_ = 1;
    NameColorKind nameColorType_ = NameColorKind::Peaceful;
    bool isMyPet_ = false;
    bool lowRes_ = false;
};

} // namespace quivane
