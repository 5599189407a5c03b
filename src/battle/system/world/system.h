#pragma once
// The world of one dungeon floor, and at the same time the engine core of the dungeon mode:
// it owns the floor's units and floor objects, its random generators, turn counters and field
// states, and the presentation through which every rule shows its results. Each floor gets a
// new system; the old one carries its loaded resources over to the next (backup_resources).
#include "battle/logic/commands/follow_up.h"
#include "battle/logic/commands/hostile_act.h"
#include "battle/logic/commands/passive_filters.h"
#include "battle/presentation/presentation.h"
#include "battle/stratum/floor_holder.h"
#include "battle/system/world/distributer.h"
#include "battle/system/world/floor_controller.h"
#include "battle/system/floors/lower_map.h"
#include "battle/system/world/run_seeds.h"
#include "battle/system/state/stratum_source.h"
#include "battle/system/world/world_state.h"
#include "core/core.h"
#include "core/has_3d.h"
#include "core/has_adv.h"
#include "foundation/text/rc_string.h"
#include "foundation/types/weak_walk.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

struct lua_State;

namespace orvane::info {
struct difficultyinf_t;
struct floorinf_t;
class deviltry_index_t;
struct skillinf_t;
} // namespace orvane::info

namespace orvane::battle {

namespace act {
class action_t;
}
namespace unit {
class object_t;
class lower_t;
class unit_t;
class player_unit_t;
class bogey_unit_t;
} // namespace unit

class unit_cells_t;

// A companion's place in the pass order and the party: unflagged ones first, then by order.
struct valet_order_t {
    std::int32_t order = 0;
    bool flag = false; // flagged companions come after the others

    bool operator==(const valet_order_t&) const = default;
    friend bool operator<(const valet_order_t& a, const valet_order_t& b)
    {
        return a.flag != b.flag ? !a.flag : a.order < b.order;
    }
};

// The party's chain of units by their order keys, walked under a depth counter: entries that
// expire during a walk stay until the outermost walk ends.
struct unit_chain_map_t {
    std::map<valet_order_t, std::weak_ptr<unit::unit_t>> entries;
    std::int32_t walk_depth = 0;
    bool reorder_pending = false; // a renumbering asked for during a walk, done after it
};

// An action the rules reserved for a unit, carried out by the turn step after the current one.
struct reaction_t {
    std::weak_ptr<unit::unit_t> actor;
    std::weak_ptr<unit::unit_t> target;
    std::int32_t force = 0; // the facing search may use a skill the actor could not otherwise
    const info::skillinf_t* skill_row = nullptr; // null: the actor's basic skill
    std::int32_t extra = 0;
};

// The battle's units by unit id. Every insertion and erasure moves the change counter (never back
// to 0), so that a view taken of the units can tell whether it is stale; only the counting
// changes are offered.
class unit_map_t : private std::map<std::uint32_t, std::shared_ptr<unit::object_t>> {
    using base_t = std::map<std::uint32_t, std::shared_ptr<unit::object_t>>;

public:
    using base_t::at;
    using base_t::begin;
    using base_t::const_iterator;
    using base_t::contains;
    using base_t::count;
    using base_t::empty;
    using base_t::end;
    using base_t::find;
    using base_t::iterator;
    using base_t::key_type;
    using base_t::mapped_type;
    using base_t::size;
    using base_t::value_type;

    // The unit's slot, entered empty when missing. Every slot handed out is counted
    // (`slot_count`): what it is given is not seen here.
    mapped_type& operator[](key_type id)
    {
        ++slots_;
        const auto [slot, inserted] = base_t::try_emplace(id);
        if (inserted)
            changed();
        return slot->second;
    }
    std::size_t erase(key_type id)
    {
        const std::size_t erased = base_t::erase(id);
        if (erased != 0)
            changed();
        return erased;
    }
    void clear()
    {
        if (!empty())
            changed();
        base_t::clear();
    }
    // Erases the entries the predicate accepts, in key order; how many went.
    template <typename Predicate>
    std::size_t erase_if(Predicate&& accepts)
    {
        const std::size_t erased = std::erase_if(static_cast<base_t&>(*this), std::forward<Predicate>(accepts));
        if (erased != 0)
            changed();
        return erased;
    }
    std::uint32_t change_counter() const { return counter_; }
    std::uint32_t slot_count() const { return slots_; }

private:
    void changed() { counter_ = counter_ == UINT32_MAX ? 1 : counter_ + 1; }

