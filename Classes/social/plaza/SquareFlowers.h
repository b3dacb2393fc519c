#pragma once

// Sending flowers to another plaza player: the server's offers, a free flower that has to wait between
// sendings and flowers with a price.

#include "Classes/app/screen/Screen.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

#include <set>
#include <vector>

namespace quivane {

/// One flower offer of the server.
class SquareFlowersData : public engine::Object {
public:
    enum Type : uint8_t { kFree = 0, kPriced = 1 };

    SquareFlowersData(uint8_t type = kFree, float value = 0) : type(type), value(value) {}

    virtual uint8_t getType() const { return type; }
    virtual void setType(uint8_t kind) { type = kind; }
    virtual float getValue() const { return value; }
    virtual void setValue(float amount) { value = amount; }

    uint8_t type = kFree;
    float value = 0; ///< The free one's seconds to wait, 0 when it can be sent; else the price.
};

class SquareFlowers : public Screen {
public:
    static constexpr float kTick = 0.5f;

    static SquareFlowers* create(uint32_t targetId);

    bool init(uint32_t targetId);

    void initFlowerData();
    void updateLabel(uint8_t index);
    void updateTime(float dt);
    void sendFlower(uint8_t index);

    const std::vector<engine::Ref<SquareFlowersData>>& offers() const { return offers_; }

private:
    void onOffers(NetPackage& package);
    void onSent(NetPackage& package);
    /// A button "b" and its user tag plus 1 sends the offer of that index.
    void onButton(Layout::Component& button);
    /// The rows of the pane, one for each offer that it shows.
    int rows() const;

    std::vector<engine::Ref<SquareFlowersData>> offers_;
    std::set<uint8_t> waiting_;
    uint32_t targetId_ = 0;
};

} // namespace quivane
