#pragma once
// The turn step's rules as the game installs them: the resolver, the command runner, the item
// use, the rules round and the consequences of moves answer the port; the rest keeps the port's
// defaults until its rules are built.

namespace orvane::battle {

void install_game_turn_rules();

} // namespace orvane::battle
