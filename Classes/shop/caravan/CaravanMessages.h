#pragma once

// The records of the caravan runs: the track with every running caravan, the trade roads, a start, a look
// at another's caravan and its robbery, and the end of a run. A reply too short for its counts reads as
// empty lists, and the package says that it was truncated.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

// Requests

class RunBusinessRequest : public Request {
public:
    RunBusinessRequest();
};

class StartRunBusinessInfoRequset : public Request {
public:
    StartRunBusinessInfoRequset();
};

class RunBusinessLeaveRequset : public Request {
public:
    RunBusinessLeaveRequset();
};

class QuickRunBusinessRequset : public Request {
public:
    QuickRunBusinessRequset();
};

class StartRunBusinessRequset : public Request {
public:
    StartRunBusinessRequset();
    void write(NetPackage& package) const override;

    virtual uint8_t getRoadType() const { return roadType_; }
    virtual void setRoadType(uint8_t roadType) { roadType_ = roadType; }
    virtual const std::string& getFriendName() const { return friendName_; }
    virtual void setFriendName(const std::string& name) { friendName_ = name; }

private:
    uint8_t roadType_ = 0; ///< The road's place in the list, from 0.
    std::string friendName_;
};

/// Names the owner of the caravan to look at.
class RobberyRunBusinessRequset : public Request {
public:
    RobberyRunBusinessRequset();
    void write(NetPackage& package) const override;

    virtual int32_t getRoleId() const { return roleId_; }
    virtual void setRoleId(int32_t roleId) { roleId_ = roleId; }

private:
    int32_t roleId_ = 0;
};

/// Names the owner of the caravan to rob.
class EnterRunBusinessFlagRequset : public Request {
public:
    EnterRunBusinessFlagRequset();
    void write(NetPackage& package) const override;

    virtual int32_t getRoldID() const { return roleId_; }
    virtual void setRoldID(int32_t roleId) { roleId_ = roleId; }

private:
    int32_t roleId_ = 0;
};

// Replies

/// One caravan on the track.
struct RunBusinessPlayer {
    std::string name;
    int32_t roleId = 0;
    float totalTime = 0;
    float remainTime = 0;
    uint8_t type = 0; ///< Chooses the colour of the owner's name.

    static RunBusinessPlayer read(NetPackage& package);
};

class RunBusinessResponse : public Response {
public:
    explicit RunBusinessResponse(bool = true);
    void read(NetPackage& package) override;

    virtual int getPlayerPer() const { return playerPer_; }
    virtual void setPlayerPer(int percent) { playerPer_ = percent; }
    virtual float getCdTime() const { return cdTime_; }
    virtual void setCdTime(float seconds) { cdTime_ = seconds; }
    virtual float getRemainTime() const { return remainTime_; }
    virtual void setRemainTime(float seconds) { remainTime_ = seconds; }
    virtual int getMsgNum() const { return msgNum_; }
    virtual void setMsgNum(int count) { msgNum_ = count; }
    virtual int getPlayerNum() const { return playerNum_; }
    virtual void setPlayerNum(int count) { playerNum_ = count; }

    /// Rich text, in the order of arrival.
    std::vector<std::string> messages;
    std::vector<RunBusinessPlayer> players;

private:
    int playerPer_ = 0;
    float cdTime_ = 0;
    float remainTime_ = 0;
    int msgNum_ = 0;
    int playerNum_ = 0;
};

/// One trade road.
struct RunBusinessItem {
    int32_t id = 0; ///< Chooses the road's pictures.
    std::string name;
    float time = 0;          ///< Seconds of a run, whole on the wire.
    std::string description; ///< Rich text.
    bool selected = false;
};

class StartRunBusinessInfoResponse : public Response {
public:
    explicit StartRunBusinessInfoResponse(bool = true);
    void read(NetPackage& package) override;

    virtual int getRoadNum() const { return roadNum_; }
    virtual void setRoadNum(int count) { roadNum_ = count; }

    /// In display order; the first is selected.
    std::vector<RunBusinessItem> roads;

private:
    int roadNum_ = 0;
};

class RunBusinessOverResponse : public Response {
public:
    explicit RunBusinessOverResponse(bool = true);
    void read(NetPackage& package) override;

    virtual uint8_t getWinType() const { return winType_; }
    virtual void setWinType(uint8_t type) { winType_ = type; }
    virtual const std::string& getStrTip() const { return strTip_; }
    virtual void setStrTip(const std::string& tip) { strTip_ = tip; }

private:
    uint8_t winType_ = 0;
    std::string strTip_;
};

class RobberyRunBusinessResponse : public Response {
public:
    /// The robbery state that forbids a robbery now.
    static constexpr uint8_t kNotNow = 1;
    /// A caravan can be robbed above this percentage.
    static constexpr uint8_t kRobbableAbove = 70;

    explicit RobberyRunBusinessResponse(bool = true);
    void read(NetPackage& package) override;

    virtual uint8_t getPlundType() const { return plundType_; }
    virtual void setPlundType(uint8_t type) { plundType_ = type; }
    virtual uint8_t getProfId() const { return profId_; }
    virtual void setProfId(uint8_t profession) { profId_ = profession; }
    virtual const std::string& getPlayerName() const { return playerName_; }
    virtual void setPlayerName(const std::string& name) { playerName_ = name; }
    virtual const std::string& getFriendName() const { return friendName_; }
    virtual void setFriendName(const std::string& name) { friendName_ = name; }
    virtual const std::string& getPlayerHp() const { return playerHp_; }
    virtual void setPlayerHp(const std::string& hp) { playerHp_ = hp; }
    virtual uint8_t getPlayerPer() const { return playerPer_; }
    virtual void setPlayerPer(uint8_t percent) { playerPer_ = percent; }
    virtual float getRemainTime() const { return remainTime_; }
    virtual void setRemainTime(float seconds) { remainTime_ = seconds; }
    virtual uint32_t getAwardNum() const { return awardNum_; }
    virtual void setAwardNum(uint32_t award) { awardNum_ = award; }

private:
    uint8_t plundType_ = 0;
    uint8_t profId_ = 0;
    std::string playerName_;
    std::string friendName_;
    std::string playerHp_; ///< As the server writes it.
    uint8_t playerPer_ = 0;
    float remainTime_ = 0;
    uint32_t awardNum_ = 0;
};

class StartRunBusinessResponse : public Response {
public:
    explicit StartRunBusinessResponse(bool = true);
    void read(NetPackage& package) override;

    virtual int getPlayerPer() const { return playerPer_; }
    virtual void setPlayerPer(int percent) { playerPer_ = percent; }
    virtual float getRemainTime() const { return remainTime_; }
    virtual void setRemainTime(float seconds) { remainTime_ = seconds; }

private:
    int playerPer_ = 0;
    float remainTime_ = 0;
};

class EnterRunBusinessFlagResponse : public Response {
public:
    explicit EnterRunBusinessFlagResponse(bool = true);
};

} // namespace quivane
