#pragma once
// Suborders that update what the HUD shows about units while an action plays: the battle-log
// line of an event, the consumed party values, a unit's HP, the party's gauges and a level.
#include "battle/act/playback/log.h"
#include "battle/act/suborders/timed_suborders.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace orvane::sound {
struct voice_t;
}

namespace orvane::battle::act {

template <std::int32_t N>
class show_log_t;

// A battle-log line at a mark of the action, under the log sequence current when it was made.
template <>
class show_log_t<0> : public timing_suborder_t {
public:
    explicit show_log_t(string_t message, std::shared_ptr<void> extra = {}, std::int32_t mark = 0)
        : timing_suborder_t(mark), message(std::move(message)), extra(std::move(extra))
    {
    }

    void play_at(presentation_t& presentation, const command_chain_ptr& node) override
    {
        node->push(presentation.log_ex(sequence, message, extra));
    }

    std::uint64_t sequence = log_sequence;
    string_t message;
    std::shared_ptr<void> extra; // handed to the battle log with the line
    std::int32_t word_a = 0;
    std::int32_t word_b = 0;
};

template <std::int32_t N>
class show_log_t : public show_log_t<0> {
public:
    explicit show_log_t(string_t message, std::shared_ptr<void> extra = {})
        : show_log_t<0>(std::move(message), std::move(extra), N)
    {
    }
};

inline constexpr std::int32_t unchanged_count = std::numeric_limits<std::int32_t>::min();

// The party values an action consumed, shown when the acting unit's motion starts, and the
// speech of a crossed satiety threshold a moment after the motion ends; every value starts
// unchanged (NaN or `unchanged_count`).
class show_consumed_t : public suborder_t {
public:
    explicit show_consumed_t(std::int32_t serial) : serial(serial) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t serial;
    double hp = unset_value;
    std::int32_t mp = unchanged_count; // the party's skill points
    std::int32_t tp = unchanged_count; // the party's satiety
    float dp = std::numeric_limits<float>::quiet_NaN();
    double hp_max = unset_value;
    std::int32_t mp_max = unchanged_count;
    std::int32_t tp_max = unchanged_count;
    float dp_max = std::numeric_limits<float>::quiet_NaN();
    std::shared_ptr<std::vector<sound::voice_t>> voices; // the speech of a crossed satiety threshold
    std::int32_t speech_event = 0; // the unit's speech event of that threshold (33 or 34); 0 none

private:
    static constexpr double unset_value = std::numeric_limits<double>::quiet_NaN();
};

// The party's deviltry gauge at a new value.
class show_dp_t : public suborder_t {
public:
    explicit show_dp_t(std::int32_t dp) : dp(dp) {}

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t dp;
};

// A unit's HP gauge (the player's or a valet's) and footer at the end of the action, or at once.
class show_hp_t : public suborder_t {
public:
    show_hp_t(std::uint32_t flags, std::int32_t serial, double hp, double maximum, std::int32_t pinch,
              std::uint8_t immediate)
        : flags(flags), serial(serial), hp(hp), maximum(maximum), pinch(pinch), immediate(immediate)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::uint32_t flags; // bit 0 the player, bit 1 a valet
    std::int32_t serial;
    double hp;
    double maximum;
    std::int32_t pinch;
    std::uint8_t immediate; // at once rather than at the end of the action
};

// A unit's new level with its hit points, shown over the unit and in its footer.
class show_levelup_t : public suborder_t {
public:
    show_levelup_t(std::uint32_t flags, std::int32_t serial, const cell_area_t& area, std::int32_t level, double hp,
                   double maximum, std::int32_t pinch, std::int32_t result, std::uint8_t sound)
        : flags(flags), serial(serial), area(area), level(level), hp(hp), maximum(maximum), pinch(pinch),
          result(result), sound(sound)
    {
    }

    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::uint32_t flags; // the unit's side word: bit 0 the player, bit 1 a valet
    std::int32_t serial;
    cell_area_t area;
    std::int32_t level;
    double hp;
    double maximum;
    std::int32_t pinch;
    std::int32_t result; // 2 a new best level, 1 a level up below the best, -1 a level down
    std::uint8_t sound;  // with the level's word
};

// The party's satiety gauge of a unit while an action plays.
class show_tp_t : public suborder_t {
public:
    show_tp_t(std::int32_t serial, std::int32_t value, std::int32_t maximum, std::uint8_t flag)
        : serial(serial), value(value), maximum(maximum), flag(flag)
    {
    }

    // At the end of the action; the flag restarts a running hungry pose of the unit's actor.
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t serial;
    std::int32_t value;
    std::int32_t maximum;
    std::uint8_t flag;
};

// A valet's turn is only recorded; it shows nothing.
class show_valet_turn_t : public suborder_t {
public:
    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}
};

} // namespace orvane::battle::act
