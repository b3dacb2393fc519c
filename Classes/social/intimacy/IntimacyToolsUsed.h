#pragma once

// The window in which the player uses intimacy items on a friend: how many, picked on a keypad, and which
// friend, picked from the friend list, with the points that the choice gives.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/social/friend/FriendNameCallBack.h"
#include "Classes/social/intimacy/IntimacyMessages.h"

namespace engine {
class LabelTTF;
}

namespace qv_uiedit {
class UELabel;
}

namespace quivane {

class IntimacyToolsUsed : public Screen, public UINumInputListener, public FriendNameCallBack {
public:
    static constexpr TextId kPoints{TextFile::Warning, 556};

    /// Copies `reply`, which stays the caller's. `a` and `b` are kept for the item pop-up and not used.
    /// Autoreleased; null without its layout.
    static IntimacyToolsUsed* node(const IntimacyResponse* reply, uint16_t a, uint16_t b);

    bool init(const IntimacyResponse* reply, uint16_t a, uint16_t b);
    void setClosedEvent() override { setClosed(); }

    void setFriendNameAndRoleId(std::string name, uint32_t roleId) override;
    /// The window asks for the role id as well; a name alone is no pick.
    void setFriendName(std::string /*name*/) override {}
    void getInputNum(int32_t value, uint8_t kind) override;

    uint32_t friendRoleId() const { return friendRoleId_; }
    int32_t count() const { return count_; }

private:
    void openKeypad();
    void pickFriend();
    void use();
    void onUsed(NetPackage& package);
    void showCount();

    IntimacyResponse reply_;
    engine::Ref<engine::LabelTTF> countLabel_;
    /// The layout's "syxg": the points that the chosen count gives.
    qv_uiedit::UELabel* effectLabel_ = nullptr;
    uint32_t friendRoleId_ = 0;
    int32_t count_ = 1;
    uint16_t a_ = 0;
    uint16_t b_ = 0;
};

} // namespace quivane
