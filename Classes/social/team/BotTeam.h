#pragma once

// The companions that the server runs for the local player. They are listed after the party's members.

#include "Classes/app/ListenerSlot.h"
#include "Classes/unit/UnitId.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// Whatever shows a companion keeps a reference to it.
class BotTeamMate : public engine::Object {
public:
    void read(NetPackage& package);

    UnitId id;
    std::string name;
    uint8_t profession = 0;
    uint8_t level = 0;
    uint32_t hp = 0;
    uint32_t max_hp = 0;
    std::string mapName;
};

/// The bot team's slot empties as its listener goes.
class BotTeamUpdateListener : public SlotListener {
public:
    virtual void botTeamUpdate() = 0;

protected:
    ~BotTeamUpdateListener() = default;
};

class BotTeam : public engine::Object {
public:
    using Mates = std::vector<engine::Ref<BotTeamMate>>;

    /// There is one listener, whichever bot team is current; null for none.
    static void setBotTeamUpdateListener(BotTeamUpdateListener* listener) { updateListener_.set(listener); }

    /// Does nothing for a companion that is there already.
    void addTeamMate(const engine::Ref<BotTeamMate>& mate);
    void delTeamMate(const UnitId& id);
    /// Reads a companion's new life.
    void updateMate(NetPackage& package);

    /// A copy; the bot team keeps the records.
    Mates getTeamMates() const { return mates_; }
    int getTeamMatesNum() const { return static_cast<int>(mates_.size()); }
    bool isEmpty() const { return mates_.empty(); }

private:
    static void notifyListener();
    Mates::const_iterator find(const UnitId& id) const;

    static inline ListenerSlot<BotTeamUpdateListener> updateListener_;

    Mates mates_;
};

} // namespace quivane
