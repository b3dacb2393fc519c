#pragma once

// The auto-fight settings as the server keeps them (0x5909 in, 0x590A out), and the list of items that may
// serve as a protection item (0x5913). The settings record lives for the whole game; each 0x5909 refills it.

#include "Classes/battle/autofight/SimpleItem.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/net/messages/autofight.h"

#include <array>
#include <string>
#include <vector>

namespace quivane {

/// A potion that the protection loop drinks at a threshold.
struct ProtectionItem {
    static constexpr uint8_t kDefaultThreshold = 50;

    bool on = false; ///< Only kept and sent: a threshold of 0 is what switches the item off.
    uint8_t threshold = kDefaultThreshold; ///< Per cent of HP (the first item) or MP (the second).
    int32_t templateId = 0;
    std::string name;
    uint32_t iconId = 0;
    uint32_t quality = 0;
    float cdNow = 0; ///< Seconds.
    float cdTotal = 0;
    float warningPause = 0; ///< No new warning while it runs.
    int32_t price = 0;
};

struct OnHookSettings {
    enum ItemIndex : uint8_t { kHpItem = 0, kMpItem = 1, kItemCount = 2 };

    std::array<ProtectionItem, kItemCount> items;
    bool buy = false;
    bool repair = false;
    bool warfree = false;
    bool team = false;
    bool pvp = false;
    bool saveFight = false;
    bool chat = false;
    std::string chatInfo;
    bool puWhite = false;
    bool puBlue = false;
    bool puMaterial = false;
    bool puDrugs = false;
    bool soulSkill = false;
    // What the server allows, never sent back.
    bool canUseDrugs = false;
    bool canUseRepair = false;
    bool canUseSoulSkill = false;
    bool needHigherLvlItem = false;
    bool fenjieWhite = false;
    bool fenjieBlue = false;
};

class OnHookSetResponse : public Response, public OnHookSettings {
public:
    OnHookSetResponse() : Response(msg::LoadOHSetReply) {}

    /// Replaces every setting; a short body leaves the record as it was.
    void read(NetPackage& package) override;
};

/// Writes the record that it refers to, which outlives it.
class OnHookSetRequest : public Request {
public:
    explicit OnHookSetRequest(const OnHookSettings& settings)
        : Request(msg::SaveOHSet), settings_(settings) {}
    void write(NetPackage& package) const override;

private:
    const OnHookSettings& settings_;
};

class OnHookSelectItemResponse : public Response {
public:
    OnHookSelectItemResponse() : Response(msg::GetOHItemListReply) {}
    void read(NetPackage& package) override;

    std::vector<SimpleItem> items;
};

} // namespace quivane
