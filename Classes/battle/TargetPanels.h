#pragma once

// The target panel of each kind of unit. `TargetUI::setTarget` makes them.

#include "Classes/battle/TargetUI.h"

namespace engine {
class ProgressTimer;
}

namespace quivane {

class InteractMetiral;
class Monster;
class Npc;
class Player;

/// HP in percent, as the snow battle shows it. Whoever lives has at least 1%.
std::string hpInPercent(uint32_t hp, uint32_t maxHp);

/// An HP or MP bar, which empties towards its right end.
class TargetBar {
public:
    /// Takes the place of that image box of the layout.
    void replace(const LayoutView& layout, const char* box, const std::string& picture,
                 engine::Point offset = {});
    /// A maximum of 0 gives an empty bar.
    void set(uint32_t value, uint32_t maximum);
    /// Sets it only when the values differ from those it showed last, which are 0 at first; false when they
    /// do not.
    bool show(uint32_t value, uint32_t maximum);

private:
    engine::Ref<engine::ProgressTimer> bar_;
    uint32_t lastValue_ = 0;
    uint32_t lastMaximum_ = 0;
};

class PlayerTargetUI : public TargetUI {
public:
    /// The player's HP in percent.
    std::string getPerHP() const;
    /// The player's HP and its most, as the panel writes them into its HP label, which it writes too.
    std::string getAllHP();

    bool init() override;
    void update(float seconds) override;

private:
    void showHp(uint32_t hp, uint32_t maxHp);

    UnitRef<Player> player_;
    TargetBar hpBar_;
    TargetBar mpBar_;
};

class MonsterTargetUI : public TargetUI {
public:
    ~MonsterTargetUI() override;
    bool init() override;
    void update(float seconds) override;

private:
    UnitRef<Monster> monster_;
    TargetBar hpBar_;
};

class NpcTargetUI : public TargetUI {
public:
    bool init() override;
};

class MaterialTargetUI : public TargetUI {
public:
    bool init() override;
};

} // namespace quivane
