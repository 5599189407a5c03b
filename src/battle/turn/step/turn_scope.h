#pragma once
// The guard of one turn step: opened first, it reserves the order list and clears the player's
// command record; closed last, it counts the turn and appends the turn's end. A step left by an
// exception is not closed: its orders are thrown away, so no counter may move for it either.
#include "battle/turn/step/turn_rules.h"

namespace orvane::battle {

class turn_scope_t {
public:
    turn_scope_t(system_t& system, order_list_t& orders);
    turn_scope_t(const turn_scope_t&) = delete;
    turn_scope_t& operator=(const turn_scope_t&) = delete;

    // Advances `pc_turns` and `en_turns` as counted (the player's command record cleared with an
    // enemy turn) and appends the turnend_t order.
    void close();

    system_t* system;
    order_list_t* orders;
    bool count_player_turn = true;
    bool count_enemy_turn = true;
};

// The player's command record in its controller emptied, when there is a player.
void clear_player_command(system_t& system);

} // namespace orvane::battle
