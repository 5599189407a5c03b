#pragma once
// Floor objects scattered by the floor script over a share of the room cells: the kinds and
// their weights come from a script table, the objects are taken in turn.
struct lua_State;

namespace orvane::battle {

// The script function: one table {percentage, id or {id, weight}, ...}. Malformed entries are
// logged and skipped; no results. Nothing without a live battle.
int BTL_AddInitialStopSp(lua_State* L);

} // namespace orvane::battle
