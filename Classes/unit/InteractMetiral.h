#pragma once

// A herb, an ore or the like that the player can gather. The server switches it on and off; once gathered
// it is hidden for a while and comes back by itself.

#include "Classes/unit/Unit.h"

#include <string>

namespace quivane {

class InteractMetiral : public Unit {
public:
    enum Action : int16_t { kIdle, kSecondIdle, kBeingGathered, kGathered, kReappearing };

    /// Autoreleased.
    static InteractMetiral* initInteractMetiral();

    bool init() override;
    void update(float seconds) override;

    /// The kind is the server's and changes nothing here.
    void setShow(uint16_t showKind, uint16_t actorId);
    virtual void setAction(int action);
    int getAction() const { return action_; }
    void resetMatirial() { setAction(kReappearing); }
    void doInteract() { setAction(kBeingGathered); }
    void doAfterInteract() { setAction(kGathered); }
    void setSelectedEffect(bool on) override;
    void setShowName(bool show) override;

    /// Off, it is neither seen nor touched, and nobody aims at it.
    void setInteract(bool on);
    bool isInteract() const { return interact_; }
    /// Switches it off for that long.
    void setHide(int16_t seconds);

    /// The seconds that gathering takes.
    void setInteractTime(float seconds) { interactTime_ = seconds; }
    float getInteractTime() const { return interactTime_; }
    void setInteractName(std::string name) { name_ = std::move(name); }
    const std::string& getInteractName() const { return name_; }
    /// The caption of the gathering bar.
    void setInteractDis(std::string caption) { interactText_ = std::move(caption); }
    const std::string& getInteractDis() const { return interactText_; }
    /// The template.
    void setModeId(uint32_t id) { modeId_ = id; }
    uint32_t getModeId() const { return modeId_; }

private:
    void stepAnimation();

    std::string name_;
    std::string interactText_;
    uint32_t modeId_ = 0;
    float interactTime_ = 0;
    float hideTime_ = 0;
    int16_t action_ = kIdle;
    bool interact_ = false;
};

} // namespace quivane
