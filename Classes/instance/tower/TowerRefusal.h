#pragma once

// The tower's pages are refused alike: the server's text, then a byte that says whether it goes in a notice
// box (1) or on the warning line.

namespace quivane {

class NetPackage;

/// Reads the refusal from a refused reply and shows it where the server asked; a notice box answers
/// `okAction`, which nobody listens for.
void showTowerRefusal(NetPackage& package, const char* okAction);

} // namespace quivane
