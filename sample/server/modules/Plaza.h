#pragma once

// The plaza's cards. The role has none until it makes one; a realm may give it one from the start.

#include <string>

namespace sample {

class Realm;

/// The first photo of the role's own album, which the photo server keeps from the start.
inline constexpr char kOwnAlbumPhoto[] = "/photos/100/100-0.jpg";

/// Gives the role its own card under that name, as making one in the plaza would.
void makeOwnPlazaCard(Realm& realm, const std::string& name);
/// The same, with the album's first photo on the card.
void makeOwnPlazaCardWithPhoto(Realm& realm, const std::string& name);

} // namespace sample
