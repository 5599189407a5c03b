#pragma once
// Where a computer-controlled unit aims the skill it chose: the directions in which the skill
// reaches units it may aim at, thinned by its target rules, narrowed to the kind of unit it
// prefers, one of them and one target in it.
#include "battle/logic/candidates/ai_targets.h"
#include "battle/logic/commands/turn_command.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::battle::logic {

struct aimed_skill_t {
    std::int32_t direction = -1;
    std::shared_ptr<unit::unit_t> target;
};

struct aim_switches_t {
    bool k116 = false;
    bool k130 = false;
    bool open_row = false; // the unit's current row has byte 0x45 bit 6
};

// The options of each direction (or the hold partner), thinned by the target rules.
aim_options_t skill_options(const aim_t& aim, unit::unit_t* acting, const std::vector<std::int32_t>& directions,
                            const aim_switches_t& switches);
// A unit of a resist family aiming a skill of plain attacks (with an element) and conditions
// leaves out the targets its family records as immune (not for blind units, kind 26 or rows with
// byte 0x54 bit 7); options left without targets go.
void drop_immune_targets(const aim_t& aim, aim_options_t& options);
// The preference cascade; the options kept, possibly none.
aim_options_t prefer_options(const aim_t& aim, aim_options_t options, bool open_row);
// The option and target the skill is used at; none when no option is left.
std::optional<aimed_skill_t> aim_skill(const aim_t& aim, unit::unit_t* acting, const std::vector<std::int32_t>& directions,
                                       const turn_command_t* turn_record, const aim_switches_t& switches);

} // namespace orvane::battle::logic
