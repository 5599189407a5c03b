#pragma once
// Unit views: what an order knows about a unit. Orders are played after the whole turn has
// been computed, when the live units may have moved, changed or died, so orders never point at
// them: they carry these snapshots, taken while the rules run and completed by them (hits, HP
// changes, collisions).
#include "battle/act/playback/reaction_records.h"
#include "battle/presentation/presentation.h"
#include "data/rules/passives.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle {
class system_t;
}

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::stratum {
struct cell_box;
}

namespace orvane::battle::act {

class action_t;
struct timeline_t;
struct timing_t;

// A unit's cell box as the orders copy it.
cell_area_t area_of(const stratum::cell_box& box);
// The centre of a box in grid coordinates; NaN for an unset box.
std::array<float, 2> area_centre(const cell_area_t& area);

// A view's flags word: bit 0 the player's unit; any bit of the low byte a unit of the party.
inline bool is_player_flags(std::uint32_t flags)
{
    return flags & 0x01;
}
inline bool is_party_flags(std::uint32_t flags)
{
    return flags & 0xFF;
}

// The HP change of one action, shared by every copy of the view that recorded it.
struct hp_ex : hp_values_t {
    using hp_values_t::hp_values_t;
};

namespace detail {

// Who the unit is.
class pre_unit_t {
public:
    pre_unit_t() = default;
    explicit pre_unit_t(const unit::unit_t& unit);
    virtual ~pre_unit_t() = default;

    std::int32_t serial = 0; // the unit's id: its actor and HUD entry
    std::int32_t race = 0;   // the id of its data row
    const info::unitinf_t* row = nullptr;
    std::uint32_t flags = 0; // bit 0 the player's unit, bit 1 a valet
    bool mute = false;       // held the silencing passive: no reaction voice
    bool hidden = false;

protected:
    pre_unit_t(const pre_unit_t&) = default;
    pre_unit_t& operator=(const pre_unit_t&) = default;
};

} // namespace detail

// The step record the resolver attaches to the acting unit's view.
using step_record_t = std::array<std::int32_t, 3>;

// Who the unit is and where it stands, with the voices of its reaction.
class pre_unit_t : public detail::pre_unit_t {
public:
    pre_unit_t() = default;
    explicit pre_unit_t(const unit::unit_t& unit);
    // Takes the lists and the map; the step record and the cached centre are not taken over.
    pre_unit_t(pre_unit_t&& other) noexcept;
    pre_unit_t& operator=(pre_unit_t&&) = delete;

    virtual bool has_crash() const { return false; }

    // The centre of `first_area`, computed on first use (NaN for an unset box).
    const std::array<float, 2>& view_position();

    cell_area_t first_area{};  // at the start of the action
    cell_area_t second_area{}; // at its end; the first unless the rules change it
    std::unique_ptr<step_record_t> step;
    std::vector<std::int32_t> ids;                 // the voices of its reaction
    std::map<std::int32_t, std::int64_t> id_map;   // their parameters
    std::vector<std::int32_t> more_ids;            // one of them is added to the voices
    std::array<float, 2> position{};
    bool position_valid = false;

protected:
    // Copies everything but the working values (step record, cached centre).
    pre_unit_t(const pre_unit_t& other);
};

// A unit with the results the rules recorded for it.
class unit_t : public pre_unit_t {
public:
    unit_t() = default;
    explicit unit_t(const unit::unit_t& unit);
    // Shares the HP record; the working values start again.
    unit_t(const unit_t& other) = default;
    unit_t(unit_t&& other) noexcept = default;
    unit_t& operator=(const unit_t&) = delete;

    // Several changes of one action add up in one record, from the first known start value.
    void record_hp_change(double before, double after, double maximum, double change, std::int32_t pinch);

    // The view's reaction at the action's hit time (earlier by the skill's lead); whether
    // something was shown.
    virtual bool play_reaction(presentation_t& presentation, timeline_t& timeline, timing_t& timing,
                               action_t& action);
    // Appends the HP display after `tail` and moves `tail` to its end; false without an HP
    // record or recovery, showing nothing.
    virtual bool show_reaction(presentation_t& presentation, command_chain_ptr& tail, action_t& action,
                               double lead);