    std::uint32_t counter_ = 0;
    std::uint32_t slots_ = 0;
};

// Whether the player holds passives of kinds 152 and 153.
struct player_passive_flags_t {
    bool kind_152 = false;
    bool kind_153 = false;
};

// The player's passive flags and the key (the player level record's best level) they were
// worked out for; key 0 works them out again.
struct passive_flags_cache_t {
    std::int32_t key = 0;
    player_passive_flags_t flags;
};

// The current floor's identity, from the game variables.
struct floor_info_t {
    std::uint32_t floor_word = 0; // variable 6: floor number, type (byte 2), flags (byte 3)
    std::int32_t floor_id = 0;    // variable 7
    std::int32_t floor_extra = 0; // variable 18: the floor's level
    std::int32_t style = 0;       // from variable 12: 1 or 3 for the special field styles, else 0
    const info::floorinf_t* floor_row = nullptr;
    // The room width and depth of the last fixed layout; 0 for a generated map.
    std::int32_t layout_a = 0;
    std::int32_t layout_b = 0;
    std::uint8_t mode = 0;        // 2 turns the double hunger off
    std::uint8_t hunger_mode = 0; // the double hunger of the floor
};

// One step of a level curve: spawn levels up to `bound` give `level`; a zero bound ends it.
struct level_curve_step_t {
    std::int16_t bound = 0;
    std::int16_t level = 0;
};

// The battle's rules for the party's upkeep and for what a defeat gives.
struct rule_record_t {
    // The difficulty row's flag byte: undying_party, capped_party_losses, no_satiety_drain,
    // no_experience.
    std::uint32_t flags = 0;
    std::int32_t min_satiety_step = 0;
    float satiety_factor = 0.0f; // 0: no factor
    float experience_factor = 1.0f;
    // A defeat's experience grows with the reference level less the curve's level at the floor's
    // spawn level; boss-like units read the second curve.
    std::int32_t reference_level = 0;
    std::array<level_curve_step_t, 6> level_curve{};
    std::array<level_curve_step_t, 6> boss_level_curve{};
    // The random item drop's chance: the plain floor's, then the three stage entries'.
    std::array<float, 4> drop_chances{};
    static constexpr std::uint32_t undying_party = 0x04;
    static constexpr std::uint32_t capped_party_losses = 0x10; // at most 1 HP per source
    static constexpr std::uint32_t no_satiety_drain = 0x20;
    static constexpr std::uint32_t no_experience = 0x40;
};

// The battle's options.
struct option_record_t {
    std::uint32_t flags = 0;
    // The player's and the valets' HP written below 1 is stored as 1.
    static constexpr std::uint32_t keep_alive = 0x04;
};

// The script global that carries one floor's resources over to the next.
inline constexpr char backup_resource_global[] = "btl_backuped_resource";

// The field style of variable 12.
std::int32_t floor_style(std::int32_t variable12);

// Ids of the kotodama pop-ups: 0 when either part is 0 or nothing remains.
std::int32_t kotodama_id(std::int32_t base, std::int32_t grade);

// A label call of the script link. `before` runs just before the label is called, and also when
// the script lacks the label, which is then skipped.
struct script_call_t {
    std::string label;
    std::function<void()> before;
};

class system_t : public core::stepping::core_t, public core::has_3d_t, public core::has_adv_t {
public:
    class race_distributer_t;

    // Built only by the pre-shared factory of the dungeon process. `test_start`: the scripts
    // asked for the developers' start; `mp_regenerated`: a fresh start gave back one MP point.
    system_t(std::weak_ptr<core::core_t> self, bool test_start, bool mp_regenerated);
    ~system_t() override;

    void on_fast_forward(bool /*started*/) override {}
    void stop() override {}
    // Always fast with the `BtlSkipEnable` setting; otherwise normal speed while the floor
    // controller waits for the player, and fast while a turn or a message plays.
    double fast_forward_factor() const override;

    // The floor controller could take a command now; false without one.
    bool floor_input_ready() const;
    bool has_repeat_request() const;
    bool has_player();
    // Starts a rules round for the floor's player unit, or without one.
    void begin_player_round();
    // The turn words the floor controller acknowledges: the player's and the enemies' turns.
    std::array<std::uint32_t, 2> turn_words() const { return {pc_turns, en_turns}; }

