#pragma once
// Which party member is the player character: game variable 0, switched by the scripts, the
// dungeon input and the camp menus, with the player unit replaced on a live floor.
#include "battle/presentation/command_chain.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::battle {

namespace unit {
class player_unit_t;
}

// An open camp's view of the active player (the camp's own menus).
class player_observer_t {
public:
    virtual ~player_observer_t() = default;
    virtual void player_changed(std::int32_t id) = 0;
};

// What a switch asks of the parts around the floor; the floor controller, the camp and the
// save requests install theirs. The defaults: the controller never waits, no camp is open and a
// save request goes nowhere.
class party_switch_port_t {
public:
    virtual ~party_switch_port_t() = default;
    // Whether the floor controller waits for the player's command.
    virtual bool controller_waiting() { return false; }
    // The open camp's observers, in order; null while no camp is open.
    virtual std::vector<std::weak_ptr<player_observer_t>>* camp_observers() { return nullptr; }
    // Marks an automatic save as pending.
    virtual void request_pending_save() {}
};

party_switch_port_t& party_switch_port();
// Null puts the defaults back.
void install_party_switch_port(party_switch_port_t* port);

struct switched_player_t {
    std::shared_ptr<unit::player_unit_t> unit;
    bool ok = false;
    command_chain_ptr node; // later commands of the change follow it; none without a floor
};

// Without a dungeon only variable 0 changes. On a floor, unless forced, only while the
// controller waits or a camp is open; the player unit is then placed, or replaced where the
// previous one stands.
switched_player_t switch_player(std::int32_t id, std::int32_t mode, bool forced);
// Id 0 is refused; after a switch the open camp's observers hear of it.
switched_player_t set_active_player(std::int32_t id, std::int32_t mode, bool forced);

struct next_player_t {
    bool ok = false;
    std::shared_ptr<unit::player_unit_t> unit;
    std::int32_t id = 0;
};
// The member after the active one (the first after the last, or when the active one is none).
next_player_t next_active_player(std::int32_t mode);

} // namespace orvane::battle
