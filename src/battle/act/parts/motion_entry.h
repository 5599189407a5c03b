#pragma once
// The look of an action as the motion data scripts it: one entry per presentation id and unit
// kind names the attack motion and files parts under timing groups and time offsets. The action
// presentation looks the entry up, lets its parts move the timing marks, and plays the groups
// the action's outcome chooses.
#include "battle/act/parts/part.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle::act {

class action_t;
class play_context_t;
struct timeline_t;
struct timing_t;

// The group bits of a line's flags word; each stands for a position of the timing record.
inline constexpr std::int32_t group_start = 0x100;  // the constant 0
inline constexpr std::int32_t group_begin = 0x200;  // motion begin
inline constexpr std::int32_t group_strike = 0x400; // strike
inline constexpr std::int32_t group_hit = 0x800;    // hit time
inline constexpr std::int32_t group_impact = 0x1000; // impact
inline constexpr std::int32_t group_mask = 0x1F00;  // none set: the motion end

using part_list_t = std::vector<std::shared_ptr<part_t>>;
// Group bits -> time offset -> the parts filed there, in document order.
using part_group_t = std::map<std::int32_t, std::map<double, part_list_t>>;

struct motion_entry_t {
    string_t name;             // the acting unit's attack motion; empty for none
    std::int32_t end_flags = 0; // filing bits of the end-mark line
    double end_time = 0.0;
    std::int32_t end_group = 0; // 0 without an end mark: the motion end itself
    part_group_t common, hit, voiced, unvoiced, moved, stayed;
    bool needs_prepare = false;
    bool has_damage = false;
    bool suppresses_charge = false;
};

// Keyed by (unit kind, presentation id), compared as unsigned.
using motion_key_t = std::pair<std::uint32_t, std::uint32_t>;
using motion_map_t = std::map<motion_key_t, motion_entry_t>;

// The entries of a motion document; what is damaged is skipped and logged in one line.
motion_map_t read_motion_document(const ovd::value_t& root);

// The entries of the motion data, read on first use and kept until forgotten (the game data's
// reset forgets them).
motion_map_t& load_motions();
void forget_motions();

// The entry of the unit kind, else the entry every kind without one of its own shares (kind
// 0); null without either.
const motion_entry_t* find_motion(std::int32_t presentation_id, std::int32_t kind_id);

// The time of a part filed under the group bits at offset x.
double group_time(const timing_t& timing, std::int32_t group, double x);

// The parts' timing pre-pass, then the entry's end mark.
void prepare_motion(const motion_entry_t& entry, play_context_t& context, action_t& action, timing_t& timing);
// Plays the three groups the action's outcome chooses on its two sequences.
void play_motion(const motion_entry_t& entry, timeline_t& timeline, play_context_t& context, action_t& action,
                 timing_t& timing, bool has_throw_motion);

} // namespace orvane::battle::act
