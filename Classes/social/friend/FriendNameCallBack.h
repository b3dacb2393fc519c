#pragma once

// What the friend list hands a name to when it is opened to pick a friend.

#include <cstdint>
#include <string>

namespace quivane {

class FriendNameCallBack {
public:
    virtual ~FriendNameCallBack() = default;

    virtual void setFriendName(std::string name) = 0;
    /// For the pickers that also want the role.
    virtual void setFriendNameAndRoleId(std::string /*name*/, uint32_t /*roleId*/) {}
};

} // namespace quivane
