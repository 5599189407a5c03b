#pragma once
// Parts of a motion line that move units: the warp of the units hit, their knock-back, the
// support unit stepping in, and the acting unit's move towards an aim point and back.
#include "battle/act/parts/part_factory.h"

#include <cstdint>

namespace orvane::battle::act {

// The units hit leave (mode 1) or arrive (mode 2) with the units their warp moves (kind 12).
class warp_t : public part_t {
public:
    static constexpr std::int32_t leave = 1;
    static constexpr std::int32_t arrive = 2;

    explicit warp_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t mode;
};

// The subjects are knocked back, and the units they were pushed into after them; its pre-pass
// times the pile-ups and makes the end marks later by the knock-back times (kind 16).
class blow_t : public part_t {
public:
    explicit blow_t(part_values_t& values);
    void prepare(play_context_t& context, action_t& action, double t, timing_t& timing) override;
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    double seconds_per_cell;
    bool keep_face;
    bool cube_root; // distances count by their cube root
    float rebound = 0.9f;
    double hold = 0.15;
};

// The support unit steps in: the carried actor of its kind turns and plays the motion, or its
// figure is shown beside the acting unit (kind 25).
class support_t : public part_t {
public:
    // The supporter that stands for the action's support kind.
    static constexpr std::int32_t action_supporter = 2;

    explicit support_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t supporter;
    string_t motion;
    double time_1;
    double time_2;
    double time_3;
};

// The acting unit moves towards an aim point and back; nothing in an action with a throw
// motion (kind 20).
class recipro_t : public part_t {
public:
    // The aim at the centre of the action's target box; any other mode aims at the acting
    // unit's own cell.
    static constexpr std::int32_t at_target = 1;

    explicit recipro_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t target_mode;
    double go;
    double stay;
    double back;
    float offset_x; // added to the aim point unless NaN
    float offset_y;
};

} // namespace orvane::battle::act
