#pragma once
// How one step of a motion is played on the animation node's holder.
#include "foundation/text/rc_string.h"

#include <cstdint>

namespace orvane::puppet {

class holder_t;

// One step of a motion as the puppet data gives it.
struct anime_part_t {
    static constexpr std::uint32_t has_duration = 0x1;
    static constexpr std::uint32_t has_count = 0x2;
    static constexpr std::uint32_t has_start = 0x4;
    static constexpr std::uint32_t has_name = 0x8;

    std::uint32_t flags = 0;
    double duration = 0;
    std::int32_t count = 0;
    double start = 0; // seconds into the holder motion
    basic_string_t<char> name;
};

// What the rule needs of the animation node and its current motion state.
class part_host_t {
public:
    virtual ~part_host_t() = default;
    virtual holder_t& holder() = 0;
    // The motion state: a played motion goes back to the passive pose at its end; a passive
    // shown as a motion restarts the passive choice with force; the first part starts at a
    // random phase.
    virtual bool returns_to_passive() const = 0;
    virtual bool restarts() const = 0;
    virtual bool random_phase() const = 0;
    virtual void restore_passive(bool force) = 0;
    virtual void drop_motion() = 0;
};

// Plays `part` on the host's holder, or ends the motion when `part` is null; true when the part
// started something.
bool apply_part(part_host_t& host, const anime_part_t* part);

} // namespace orvane::puppet
