#pragma once
// What the game record's sections hold once decoded.
#include "core/chance.h"
#include "data/rules/passives.h"
#include "foundation/runtime/random.h"

#include <array>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace orvane::data {

using variables_t = std::vector<std::int32_t>;
using real_variables_t = std::vector<double>;
using string_variables_t = std::vector<std::shared_ptr<const std::string>>;
// Present player characters: id -> member kind.
using players_t = std::map<std::int32_t, std::int32_t>;
using id_set_t = std::set<std::int32_t>;
// Missing ids read as 0.
using id_value_map_t = std::map<std::int32_t, std::int32_t>;

struct level_record_t {
    using record_tag = void;
    std::int32_t level = 1;
    std::int32_t best_level = 1; // also the key of the level-passive cache
    std::int32_t experience = 0;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("level", s.level);
        v("best", s.best_level);
        v("exp", s.experience);
    }
};

struct valet_record_t {
    using record_tag = void;
    std::uint8_t removed = 0; // also the exclusion byte
    bool away = false;
    std::int32_t unit_id = 0;
    level_record_t level;
    std::array<std::int32_t, 4> youkon{}; // slots 1-3; 0 unused

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("removed", s.removed);
        v("away", s.away);
        v("unit", s.unit_id);
        v("level", s.level);
        v("youkon", s.youkon);
    }
};
using valet_map_t = std::map<std::int32_t, valet_record_t>;

struct member_state_t {
    using record_tag = void;
    double hp = DBL_MAX; // DBL_MAX: full
    stored_passive_map_t passives;
    std::vector<std::int32_t> pending_states;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("hp", s.hp);
        v("passives", s.passives);
        v("pending", s.pending_states);
    }
};

// The party's kind-16 mask before it is made (-1).
inline constexpr std::uint32_t unset_kind16_mask = 0xFFFFFFFF;

struct party_record_t {
    using record_tag = void;
    double player_hp = DBL_MAX;
    std::int32_t sp = 0;
    std::int32_t satiety = 0;
    std::int32_t satiety_max = 0;
    float dp_gauge = 0.0f;
    std::int32_t deviltry = 0;
    stored_passive_map_t passives;
    std::map<std::int32_t, member_state_t> members;
    // Caches: 0 (the mask: unset_kind16_mask) = compute again.
    std::int32_t sight_radius = 0;
    std::uint32_t kind16_mask = unset_kind16_mask;
    std::int32_t range_id = 0;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("hp", s.player_hp);
        v("sp", s.sp);
        v("satiety", s.satiety);
        v("satiety_max", s.satiety_max);
        v("gauge", s.dp_gauge);
        v("deviltry", s.deviltry);
        v("passives", s.passives);
        v("members", s.members);
        v("sight", s.sight_radius);
        v("kind16", s.kind16_mask);
        v("range", s.range_id);
    }
};

struct item_mark_t {
    using record_tag = void;
    std::uint8_t state = 0; // 2: the kind is known
    std::uint8_t value = 0;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("state", s.state);
        v("value", s.value);
    }
};

struct cell_facing_t {
    using record_tag = void;
    std::int32_t cell = -1;
    std::int32_t facing = 0;
    std::int32_t stamp = 0;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("cell", s.cell);
        v("facing", s.facing);
        v("stamp", s.stamp);
    }
};

struct delivery_request_t {
    using record_tag = void;
    std::int32_t cell = -1;
    std::int32_t replaced_kind = 0;
    std::int32_t skill_id = 0;
    id_set_t candidates;
    std::int32_t word = 0;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("cell", s.cell);
        v("kind", s.replaced_kind);
        v("skill", s.skill_id);
        v("candidates", s.candidates);
        v("word", s.word);
    }
};

// The dungeon run's one-word random streams; each advances only with its own draws.
enum class stream_t {
    rescue, // also rolls the mutants
    critical,
    side_a,
    side_b,
    turn,
    direction,
    satiety, // also the HP-drain draws
    fatal,
    miss,
    reflect,
    action,
    reaction_a,
    reaction_b,
    group,
    capture,
    steal,
    warp,
    companion,
    recall,
    spawn,
    sweets,
    burn,
    drop,
    breaking,
    combine,
    item_use,
    skill,
    step_first,
    step_second,
    kotodama,
    youkon,
    youriki,
    chance, // the rules' chances that no other stream names
    count,
};
inline constexpr std::size_t stream_count = std::size_t(stream_t::count);

// A party unit that fell on the run's floors: where and how it stood, and what it was.
struct fallen_unit_t {
    using record_tag = void;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t direction = 0;
    std::int32_t race = 0;
    std::int32_t skill = 0; // the skill id the unit kept
    id_set_t values;        // of its kind-134 passives

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("x", s.x);
        v("y", s.y);
        v("dir", s.direction);
        v("race", s.race);
        v("skill", s.skill);
        v("values", s.values);
    }
};

