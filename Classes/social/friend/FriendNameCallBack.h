#pragma once

// What the friend list hands to the screen that opened it as a picker: the name of the friend that the
// player tapped, and in the picker that needs it the friend's role id as well.

#include "Classes/app/ListenerSlot.h"

#include <cstdint>
#include <string>

namespace quivane {

/// The picker's slot empties as its client goes.
class FriendNameCallBack : public SlotListener {
public:
    virtual void setFriendName(std::string name) = 0;
    /// Only the intimacy window asks for the role id; the others take the name alone.
    virtual void setFriendNameAndRoleId(std::string /*name*/, uint32_t /*roleId*/) {}

protected:
    ~FriendNameCallBack() = default;
};

} // namespace quivane
