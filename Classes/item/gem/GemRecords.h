#pragma once

// What the server says about composing, transforming and exchanging one gem, and the month card's share in
// the second material that a run of compositions or transformations uses.

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

/// The month card's rate: the first `cardTimes` runs take the usual second material each, every run beyond
/// them `rateAfter`.
struct MonthCardRate {
    bool monthCard = false; ///< The player holds one.
    uint32_t cardTimes = 0;
    uint32_t rateAfter = 0;

    /// The flag and `cardTimes`, as both replies of a compose or a transformation end.
    void readStanding(NetPackage& package);
};

/// The second material that `count` runs need, counted as the screens show it: in 16 bits, at the card's
/// rate once `count` reaches its `cardTimes`.
uint16_t secondMaterialNeeded(uint32_t perRun, uint32_t count, const MonthCardRate& card);

/// Composing one gem into the next: the reply to the question of what it costs and gives.
class GemCompInfoResponse : public Response {
public:
    GemCompInfoResponse();
    void read(NetPackage& package) override;

    uint16_t maxCount = 0;                 ///< 0: nothing can be composed now.
    engine::Ref<PropItemDisplay> material; ///< Its count is what the player owns.
    uint16_t materialPerCompose = 0;
    engine::Ref<PropItemDisplay> extra; ///< The second material; its count is what the player owns.
    uint16_t extraPerCompose = 0;       ///< 0: no second material is needed.
    uint32_t moneyPerCompose = 0;
    engine::Ref<PropItemDisplay> product;
};

/// One way to transform a gem: with one of `required` for each gem, into one of `product`.
struct GemChangeOption {
    engine::Ref<PropItemDisplay> required; ///< Its count is what the player owns.
    engine::Ref<PropItemDisplay> product;
};

class GemChangeInfoResponse : public Response {
public:
    GemChangeInfoResponse();
    void read(NetPackage& package) override;

    engine::Ref<PropItemDisplay> source; ///< Its count is what the player owns.
    uint32_t moneyPerChange = 0;
    engine::Ref<PropItemDisplay> extra; ///< Its count is what the player owns.
    uint32_t extraPerChange = 0;
    bool extraWaived = false; ///< The second material is neither checked nor counted in the maximum.
    std::vector<GemChangeOption> options;
};

/// A gem as the exchange names it.
struct GemExchangeEntry {
    static GemExchangeEntry read(NetPackage& package);

    uint32_t templateId = 0;
    std::string name;
    uint16_t owned = 0;
    uint16_t icon = 0;
    uint8_t quality = 0;
    uint8_t detailKind = 0; ///< Goes with the template id when its description is asked for.
};

class GemExchangeInfoResponse : public Response {
public:
    GemExchangeInfoResponse();
    void read(NetPackage& package) override;

    GemExchangeEntry source;
    std::vector<GemExchangeEntry> targets;
    uint32_t feePerExchange = 0;
};

} // namespace quivane