struct dungeon_record_t {
    using record_tag = void;
    std::uint32_t rescue_counter = 0;
    std::array<Xorshift::xorshift_t<32>, stream_count> streams{};
    std::map<std::int32_t, item_mark_t> item_marks;
    id_value_map_t rewards; // item id -> count
    std::int32_t music = 0;
    delivery_request_t delivery;
    std::int32_t trap_turn = 0;
    std::uint8_t marker = 0;
    std::uint32_t display_flags = 0; // map reveal
    id_set_t turn_set;
    bool turn_flag = false;
    // Conditions 1 and 7 given to party units: condition -> (giver kind, side flags).
    std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>> causes;
    std::int32_t arrival_voice = 0;
    std::map<std::int32_t, cell_facing_t> valet_positions;
    bool valet_positions_kept = false;
    bool valet_positions_used = false;
    id_set_t reach_cells; // cells read by reach 0x220000FB
    bool reveals_enemies = false;
    double hp_bonus = 0.0;
    std::int32_t satiety_bonus = 0;
    std::vector<fallen_unit_t> fallen_units;
    std::int32_t save_counter = 0; // cleared by a save request
    std::int32_t floor_id = 0;
    std::int32_t reinforcements = 0;
    bool recalled = false;
    std::uint32_t reveal_word = 0;
    std::int32_t difficulty_value = 0;
    // The two rare kinds of a floor's items, each with its own streak.
    std::array<streak_chance_t, 2> rare_items{};

    Xorshift::xorshift_t<32>& stream(stream_t which) { return streams[std::size_t(which)]; }
    // {0, 0} when the item has no mark.
    item_mark_t item_mark(std::int32_t id) const
    {
        auto found = item_marks.find(id);
        return found != item_marks.end() ? found->second : item_mark_t{};
    }

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("rescue", s.rescue_counter);
        v("streams", s.streams);
        v("marks", s.item_marks);
        v("rewards", s.rewards);
        v("music", s.music);
        v("delivery", s.delivery);
        v("trap_turn", s.trap_turn);
        v("marker", s.marker);
        v("display", s.display_flags);
        v("turn_set", s.turn_set);
        v("turn_flag", s.turn_flag);
        v("causes", s.causes);
        v("arrival_voice", s.arrival_voice);
        v("positions", s.valet_positions);
        v("positions_kept", s.valet_positions_kept);
        v("positions_used", s.valet_positions_used);
        v("reach_cells", s.reach_cells);
        v("reveals", s.reveals_enemies);
        v("hp_bonus", s.hp_bonus);
        v("satiety_bonus", s.satiety_bonus);
        v("fallen", s.fallen_units);
        v("counter", s.save_counter);
        v("floor", s.floor_id);
        v("reinforcements", s.reinforcements);
        v("recalled", s.recalled);
        v("reveal", s.reveal_word);
        v("difficulty", s.difficulty_value);
        v("rare_items", s.rare_items);
    }
};

using grid_event_t = std::pair<std::int32_t, std::int32_t>; // (id, grid number)

struct capture_record_t {
    using record_tag = void;
    std::int32_t last_satiety = INT_MAX;
    bool catch_up = false;
    std::int32_t races_stamp = 0; // moves with the per-race table
    std::map<std::int32_t, cell_facing_t> races; // by unit-table id
    cell_facing_t own;
    std::vector<std::pair<std::int32_t, std::int32_t>> first_captures; // (valet id, cell centre)
    std::deque<grid_event_t> capture_events;
    std::deque<grid_event_t> kotodama_events;
    std::deque<std::int32_t> youkon_cells;

    const cell_facing_t* find_race(std::int32_t id) const
    {
        auto found = races.find(id);
        return found != races.end() ? &found->second : nullptr;
    }

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("last_satiety", s.last_satiety);
        v("catch_up", s.catch_up);
        v("races_stamp", s.races_stamp);
        v("races", s.races);
        v("own", s.own);
        v("first", s.first_captures);
        v("captures", s.capture_events);
        v("kotodama", s.kotodama_events);
        v("youkon_cells", s.youkon_cells);
    }
};

struct latest_result_t {
    using record_tag = void;
    std::int32_t kind = -1; // -1 unset; 4 trap exit
    std::int32_t value = 0;
    std::uint32_t flags = 0; // bit 9: nothing lost
    std::uint32_t word = 0;  // low byte: the boss is alive

    bool nothing_lost() const { return flags & 0x200; }
    bool boss_alive() const { return (word & 0xFF) != 0; }

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("kind", s.kind);
        v("value", s.value);
        v("flags", s.flags);
        v("word", s.word);
    }
};

struct shortcut_t {
    using record_tag = void;
    std::uint32_t id = 0;
    std::uint32_t sub = 0;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("id", s.id);
        v("sub", s.sub);
    }
};
// Entries 0-9 for member 10, 10-19 for member 20.
using shortcuts_t = std::array<shortcut_t, 20>;

// Race number -> {experience, youriki, two more values, three youkon slots}.
using race_records_t = std::map<std::int32_t, std::array<std::int32_t, 7>>;

// Random streams by key: xorshift64 states.
using random_streams_t = std::map<std::int32_t, Xorshift::xorshift_t<64>>;

// What the record keeps of the run's kind.
struct record_info_t {
    using record_tag = void;
    std::int32_t maze_kind = 0;
    std::int32_t maze_rank = 0;
    std::int32_t maze_sub = 0;
    bool maze_flag = false;

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("maze_kind", s.maze_kind);
        v("maze_rank", s.maze_rank);
        v("maze_sub", s.maze_sub);
        v("maze_flag", s.maze_flag);
    }
};

} // namespace orvane::data
