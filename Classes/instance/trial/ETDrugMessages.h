#pragma once

// The messages of the endless trial's shop: the goods of one of its tabs, with the stones to pay with, and
// the upgrade of one of them.

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

/// One of the shop's goods.
struct _drugItem {
    uint32_t id = 0;
    uint32_t iconId = 0;
    std::string title;
    /// Zero: greyed.
    uint32_t active = 0;
    std::string subtitle;
    std::string detail;
    std::string detailNote;
    uint32_t upgradeCost = 0;
    /// 0: it can be upgraded; 1: not now; 2: at its top level.
    uint8_t state = 0;

    static _drugItem read(NetPackage& package);
};

class ETDrugRequest : public Request {
public:
    ETDrugRequest() : Request(msg::ETDrugList) {}
    void write(NetPackage& package) const override;
    virtual int32_t getTab() const { return tab; }
    virtual void setTab(int32_t value) { tab = value; }

private:
    int32_t tab = 0;
};

class ETDrugResponse : public RefusableResponse {
public:
    explicit ETDrugResponse(bool success) : RefusableResponse(msg::ETDrugListReply, success) {}
    void read(NetPackage& package) override;
    virtual uint32_t getMaterial() const { return material; }
    virtual void setMaterial(uint32_t value) { material = value; }

    std::vector<_drugItem> items;

private:
    uint32_t material = 0;
};

class ETDrugUpdateRequest : public Request {
public:
    ETDrugUpdateRequest() : Request(msg::ETDrugUpdate) {}
    void write(NetPackage& package) const override;
    virtual int32_t getId() const { return id; }
    virtual void setId(int32_t value) { id = value; }

private:
    int32_t id = 0;
};

class ETDrugUpdateResponse : public RefusableResponse {
public:
    explicit ETDrugUpdateResponse(bool success) : RefusableResponse(msg::ETDrugUpdateReply, success) {}
    void read(NetPackage& package) override { readRefusal(package); }
};

} // namespace quivane
