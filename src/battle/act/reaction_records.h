#pragma once
// The records a target's reaction shows beside its HP change. The rules fill them while a turn
// is resolved; the target-reaction orders give them their fields.
namespace orvane::battle::act {

// One unit's HP change caused by a collision (a knock-back into another unit or a wall).
struct crash_t {};

// The player's MP, TP and DP changes of one action.
struct party_change_t {};

// An object thrown or shot by an action, and the items an action scatters.
struct throw_t {};
struct scatter_list_t {};

} // namespace orvane::battle::act
