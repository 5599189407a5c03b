#pragma once
// What falls to the party besides items when a unit is defeated: a kotodama, youkon and
// youriki, each decided by its own rule and drawn from its own stream of the dungeon-run record,
// so one decision never shifts another's draws. The six drop switches of the battle turn each
// off for ordinary enemies or bosses.
#include "foundation/text/rc_string.h"

#include <array>
#include <cstdint>

namespace orvane::battle {

class system_t;
namespace unit {
class unit_t;
}

// The kotodama the unit id yields (its grade from the script's opened kotodama), or 0.
std::int32_t kotodama_drop(system_t& system, std::int32_t unit_id, bool boss);

// What youkon_drop and youriki_drop answer.
enum drop_result_t : std::int32_t { drop_none = 0, drop_ordinary = 1, drop_boss = 2 };

// `variant`: an ordinary enemy's second chance column.
std::int32_t youkon_drop(system_t& system, bool boss, bool variant);
// Kind 0 nothing, 1 an ordinary enemy's amount, 2 a boss's; 1 without a reward reference row.
std::int32_t youkon_amount(system_t& system, std::int32_t kind);
std::int32_t youriki_drop(system_t& system, std::int32_t unit_id, const unit::unit_t& unit, bool variant);

// Whether the elite is the last of its base id on the floor, once per base id and battle
// (remembered in `system_t::lyriki`).
bool last_of_kind(system_t& system, const unit::unit_t& unit);

// The battle-log lines of a kotodama (its name filled in) and of youkon (one, or the amount).
string_t kotodama_log_line(std::int32_t id);
string_t youkon_log_line(std::int32_t amount);

// The pop-ups at a point, with a log line 0.25 s later when `log` asks and there is something.
void popup_kotodama(system_t& system, std::int32_t id, bool log, std::array<float, 2> point);
void popup_youkon(system_t& system, std::int32_t amount, bool log, std::array<float, 2> point);

// The scripts' pop-ups at the player: nothing without a player unit, for grade 0 or for an
// amount below 1.
void popup_kotodama_at_player(system_t& system, std::int32_t unit_id, std::int32_t grade, bool log);
void popup_youkon_at_player(system_t& system, std::int32_t amount, bool log);

} // namespace orvane::battle
