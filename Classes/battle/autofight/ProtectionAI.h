#pragma once

// The auto-fight settings that the server keeps for the player, and the protection loop: every 0.3 s it
// drinks the chosen HP or MP potion when the figure falls to its threshold, buying it through the server when
// the bag holds none and auto-buy is on. `UserData` owns it for the whole game; the loop runs whether or not
// auto-fight is on.

#include "Classes/battle/autofight/OnHookMessages.h"

#include <memory>
#include <string>

namespace quivane {

class ProtectionAI {
public:
    /// A figure that is full reads as this many per cent, so that no threshold drinks at full health.
    static constexpr uint32_t kFullProportion = 101;

    ProtectionAI();
    virtual ~ProtectionAI();
    ProtectionAI(const ProtectionAI&) = delete;
    ProtectionAI& operator=(const ProtectionAI&) = delete;

    virtual void update(float seconds);
    /// Never in the single-player mode.
    void start();
    void stop() { running_ = false; }
    bool isRunning() const { return running_; }

    /// Sends the settings when any of them changed since the last time.
    void saveSet();
    bool isChanged() const { return changed_; }

    OnHookSetResponse* getOnHookSetResponse() const { return settings_.get(); }
    /// Null for an index other than 0 (HP) and 1 (MP).
    ProtectionItem* getItem(uint8_t index) const;
    /// HP or MP in per cent of its maximum, truncated.
    uint32_t getProportion(uint8_t index) const;

    void setItem(uint8_t index, int32_t templateId, uint32_t iconId, uint32_t quality);
    void setItemProportion(uint8_t index, int percent);
    void setFunction(uint8_t index, bool on);
    void setProportion(uint8_t index, uint8_t percent);
    /// From the server's price list; not a change of the player's.
    void setItemInit(uint8_t index, int32_t cooldownTotal, int32_t price);
    /// A full cooldown starts.
    void setItemCD(uint8_t index);
    /// Lengthens the cooldown to at least that.
    void setItemCD(uint8_t index, int32_t seconds);

    bool getBuyFunction() const { return settings_->buy; }
    bool getRepairFunction() const { return settings_->repair; }
    bool getWarfreeFunction() const { return settings_->warfree; }
    bool getTeamFunction() const { return settings_->team; }
    bool getPVPFunction() const { return settings_->pvp; }
    bool getSaveFightFunction() const { return settings_->saveFight; }
    bool getChatFunction() const { return settings_->chat; }
    const std::string& getChatInfo() const { return settings_->chatInfo; }
    bool getPuWhiteFunction() const { return settings_->puWhite; }
    bool getPuBuleFunction() const { return settings_->puBlue; }
    bool getPuMaterialFunction() const { return settings_->puMaterial; }
    bool getPuDrugsFunction() const { return settings_->puDrugs; }
    bool getSoulSkillFunction() const { return settings_->soulSkill; }
    bool getCanUseDrugs() const { return settings_->canUseDrugs; }
    bool getCanUseRepair() const { return settings_->canUseRepair; }
    bool getCanUseSoulSkill() const { return settings_->canUseSoulSkill; }
    bool getNeedHigherLvlItem() const { return settings_->needHigherLvlItem; }
    bool isFenjieWhite() const { return settings_->fenjieWhite; }
    bool isFenjieBlue() const { return settings_->fenjieBlue; }

    void setBuyFunction(bool on) { change(settings_->buy, on); }
    void setRepairFunction(bool on) { change(settings_->repair, on); }
    void setWarfreeFunction(bool on) { change(settings_->warfree, on); }
    void setTeamFunction(bool on) { change(settings_->team, on); }
    void setPVPFunction(bool on) { change(settings_->pvp, on); }
    void setSaveFightFunction(bool on) { change(settings_->saveFight, on); }
    void setChatFunction(bool on) { change(settings_->chat, on); }
    void setChatInfo(const std::string& text) { change(settings_->chatInfo, text); }
    void setPuWhiteFunction(bool on) { change(settings_->puWhite, on); }
    void setPuBuleFunction(bool on) { change(settings_->puBlue, on); }
    void setPuMaterialFunction(bool on) { change(settings_->puMaterial, on); }
    void setPuDrugsFunction(bool on) { change(settings_->puDrugs, on); }
    void setFenjieWhite(bool on) { change(settings_->fenjieWhite, on); }
    void setFenjieBlue(bool on) { change(settings_->fenjieBlue, on); }
    /// Also adds the soul skill to a running auto-fight, or takes it out.
    void setSoulSkillFunction(bool on);
    void setNeedHigherLvlItem(bool on) { settings_->needHigherLvlItem = on; }

private:
    template <typename T> void change(T& field, const T& value) {
        field = value;
        changed_ = true;
    }
    void protect(uint8_t index, float seconds);
    void doProtection(uint8_t index);
    void warnOnce(ProtectionItem& item, float pause, const std::string& text);

    bool changed_ = false;
    std::unique_ptr<OnHookSetResponse> settings_;
    bool running_ = false;
};

} // namespace quivane
