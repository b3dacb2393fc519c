#pragma once

// The pop-up in which the player types the name of a player to add to the friend list or the blacklist.
// A refusal shows in its result line and leaves it open for another name.

#include "Classes/app/input/CommonInputComponent.h"

namespace quivane {

class FriendNameInput : public CommonInputComponent {
public:
    /// In the Thai, Vietnamese and South-East Asian editions; elsewhere `kMaxCharacters`.
    static constexpr uint16_t kMaxCharactersLong = 18;
    static constexpr uint16_t kMaxCharacters = 10;

    /// `listKind` is `PlayerListResponse::kFriends` or `kBlacklist`. Autoreleased; null without its layout.
    static FriendNameInput* node(uint8_t listKind);
    explicit FriendNameInput(uint8_t listKind);

    bool init() override;
    void setClosedEvent() override { setClosed(); }
    std::string getTitle() override;
    std::string getDescription() override;
    std::string getButtonName() override;
    std::string getPlaceHolder() override;

private:
    void add();
    void onAdded(NetPackage& package);

    uint8_t listKind_ = 0;
};

/// A tap beside the box of a name pop-up closes it.
void closeOnTapOutside(Layout& layout, MenuController& popUp);

} // namespace quivane
