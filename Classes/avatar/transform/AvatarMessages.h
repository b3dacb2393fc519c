#pragma once

// The messages of the transformation: its attributes, and the sync items that it studies and raises.

#include "Classes/avatar/sheet/AttributeDetailList.h"
#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <map>
#include <string>

namespace quivane {

class AvatarAttributeRequest : public Request {
public:
    AvatarAttributeRequest();
};

class AvatarAttributeResponse : public Response {
public:
    AvatarAttributeResponse();
    void read(NetPackage& package) override;

    AttributeDetailBlock baseAttributes{};
    AttributeDetailBlock addedAttributes{};
    uint8_t profession = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    uint32_t mp = 0;
    uint32_t maxMp = 0;
    int32_t powerScore = 0;
};

/// One item that the transformation can study and then raise level by level.
struct _SyncItem {
    enum State : uint8_t { kNotStudied = 0, kStudied = 1, kAtMaximum = 2 };

    static _SyncItem read(NetPackage& package);

    int32_t itemId = 0;
    std::string itemName;
    int32_t pictureId = 0;
    int32_t itemLevel = 0;
    int32_t extraValue1 = 0;
    std::string itemDescription;
    int32_t extraValue2 = 0;
    int32_t moneyCost = 0; ///< Of the next study or level, as is `expCost`.
    int32_t expCost = 0;
    uint8_t itemState = kNotStudied;
};

class AvatarSyncRequest : public Request {
public:
    AvatarSyncRequest();
};

class AvatarSyncResponse : public Response {
public:
    AvatarSyncResponse();
    /// Empties the items first. A key sent twice keeps the later item; a body cut short keeps the items it
    /// held, with zeros and empty texts for the rest.
    void read(NetPackage& package) override;

    virtual int32_t getMoney() const { return money_; }
    virtual void setMoney(int32_t money) { money_ = money; }
    virtual int32_t getExp() const { return exp_; }
    virtual void setExp(int32_t exp) { exp_ = exp; }

    /// By ascending key.
    std::map<int32_t, _SyncItem> syncItems;

private:
    int32_t money_ = 0;
    int32_t exp_ = 0;
};

/// Studies the item, or raises it a level once studied. The reply carries only the header's result.
class AvatarSyncUpdateRequest : public Request {
public:
    explicit AvatarSyncUpdateRequest(int32_t id = 0);
    void write(NetPackage& package) const override;

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t id) { id_ = id; }

private:
    int32_t id_ = 0;
};

} // namespace quivane
