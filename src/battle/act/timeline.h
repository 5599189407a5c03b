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
};

// The node that finishes t seconds after the sequence's current node, made on first request.
presentation_command_ptr wait_at(sequence_t& sequence, double t);

struct timeline_t {
    sequence_t actor; // the acting unit's own chain
    sequence_t scene; // runs beside it
    std::uint8_t opened = 0;
};

struct timing_t {
    // The user's move before the attack motion.
    struct delay_t {
        double move_duration = 0.0;
        double start_delay = 0.0;
        string_t approach_motion;
    };

    // Positions 1 to 11 of the record.
    std::array<double, 11> positions{};
    std::uint8_t keep_pose = 0;
    std::shared_ptr<delay_t> delay;

    // The time of a timing mark: 0 at once, 1-7 the action's marks, 8 a frame after mark 7;
    // any other mark plays at once.
    double mark(std::int32_t mark) const;
};

} // namespace orvane::battle::act
