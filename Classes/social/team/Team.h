#pragma once

// The party that the local player belongs to. Only the server changes it; the roster keeps the HUD and the
// marks of the members' units in step. A record that is cut short changes nothing.

#include "Classes/app/ListenerSlot.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

struct TeamMateFields {
    int32_t roleId = 0;
    std::string name;
    uint8_t reserved = 0;
    uint8_t profession = 0;
    int16_t level = 0;
    uint32_t hp = 0; ///< Life and mana are 0 until the first update.
    uint32_t max_hp = 0;
    uint32_t mp = 0;
    uint32_t max_mp = 0;
    bool isOnline = false;
    bool leader = false;
    std::string mapName;
    std::string serverName;
    uint8_t sameServer = 0;
    int32_t vipLevel = 0;
};

/// Whatever shows a member keeps a reference to it.
class TeamMate : public engine::Object, public TeamMateFields {};

/// The roster's slot empties as its listener goes.
class TeamUpdateListener : public SlotListener {
public:
    virtual void teamUpdate() = 0;

protected:
    ~TeamUpdateListener() = default;
};

class Team : public engine::Object {
public:
    using Mates = std::vector<engine::Ref<TeamMate>>;

    /// There is one listener, whichever roster is current.
    static void setTeamUpdateListener(TeamUpdateListener* listener) { updateListener_.set(listener); }
    /// Empties the slot. A listener that is destroyed leaves it by itself, so that its end never takes the
    /// place of one that came after it.
    static void removeTeamUpdateListener() { updateListener_.set(nullptr); }

    /// Reads the leader and the members. A body cut short changes nothing; ask the package `truncated()`.
    void createTeam(NetPackage& package);
    void addTeamMate(NetPackage& package);
    void roleInfoChange(NetPackage& package);
    void setLeader(int32_t roleId);
    void removeTeamMate(int32_t roleId);
    /// The party has dissolved.
    void removeTeam();
    /// Has the HUD and the listener show the current roster, once it has taken the place of another.
    static void refreshViews();

    /// In the order of arrival, the local player among them.
    /// A copy: the roster keeps the records, and may change while the caller goes through them.
    Mates getTeamMates() const { return mates_; }
    TeamMate* getTeamMate(int32_t roleId) const;
    int getTeamMatesNum() const { return static_cast<int>(mates_.size()); }
    int32_t getLeaderId() const { return leaderId_; }

private:
    static engine::Ref<TeamMate> parseTeamMate(NetPackage& package);
    static void notifyListener();
    void admit(const engine::Ref<TeamMate>& mate);

    static inline ListenerSlot<TeamUpdateListener> updateListener_;

    Mates mates_;
    int32_t leaderId_ = 0;
};

} // namespace quivane
