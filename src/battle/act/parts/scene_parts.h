#pragma once
// Parts of a motion line that change how the scene looks while the action plays: the camera's
// shake, fades and scaling of units, the companions' flash, the camera's return to the player,
// darkening, the acting unit's held animation or pause, and the music of a stopped world.
#include "battle/act/parts/part_factory.h"
#include "battle/act/parts/part_targets.h"

#include <cstdint>

namespace orvane::battle::act {

// The field camera shakes (kind 9).
class shake_t : public part_t {
public:
    explicit shake_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    float amplitude;
    double duration;
};

// The targets fade to an alpha and back (kind 18).
class alpha_t : public part_t {
public:
    alpha_t(part_values_t& values, std::int32_t flags);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    part_targets_t targets;
    double alpha;
    double duration;
    double fade_in;
    double fade_out;
};

// The targets grow to a scale and shrink back by the end of the duration (kind 21); a negative
// grow or shrink time is that share of the duration.
class scale_t : public part_t {
public:
    scale_t(part_values_t& values, std::int32_t flags);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    part_targets_t targets;
    float scale;
    double duration;
    double grow;
    double shrink;
};

// The companions of the action's list flash; the entry gets no charge effect (kind 19).
class valets_flash_t : public part_t {
public:
    bool suppresses_charge() const override { return true; }
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;
};

// The camera stops regarding and turns to the first player subject (kind 22).
class end_regard_t : public part_t {
public:
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;
};

// The music of a world stop: mode 1 remembers and fades it out, mode 2 stops it (kind 23).
class resume_music_t : public part_t {
public:
    explicit resume_music_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t mode;
};

// The scene darkens for the duration (kind 24).
class dark_t : public part_t {
public:
    explicit dark_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    double brightness;
    double duration;
};

// The acting unit holds an animation for the duration; id 0 is none (kind 26).
class passive_anime_t : public part_t {
public:
    explicit passive_anime_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t id;
    double duration;
};

// The acting unit's running commands pause for the duration (kind 27); without one, for the
// shortest time there is.
class pause_bogey_t : public part_t {
public:
    explicit pause_bogey_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    double duration;
};

} // namespace orvane::battle::act
