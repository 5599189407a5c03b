#pragma once
// The time frame an action's presentation is built on: its two command sequences and the
// timing record whose marks name the moments of the action. The action presentation fills
// them; suborders and parts place their commands at the marks.
#include "battle/presentation/presentation.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace orvane::battle::act {

// A chain of commands with its wait nodes by time, one node per distinct time.
struct sequence_t {
    presentation_t* presentation = nullptr;
    command_chain_ptr current;
    std::map<double, presentation_command_ptr> waits;

    // Pushes the command after the current node, which stays the current one.
    presentation_command_ptr push(presentation_command_ptr command) { return current->push(std::move(command)); }
};

// The node that finishes t seconds after the sequence's current node, made on first request.
presentation_command_ptr wait_at(sequence_t& sequence, double t);

struct timeline_t {
    sequence_t actor; // the acting unit's own chain
    sequence_t scene; // runs beside it
    std::uint8_t opened = 0; // 0 during the lead-in before the attack

    // Both sequences start at `actor_start`; the scene's root starts with it.
    static timeline_t start(presentation_t& presentation, command_chain_ptr actor_start);
};

// Both sequences go on after a wait of t seconds.
void then_wait(timeline_t& timeline, double t);

// Timing marks by name.
inline constexpr std::int32_t motion_begin_mark = 1;
inline constexpr std::int32_t first_strike_mark = 3;
inline constexpr std::int32_t hit_mark = 4;
inline constexpr std::int32_t motion_end_mark = 6;
inline constexpr std::int32_t end_mark = 7;

struct timing_t {
    // The user's move before the attack motion.
    struct delay_t {
        double move_duration = 0.0;
        double start_delay = 0.0;
        string_t approach_motion;
    };

    // Positions 1 to 11 of the record.
    std::array<double, 11> positions{};
    std::uint8_t keep_pose = 0; // the attack motion ends with its own length
    std::shared_ptr<delay_t> delay;

    // The time of a timing mark: 0 at once, 1-7 the action's marks, 8 a frame after mark 7;
    // any other mark plays at once.
    double mark(std::int32_t mark) const;
    // Marks 1 to 7 to write.
    double& at_mark(std::int32_t mark);

    // The positions without a mark: the motion's tail, the return time, the hit window (mark 4
    // less mark 3 before parts move them) and a thrown object's flight.
    double& tail() { return positions[4]; }
    double& return_time() { return positions[7]; }
    double& hit_window() { return positions[9]; }
    double& flight() { return positions[10]; }
    double tail() const { return positions[4]; }
    double return_time() const { return positions[7]; }
    double hit_window() const { return positions[9]; }
    double flight() const { return positions[10]; }
};

} // namespace orvane::battle::act
