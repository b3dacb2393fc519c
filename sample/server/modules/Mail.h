#pragma once

// Letters that the game itself writes to a role: what another player paid it, or what it was sent while it
// was away. The role takes what a letter carries from its mailbox, as from any other mail.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

#include <string>
#include <vector>

namespace sample {

struct Letter {
    std::string title;
    std::string sender;
    std::string text;
    std::vector<Item> items{};
    uint32_t gold = 0;
    uint32_t diamonds = 0;
};

/// Puts the letter first in the role's mailbox, each item with an id of the role's own; the role hears of it
/// with its other unread mails when it next enters a map. False, and nothing is kept, when no account has
/// that role any more.
bool post(Realm& realm, uint32_t roleId, Letter letter);

} // namespace sample
