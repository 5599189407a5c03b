#pragma once
// The rules as the game installs them behind the rules port: each answer the rules have built
// replaces the port's default.

namespace orvane::battle::logic {

void install_game_rules();

} // namespace orvane::battle::logic
