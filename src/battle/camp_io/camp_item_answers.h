#pragma once
// The rules' item use over the floor (the turn step's flicked weapon and the resolver's check of
// the worn weapon) asks the camp interface through the rules' port; this installs its answers.

namespace orvane::battle {

void install_camp_item_answers();

} // namespace orvane::battle
