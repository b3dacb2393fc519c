#pragma once

// A floor of the tower of fate: its picture and lock at once, and its numbers, texts and price from the
// server. Entering asks first, naming the price when no free entry is left, and remembers the floor's page
// so that the tower opens there next time.

#include "Classes/app/screen/Screen.h"

#include <cstdint>
#include <memory>

namespace quivane {

class TOFResponseToUnitFBDetail;

class TOFFBDetail final : public Screen {
public:
    static constexpr char kLayout[] = "mingyunzhita/ui_mtzt1.gui.xml";
    static constexpr int kDropSlots = 5;

    /// Autoreleased; null without its layout.
    static TOFFBDetail* create(uint32_t floorId, uint8_t state, uint32_t picture, uint16_t freeEntriesLeft,
                               int page);

    TOFFBDetail();
    ~TOFFBDetail() override;

    bool init(uint32_t floorId, uint8_t state, uint32_t picture, uint16_t freeEntriesLeft, int page);
    void fillFBData();

    /// Null before the first answer; empty after a refused one.
    const TOFResponseToUnitFBDetail* detail() const { return detail_.get(); }

private:
    void onDetail(NetPackage& package);
    void askToEnter();
    void enter(uint32_t floorId);
    /// Drop slot 1 to 5.
    void showDrop(int slot);

    uint8_t state_ = 0;
    uint16_t freeEntriesLeft_ = 0;
    int page_ = 0;
    std::unique_ptr<TOFResponseToUnitFBDetail> detail_;
};

} // namespace quivane
