#pragma once
// The rules as the game installs them behind the rules port: each answer the rules have built
// replaces the port's default.

namespace orvane::battle::logic {

void install_game_rules();
// The resolver's defeat outcomes: the player's defeat recorded, the settlement of a defeated
// unit, the rewards of a unit taken off the field and a companion leaving the party.
void install_defeat_outcomes();

} // namespace orvane::battle::logic