    // The script link: label calls of the script that opened the dungeon, run by the core
    // between its steps in the order they were queued. A label the script lacks is skipped
    // without an error line and the next call is tried at once.
    bool has_queued_calls() const override { return !adv_queue.empty(); }
    bool run_queued_calls() override;
    void queue_script_call(std::string label, std::function<void()> before = {})
    {
        adv_queue.push_back({std::move(label), std::move(before)});
    }

    // Keeps the loaded resources alive in the script global "btl_backuped_resource" until the
    // next floor has loaded its own.
    void backup_resources();

    // Makes the floor recorded in the game variables: its layout by floor type, the floor
    // object and the field work. False without a floor row or when the layout fails.
    bool load_stratum(bool restoring);
    // A layout of the floor creation: style 0 the generated map of the key's room row, 1 one
    // room of the row's size, 2 one room of a random size. `stratum_source` and the room size
    // change only when the floor was built.
    bool load_random_layout(std::int32_t style, std::int32_t rank, const string_t& name, std::int32_t version,
                            bool restoring);
    // One room of x by z cells.
    bool load_fixed_layout(std::int32_t x, std::int32_t z, const string_t& name, std::int32_t version,
                           bool restoring);
    // Hands the 3D layer the field work of the floor object and sets its render flags.
    bool build_field(const string_t& name, std::int32_t version, bool restoring);
    // The environment word: byte 0 the weather (1 rain, 2 snow), bit 8 the weather's first
    // time in the run, bit 9 rain or the terrain's flag, bit 10 snow.
    std::uint32_t compute_environment(const floor_info_t& floor) const;
    void clear_reference_floors();
    // The script's stage rank of the floor, asked once per system; at least 1.
    std::int32_t stage_rank();
    // A new action order whose row asks to be known to the battle. Nothing reads the
    // registrations yet; the count is all the battle keeps of them.
    void register_action(const act::action_t& action);