    bool dead = false;            // an HP change took it below 1 HP
    double largest_endured = unset_time; // the largest amount a hit-support passive let it endure
    std::int32_t doa = 0;         // defeat state, 0 not defeated
    std::int32_t dead_reason = 0;
    double result_time = unset_time; // seconds after mark 7 the damage pose is kept
    std::int32_t removal_mode = 0;   // taken off the field without a kill; 0 none
    std::shared_ptr<hp_ex> hp;
    double recovery = 0.0;
    std::map<std::int32_t, std::array<std::int32_t, 8>> results;
    bool result_flag = false; // no damage reaction unless defeated or crashed
    std::int32_t seize = 0;   // how a capture took the unit; 0 or less: not seized
};

class pileup_t;

// The part of a target that a knock-back can involve.
class pre_subject_t {
public:
    explicit pre_subject_t(detail::pre_unit_t* owner, std::int32_t direction = -1)
        : direction(direction), owner(owner)
    {
    }
    // Takes the crash record and the pile-up list; the owner stays the new object's.
    pre_subject_t(pre_subject_t&& other, detail::pre_unit_t* owner) noexcept;
    pre_subject_t(const pre_subject_t&) = delete;
    pre_subject_t& operator=(const pre_subject_t&) = delete;
    virtual ~pre_subject_t() = default;

    std::int32_t direction = -1; // facing 0-7, -1 none
    std::unique_ptr<crash_t> link; // the target's own collision
    std::shared_ptr<pileup_t> chain; // the first unit it was pushed into
    detail::pre_unit_t* owner;       // the whole view this part belongs to
};

// A target of an action.
class subject_t : public unit_t, public pre_subject_t {
public:
    explicit subject_t(const unit::unit_t& unit);
    subject_t(subject_t&& other) noexcept;

    bool has_crash() const override { return link != nullptr; }
    // Its HP display, the collisions it took part in and the party's values; a target not hit
    // without any of them shows the miss word and voice and answers false.
    bool play_reaction(presentation_t& presentation, timeline_t& timeline, timing_t& timing,
                       action_t& action) override;
    bool show_reaction(presentation_t& presentation, command_chain_ptr& tail, action_t& action,
                       double lead) override;
    bool is_hit() const { return hit_level >= 2; }
    bool is_hit_hard() const { return hit_level >= 3; }

    std::unique_ptr<party_change_t> change;
    std::uint8_t effect_flag = 0;
    std::uint8_t silent = 0; // no miss word
    std::int32_t hit_level = 0; // 0 not hit, 1 not affected, 2 or more hit
    std::int32_t voice_owner = 0; // 0: the unit's own race speaks
    std::int32_t supporter = 0;   // the unit acting in its place in the support presentation
    std::vector<std::int32_t> condition_voices; // voice events of the conditions it was given
    bool fatal = false;     // a fatal blow struck it
    bool reflected = false; // it turned the attack back on the attacker
    bool survived = false;  // its own blow left it alive at its last hit point
    bool untouched = false; // shown as not touched by the action at all
    std::int32_t changed_kind = 0; // the kind an effect changed it into, 0 none
    std::int32_t changed_value = 0;
};

// Moves the subjects into uninitialised storage in order; answers the end of the destination.
subject_t* move_subjects(subject_t* first, subject_t* last, subject_t* destination);

// When a pile-up shows: set and read by the collision presentation.
struct crash_timing_t {
    double start = 0.0;
    double rate = 1.0;
    double time = 0.0; // the pile-up's own moment, in seconds; its voices play at it
    double end = 0.0;
    std::unique_ptr<crash_t> second_crash;
};

// A unit pushed into another by a knock-back, with its box before and after the push.
class pileup_t : public pre_unit_t, public pre_subject_t, public crash_timing_t {
public:
    // `voice` 0 is none.
    pileup_t(const unit::unit_t& unit, std::int32_t direction, const cell_area_t& before, const cell_area_t& after,
             std::int32_t voice);

    bool has_crash() const override { return link != nullptr; }
};

// The acting unit of an action.
class user_t : public unit_t {
public:
    // `with_conditions` also takes the unit's conditions and its kind-95 reactions.
    user_t(const unit::unit_t& unit, bool first_flag, bool with_conditions);

    system_t* system = nullptr;
    std::int32_t direction = -1;
    std::int32_t controller_value = 0;
    bool first_flag = false;
    data::passive_counts_t passives_86;
    bool second_flag = false;
    std::vector<std::int32_t> condition_ids; // sorted
    std::vector<std::pair<std::int32_t, float>> passives_95;
    std::shared_ptr<void> attachment; // kept alive with the action's presentation
};

} // namespace orvane::battle::act
