#pragma once

// The tower of fate, as others reach it.

namespace sample {

class Realm;

/// Forgets which news of the tower's other pages the role has been told, so that the next climb tells them
/// again.
void forgetTowerNews(Realm& realm);

} // namespace sample
