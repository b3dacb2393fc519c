#pragma once

// Composing gems: several gems of one kind, perhaps a second material, and money make the next gem, as many
// times at once as the player chooses. The gem is one of the bag, or one set in a socket of the forge's
// equipment. Opened from the gem's detail pop-up, which it closes when it goes.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/gem/GemRecords.h"

#include <optional>

namespace quivane {

class ItemDetail;

class ItemComp final : public Screen, public UINumInputListener {
public:
    /// What the server is told of the gem.
    enum Mode : uint8_t { kBagGem = 0, kSocketGem = 1 };

    /// `item` null gives a screen that only closes. `holeIndex` and `equipment` name the socket of a
    /// `kSocketGem`; `packOrEqu` is where that equipment lies, 1 in the bag.
    static ItemComp* node(PropItemDisplay* item, ItemDetail* opener, uint8_t mode, uint8_t packOrEqu,
                          uint32_t holeIndex, UnitIdRef equipment);

    ~ItemComp() override;
    bool init(PropItemDisplay* item, ItemDetail* opener, uint8_t mode, uint8_t packOrEqu, uint32_t holeIndex,
              UnitIdRef equipment);

    void setClosedEvent() override { setClosed(); }
    void getInputNum(int32_t value, uint8_t kind) override;
    void show();

    uint16_t getCount() const { return count_; }
    const GemCompInfoResponse* getResponse() const { return response_; }

private:
    void askInfo();
    void compose();
    void chooseCount();
    void chooseLargest();
    void openDetail(const PropItemDisplay* item);
    void onInfo(NetPackage& package);
    void onComposed(NetPackage& package);
    void showMonthCard();

    void showTitle();
    void showNum();
    void showMaterial();
    void showMoney();
    void fillSlot(const char* canvas, const PropItemDisplay& item, uint16_t count, int16_t refineLevel);

    engine::Ref<PropItemDisplay> item_;
    engine::Ref<GemCompInfoResponse> response_;
    engine::Ref<MenuController> opener_;
    std::optional<UnitId> equipment_;
    MonthCardRate card_;
    uint32_t holeIndex_ = 0;
    uint16_t count_ = 1;
    uint8_t mode_ = kBagGem;
    uint8_t packOrEqu_ = 1;
    bool composed_ = false;
};

} // namespace quivane
