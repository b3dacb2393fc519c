#pragma once

// The tower of fate, as others reach it.

namespace sample {

class Realm;

/// Forgets which news of the tower's other pages the role has been told, so that the next climb tells them
/// again.
void forgetTowerNews(Realm& realm);
/// Forgets that the role has read today's notice of the extra rewards.
void forgetTheExtraNotice(Realm& realm);

} // namespace sample
