#pragma once
// The party-switch port the program installs: a change of the active member reaches the open
// camp's switch listeners. Its other members keep the defaults.
#include "battle/system/party/active_player.h"

namespace orvane::camp {

class party_switch_port_t : public battle::party_switch_port_t {
public:
    // The open camp's listeners; null without a camp.
    std::vector<std::weak_ptr<battle::player_observer_t>>* camp_observers() override;
};

} // namespace orvane::camp
