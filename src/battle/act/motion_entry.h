#pragma once
// The look of an action as the motion data scripts it: one entry per presentation id and unit
// kind names the attack motion and files parts under groups. The motion data's reader fills
// the entries; the action presentation looks them up, lets their parts move the timing marks
// and plays the groups the action's outcome chooses.
#include "foundation/rc_string.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace orvane::battle::act {

class action_t;
class play_context_t;
struct timeline_t;
struct timing_t;

enum class motion_group_t { common, hit, voiced, unvoiced, moved, stayed };

class motion_entry_t {
public:
    virtual ~motion_entry_t() = default;

    // The parts' timing pre-pass: they may keep the pose, install the user's move and move
    // marks 5, 6 and 7 later.
    virtual void prepare(play_context_t& /*context*/, action_t& /*action*/, timing_t& /*timing*/,
                         bool /*has_throw_motion*/)
    {
    }
    // Plays the parts of one group on the action's timeline.
    virtual void play(motion_group_t /*group*/, play_context_t& /*context*/, action_t& /*action*/,
                      timeline_t& /*timeline*/, timing_t& /*timing*/, bool /*has_throw_motion*/)
    {
    }

    string_t name;             // the attack motion
    std::uint8_t no_charge = 0; // the action gets no charge effect
};

// The entries by (presentation id, unit kind).
using motion_entries_t = std::map<std::pair<std::int32_t, std::int32_t>, std::shared_ptr<motion_entry_t>>;
motion_entries_t& motion_entries();

// The entry of a presentation id for a unit kind; null without one.
motion_entry_t* find_motion(std::int32_t presentation_id, std::int32_t kind);

} // namespace orvane::battle::act