    std::shared_ptr<int> core_token;
    lua_State* lua = nullptr;
    string_t caller_script;
    std::deque<script_call_t> adv_queue;
    const info::difficultyinf_t* difficulty = nullptr;
    run_seeds_t seeds;
    world_state_t world;
    std::unique_ptr<stratum::floor_holder_t> stratum_holder = std::make_unique<stratum::floor_holder_t>();
    std::shared_ptr<std::int32_t> serial_counter; // the next unit serial
    std::shared_ptr<presentation_t> interface;
    std::unique_ptr<stratum_source_t> stratum_source;
    // The markers of a restored floor, for the first presentation pass after it.
    std::unique_ptr<std::set<std::uint32_t>> restored_markers;
    // The boxes a dash passed through, for the presentation; flag 0 for a dash's own cells.
    struct trail_box_t {
        stratum::cell_box box;
        std::uint8_t flag = 0;
    };
    std::vector<trail_box_t> dash_trail;
    std::unique_ptr<floor_info_t> floor_info;
    std::unique_ptr<std::uint32_t> environment;
    battle_generator_t rng_locate;
    battle_generator_t rng_trap;
    battle_generator_t rng_reloc;
    std::unique_ptr<race_distributer_t> race_distributer;
    std::shared_ptr<int> fast_token_a;
    std::shared_ptr<int> fast_token_b;
    bool arrival_pending;
    bool mp_regenerated;
    std::uint32_t time_base = 0;
    std::uint32_t next_stage_turns = 0;
    std::int32_t next_stage = 0;
    std::int32_t time_stage = -1;
    bool time_final = false;
    std::set<std::int32_t> lyki;
    std::set<std::int32_t> lyriki;
    std::int32_t stage_rank_cache = 0; // 0: not asked yet
    bool run_started = false;
    // Reference floor rows, looked up on first use; an engaged cache may hold null.
    std::optional<const info::floorinf_t*> item_reference;
    std::optional<const info::floorinf_t*> trap_reference;
    std::optional<const info::floorinf_t*> reward_reference;
    std::optional<const info::floorinf_t*> bonus_reference;
    unit_map_t units;
    std::weak_ptr<unit::player_unit_t> player_cache; // the last player unit found
    // The elite units in the order they came, the latest last.
    std::vector<std::weak_ptr<unit::unit_t>> active_stack;
    // Sorted cells, made on first use and dropped when a matching object comes: the origins of
    // units whose rows block floor objects, the cells of marked objects.
    std::unique_ptr<std::vector<std::int32_t>> blocking_cells_cache;
    std::unique_ptr<std::vector<std::int32_t>> marked_cells_cache;
    std::shared_ptr<unit_cells_t> unit_cells_cache; // unit_cells.h
    // The summon index and the summon-data change count it was taken at.
    const info::deviltry_index_t* deviltry_index = nullptr;
    std::int32_t deviltry_key = 0;
    unit_chain_map_t chain; // the party members by their keys
    // The party members by member id and by serial.
    std::map<std::int32_t, std::weak_ptr<unit::unit_t>> member_units;
    std::map<std::uint32_t, std::weak_ptr<unit::unit_t>> member_serials;
    // A unit the rules put at the head of the line for a turn, in the player's place.
    std::weak_ptr<unit::unit_t> lead_override;
    lower_map_t lowers;
    // Calls the visitor with each live party member of `chain` in key order
    // (walk_weak_entries); members entered by the visitor are met when their key lies after the
    // current one.
    template <class Visitor>
    auto visit_tracked_units(Visitor&& visitor);
    // The renumbering a visitor asked for, once no walk stands on the chain.
    void settle_member_order();
    battle_generator_t rng_item;
    battle_generator_t rng_acqs[4];
    battle_generator_t rng_bomb;
    std::uint32_t aux_turns_a = 0;
    std::uint32_t aux_turns_b = 0;
    std::uint32_t pc_turns = 1;
    std::uint32_t ex_turns = 0;
    std::uint32_t en_turns = 1;
    std::uint64_t ai_call_count = 0; // every action selection of a computer-controlled unit
    std::uint32_t tw_turns = 0;
    bool acted_a = true;
    bool acted_b = true;
    // Each side starts a new cycle in its next pass while set; the turn-end reset sets both.
    bool valet_cycle_open = true;
    bool enemy_cycle_open = true;
    // Owned by the turn step while it runs: reserved actions, and units woken to act at once.
    std::deque<std::unique_ptr<reaction_t>> reactions;
    std::unique_ptr<std::deque<std::int32_t>> wake_queue;
    // Follow-ups the rules asked for, taken from the front by the turn flow: the hit support's
    // first, and the second for requests flagged so.
    std::array<logic::follow_up_queue_t, 2> follow_up_queues;
    std::weak_ptr<unit::unit_t> skill_user; // a party unit the resolver noted; cleared every turn
    logic::hostile_act_t last_hostile_act;   // the latest alarm an action raised
    std::shared_ptr<unit::bogey_unit_t> player_proxy;
    std::map<std::int32_t, valet_order_t> valet_orders; // the party members' keys by unit id
    std::int32_t handled_cell = -1; // the player's cell whose arrival was handled last
    // The player's cell the follow-ups (or the pick-up under the player) handled last; -1 none.
    std::int32_t follow_up_cell = -1;
    // Non-zero while a trap listener is connected: only kind-3 traps then work for real.
    std::int32_t trap_listener = 0;
    std::int32_t win_event = 0;
    std::int32_t walk_points = 0; // the satiety drain of the player's steps
    rule_record_t rules;
    option_record_t options;
    // Units an attack kept alive at their last hit point this turn, by unit id; made on first use.
    std::unique_ptr<std::vector<std::int32_t>> protected_units;
    bool zako_reserved = false;
    std::int32_t rescue_enabled = 0;
    bool defeat_recorded = false; // some unit was defeated on this floor
    // The id of the current stage entry; 0 none.
    std::int32_t stage_entry_id = 0;
    bool test_start;
    bool zako_kotodama = true;
    bool boss_kotodama = true;
    bool zako_youkon = true;
    bool boss_youkon = true;
    bool zako_youriki = true;
    bool boss_youriki = true;
    bool finish_asap = false;
    bool save_disabled = false; // save requests are refused while set
    bool escape_allowed = false; // Escape, a right click or pad button 2 leave the floor at once
    bool spawning_enabled = true; // the periodic spawn of the turn step
    std::int32_t registered_actions = 0;
    std::uint32_t last_check_ex_turns = 0;
    bool first_enemy_turn = true;
    double stop_weight_factor = std::numeric_limits<double>::quiet_NaN();
    passive_flags_cache_t passive_flags_cache;

