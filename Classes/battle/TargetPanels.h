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

/// An HP or MP bar, which empties towards its right end.
class TargetBar {
public:
    /// Takes the place of that image box of the layout.
    void replace(const LayoutView& layout, const char* box, const std::string& picture,
                 engine::Point offset = {});
    /// False when it shows these values already. A maximum of 0 gives an empty bar.
    bool show(uint32_t value, uint32_t maximum);

private:
    engine::Ref<engine::ProgressTimer> bar_;
    std::optional<std::pair<uint32_t, uint32_t>> shown_;
};

class PlayerTargetUI : public TargetUI {
public:
    /// As the snow battle shows HP. Whoever lives has at least 1%.
    static std::string getPerHP(uint32_t hp, uint32_t maxHp);
    /// The player's HP and its most, as the panel writes them into its HP label, which it writes too.
    std::string getAllHP();

    using TargetUI::init;
    bool init(Player& player);
    void update(float seconds) override;

private:
    UnitRef<Player> player_;
    TargetBar hpBar_;
    TargetBar mpBar_;
};

class MonsterTargetUI : public TargetUI {
public:
    ~MonsterTargetUI() override;
    using TargetUI::init;
    bool init(Monster& monster);
    void update(float seconds) override;

private:
    UnitRef<Monster> monster_;
    TargetBar hpBar_;
};

class NpcTargetUI : public TargetUI {
public:
    using TargetUI::init;
    bool init(const Npc& npc);
};

class MaterialTargetUI : public TargetUI {
public:
    using TargetUI::init;
    bool init(const InteractMetiral& material);
};

} // namespace quivane
