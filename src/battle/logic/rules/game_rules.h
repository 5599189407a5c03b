#pragma once
// The rules as the game installs them behind the rules port: each answer the rules have built
// replaces the port's default.

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

void install_game_rules();
// The map-marker refresh that the game rules' `update_markers` runs: the turn flow's, which
// lies above the rules and installs it (none: nothing is refreshed).
using marker_refresh_t = void (*)(unit::unit_t& player);
void install_marker_refresh(marker_refresh_t refresh);
// The resolver's defeat outcomes: the player's defeat recorded, the settlement of a defeated
// unit, the rewards of a unit taken off the field and a companion leaving the party.
void install_defeat_outcomes();

} // namespace orvane::battle::logic
