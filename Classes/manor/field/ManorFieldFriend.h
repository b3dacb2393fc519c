#pragma once

// A field of a friend's manor, as the visit shows it: locked, open, or with a crop that may need water. A
// touch waters it, whatever its state; the reply plays the watering and shows what it gained.

#include "Classes/manor/field/ManorField.h"

namespace quivane {

class NetPackage;

/// A field record of a friend's manor.
struct FriendFieldRecord {
    enum State : uint8_t { kLocked = 0, kOpen = 1, kPlanted = 2 };

    uint8_t fieldId = 0;
    uint8_t state = kLocked;
    uint32_t cropAnimeId = 0;
    bool needHelp = false;

    static FriendFieldRecord read(NetPackage& package);
};

class ManorFieldFriend : public ManorField {
public:
    static ManorFieldFriend* create(uint32_t friendId);
    explicit ManorFieldFriend(uint32_t friendId) : friendId_(friendId) {}

    void initDate(ui::UESurfaceNode* surface, const FriendFieldRecord& record);
    /// Reads its record whole first; a short one changes nothing.
    virtual void initDate(ui::UESurfaceNode* surface, NetPackage& package);
    void updateFieldShow() override;
    void touchEvent() override;

    void setWateringAnimeData(uint32_t reducedSeconds, uint32_t animeId, uint32_t experience);

    uint32_t friendId() const { return friendId_; }
    bool needHelp() const { return needHelp_; }

private:
    using ManorField::initDate;

    /// The end of a watering's animation: it tells what that watering did, whatever came after it.
    void wateringAnimeFinishCB(ui::SimpleAnimat* animation, uint32_t reducedSeconds, uint32_t experience);

    uint32_t friendId_ = 0;
    uint8_t fieldState_ = FriendFieldRecord::kLocked;
    uint32_t cropAnimeId_ = 0;
    bool needHelp_ = false;
    uint32_t reducedSeconds_ = 0;
    uint32_t gainedExp_ = 0;
};

} // namespace quivane
