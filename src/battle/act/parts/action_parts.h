#pragma once
// The first half of the parts a motion line can make: the steps, the reactions of the units an
// action reached, sounds and voices, unit and area effects, and the acting unit's approach.
#include "battle/act/parts/part_factory.h"
#include "battle/presentation/presentation.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace orvane::battle::act {

class pre_unit_t;

inline constexpr float unset_length = std::numeric_limits<float>::quiet_NaN();

// The acting unit, or the units it reached, step out and back (kind 1).
class step_t : public part_t {
public:
    step_t(part_values_t& values, std::int32_t flags);
    bool needs_prepare() const override { return true; }
    void prepare(play_context_t& context, action_t& action, double t, timing_t& timing) override;
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    float length_a;
    float length_b;
    double lead;
    double tail;
    double extra;
    std::int32_t end_mark;
    float distance;
    std::uint8_t to_user, to_missed, to_voiced, to_hit, toward_user;

private:
    // The step of one view over the duration: from its box, or towards the target point.
    presentation_command_ptr build(presentation_t& presentation, const action_t& action, pre_unit_t& view,
                                   std::int32_t facing, std::shared_ptr<warp_command_t> warp,
                                   const std::optional<std::array<float, 2>>& target, double duration) const;
};

// The reactions of the units the action reached (kind 2).
class damage_t : public part_t {
public:
    static constexpr std::int32_t reveal_mode = 0;
    static constexpr std::int32_t reactions_bit = 0x01;
    static constexpr std::int32_t turning_bit = 0x02;

    explicit damage_t(part_values_t& values);
    bool has_damage() const override { return true; }
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t mode;
};

// A sound, or the strong-hit sound when a target was hit hard (kind 3).
class se_t : public part_t {
public:
    explicit se_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    string_t name;
    float volume;
    bool strong_hit_sound;
};

// The hit mark on the units hit (kind 4).
class hitmark_t : public part_t {
public:
    hitmark_t(part_values_t& values, std::int32_t flags);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t id;
    std::uint8_t from_user;
};

// An effect of the effect table, whose own timing may move the marks (kind 5).
class effect_t : public part_t {
public:
    effect_t(part_values_t& values, std::int32_t flags);
    bool needs_prepare() const override { return affects_timing; }
    void prepare(play_context_t& context, action_t& action, double t, timing_t& timing) override;
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t id;
    std::int32_t mode;
    bool affects_timing;
    std::uint8_t use_target_box;
    std::uint8_t attach_to_user;

private:
    // The target box, or the acting unit's own.
    const cell_area_t& aimed_box(const action_t& action) const;
};

// The acting unit's approach to its second box, with the units its move takes along (kind 14).
class user_move_t : public part_t {
public:
    explicit user_move_t(part_values_t& values);
    bool needs_prepare() const override { return true; }
    void prepare(play_context_t& context, action_t& action, double t, timing_t& timing) override;
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t end_mark;
    double offset;
    bool flag;
};

// A voice of the acting unit, of a target's kind or of the support unit (kind 15).
class voice_t : public part_t {
public:
    // The owner kind that stands for the action's support unit.
    static constexpr std::int32_t support_owner = 2;

    explicit voice_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t voice_kind;
    std::int32_t owner;
};

// A unit effect on the acting unit (kind 17).
class singly_t : public part_t {
public:
    explicit singly_t(part_values_t& values);
    void play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
              bool has_throw_motion) override;

    std::int32_t id;
};

} // namespace orvane::battle::act
