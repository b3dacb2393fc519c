#pragma once

// What the friend list hands to the screen that opened it as a picker: the name of the friend that the
// player tapped, and in the picker that needs it the friend's role id as well.

#include <cstdint>
#include <string>

namespace quivane {

class FriendNameCallBack {
public:
    /// A client that goes is forgotten by the picker it registered with.
    virtual ~FriendNameCallBack();

    virtual void setFriendName(std::string name) = 0;
    /// Only the intimacy window asks for the role id; the others take the name alone.
    virtual void setFriendNameAndRoleId(std::string /*name*/, uint32_t /*roleId*/) {}
};

} // namespace quivane
