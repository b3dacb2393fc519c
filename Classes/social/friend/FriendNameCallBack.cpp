/*
 * A client's destructor withdraws it from the friend list's picker slot.
 */
#include "Classes/social/friend/FriendNameCallBack.h"

#include "Classes/social/friend/FriendListUI.h"

namespace quivane {

FriendNameCallBack::~FriendNameCallBack() {
    FriendListUI::forgetFriendNameCallBack(this);
}

} // namespace quivane