    // The floor controller; the core's self-removal list owns it.
    std::weak_ptr<floor_controller_t> controller;
    // The turn words as the controller last acknowledged them; it takes no command while they
    // differ from `turn_words()`.
    std::array<std::uint32_t, 2> acknowledged_turns{1, 1};
    std::int32_t input_lock = 0; // non-zero: the floor takes no input
    // The dungeon waits until `away_body`'s process is on top again.
    bool away = false;
    const CProcess* away_body = nullptr;
    bool floor_arrival = false; // the arrival voice is still to be played
    bool quiet_end = false;     // the floor ends without the defeat question and the win wait
    // Released once the controller is ready: fast-forward ends with the presentation.
    mutable std::shared_ptr<void> held_fast_forward;
    // Set by the floor set-up: the first presentation pass is still to run.
    std::shared_ptr<void> pending_start;
    bool initialized = false;
    // Commands waiting for the controller: a min-heap by priority (`runs_after`), and the two
    // request queues taken from the front.
    std::vector<scheduled_command_t> scheduled_commands;
    std::array<std::deque<queued_request_t>, 2> request_queues;
    // The cells of this turn's map events, and the exclamations waiting to pop over the player
    // once the guard has gone.
    std::vector<std::int32_t> event_cells;
    std::vector<std::int32_t> pending_exclamations;
    std::weak_ptr<void> exclamation_guard;
    // Enemies that were displayed and left the display, and those displayed for the first time;
    // the shared sighting record the presentation holds while it shows the new sightings.
    std::set<std::int32_t> seen_before;
    std::set<std::int32_t> new_sightings;
    std::weak_ptr<void> sighting_record;
    // Released by the controller once it is ready again.
    std::shared_ptr<void> ready_release;
    // Closing waits of the floor objects' messages: the controller stays busy until each has
    // finished.
    std::vector<std::weak_ptr<presentation_command_t>> hold_list;
    // The member a leader switch for one command remembered, to switch back to later; 0 none.
    std::int32_t return_member = 0;
    // A previous leader kept on screen after a switch, until the next command that remembers
    // the leader fades it out.
    std::shared_ptr<unit::object_t> previous_leader;
    // Hide-capable units changed: the controller refreshes their visibility once ready.
    bool hiders_changed = false;
    // The shown conditions are refreshed once the floor stood idle a quarter second at the
    // same ex-turn count.
    std::uint32_t idle_mark = 0;
    double idle_time = 0.0;
    // The camera light a script look put up, until the look back at the player drops it.
    presentation_command_ptr pending_camera;

    // What the passives' trigger checks read: whether passives may fire at all, the mode kind
    // (3 crowded), the condition word (non-zero applies their system factor), and the skills the
    // player's level grants each unit kind, made again when that level changes.
    bool passive_use = true;
    // The floor's capture switches: captures work at all, and the special capture mode.
    bool capture_enabled = true;
    bool special_capture = false;
    std::int32_t mode_kind = 0;
    std::uint32_t condition_word = 0;
    logic::level_passive_set_t level_passives;
    // The passive rows the player's level grants (kind 145) as the camp lists them, and the
    // level they were made for (-1: none yet).
    std::int32_t level_rows_level = -1;
    std::vector<info::passive_pick_t> level_rows;
};

template <class Visitor>
auto system_t::visit_tracked_units(Visitor&& visitor)
{
    const auto walk = [&] {
        return walk_weak_entries(
            chain.entries, chain.walk_depth, [](auto& entry) -> auto& { return entry.second; },
            std::forward<Visitor>(visitor));
    };
    if constexpr (std::is_void_v<decltype(walk())>) {
        walk();
        settle_member_order();
    } else {
        const auto stopped = walk();
        settle_member_order();
        return stopped;
    }
}

class system_t::race_distributer_t : public hitcheck_distributer_t<gameid::RACE_ID> {
public:
    explicit race_distributer_t(const run_seeds_t& seeds)
        : hitcheck_distributer_t<gameid::RACE_ID>(seeds, race_distributer_selector)
    {
    }
};

} // namespace orvane::battle
