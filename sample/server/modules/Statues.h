#pragma once

// The statues in town, as others reach them.

namespace sample {

class Realm;

/// Forgets which statues the role has worshipped today, so that it may worship each again.
void forgetTodaysWorship(Realm& realm);

} // namespace sample
