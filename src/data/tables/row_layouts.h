#pragma once
// The rows of the game data tables, as they lie in the table files. Every row is a packed
// record: its members fix the offsets (checked below) and the data tool writes the tables from
// the same declarations (row_layouts()). Members of a packed record are read by value, which
// the compiler does without assuming alignment; bytes that carry a second meaning are read
// through rd_* (row_read.h).
#include "data/tables/row_read.h"
#include "foundation/fld/fld_layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orvane::info {

inline constexpr std::int32_t unset_int = std::int32_t(0x80000000u);

#pragma pack(push, 1)

// Units, traps, items and other floor objects.
struct unitinf_t {
    std::int32_t id;
    std::int32_t variant_or_group; // units: variant id; items: group id
    std::int32_t graphic_id;      // 0x21FFFFFF: use the id; items: class 0x21000020-0x21000063
    std::int32_t kind;            // 1 unit, 3-5 traps, 6-11 items
    std::int32_t size;
    std::int32_t sub_kind;        // traps: 2 warp, 5 limited uses; characters: equipment match
    std::int32_t class_or_limit;  // stack limit; kind 7: equipment mask; units: move duration
    std::int32_t stack_default;
    std::int32_t level_word;      // traps: default level; items: use kind; byte 32 rank, 33 minimum level
    std::int32_t price_word;      // bits 0-20 signed price in tens, 21-31 other currencies
    std::int32_t growth_or_uses; // units: growth row id; traps: uses
    float coefficients[4];        // units; items read 44 as unlock mask and 48 as order number; traps
                                  // 44, 48 and 52 as class, announce act and effect
    float exp_value;
    std::int32_t order;           // file order, written on load
    std::uint8_t flags68;
    std::uint8_t flags69;
    std::uint8_t place_flags;
    std::uint8_t flags71;
    std::uint8_t flags72;
    std::uint8_t spawn_flags;
    std::uint8_t flags74;
    std::uint8_t reach_flags; // 0x08 reaches btConfig 177 cells further

    static constexpr std::int32_t use_own_id = 0x21FFFFFF;

    std::int32_t image_id() const { return graphic_id == use_own_id ? id : graphic_id; }
    std::int32_t variant_id() const { return variant_or_group; }
    std::int32_t item_group() const { return variant_or_group; }
    std::int32_t growth_id() const { return growth_or_uses; }
    std::int32_t uses() const { return growth_or_uses; }
    std::int8_t rank() const { return rd_i8(this, 32); }
    std::int8_t minimum_level() const { return rd_i8(this, 33); }
    std::int32_t use_kind() const { return level_word; }
    std::int32_t unlock_mask() const { return rd_i32(this, 44); }
    std::int32_t order_number() const { return rd_i32(this, 48); }
    // Traps read the words at 44, 48 and 52 as their class (1 skill, 2 floor exit, 3 exit with a
    // fall, 4 skill then exit with a fall, 5 nothing), the act announcing them and the effect
    // shown on the unit (0: none).
    std::int32_t trap_class() const { return rd_i32(this, 44); }
    std::int32_t trap_announce_act() const { return rd_i32(this, 48); }
    std::int32_t trap_effect() const { return rd_i32(this, 52); }
    // Sign-extended low 21 bits, in tens.
    std::int32_t price() const { return std::int32_t(std::uint32_t(price_word) << 11) >> 11; }
    std::uint32_t other_currencies() const { return std::uint32_t(price_word) >> 21; }
    std::uint32_t weapon_icon() const { return std::uint32_t(class_or_limit) & 0x1F; }

    bool is_item() const { return kind >= 6 && kind <= 11; }
    bool is_equipment() const { return kind >= 7 && kind <= 9; }
    bool is_trap() const { return kind >= 3 && kind <= 5; }
    bool is_kind_6_10_11() const { return kind == 6 || kind == 10 || kind == 11; }
    // Item rows of kind 6-10 in the food, breakable and class-0x63 classes.
    bool is_21000060() const { return is_class_item(0x21000060); }
    bool is_21000061() const { return is_class_item(0x21000061); }
    bool is_21000063() const { return is_class_item(0x21000063); }
    bool is_class_item(std::int32_t item_class) const { return kind >= 6 && kind <= 10 && graphic_id == item_class; }
    bool identified_by_default() const { return flags68 & 0x01; }
    bool no_rewards() const { return flags68 & 0x02; }
    bool cursed_kind() const { return flags68 & 0x04; }
    bool two_appends() const { return flags68 & 0x08; }
    bool developer_list() const { return flags68 & 0x40; }
    bool changes_player_data() const { return flags68 & 0x40; } // items: taken, the player's caches go
    bool usable() const { return flags68 & 0x80; }
    bool drops_from_object() const { return flags69 & 0x08; }
    bool quiet_unit() const { return flags69 & 0x40; }
    bool no_drops() const { return flags69 & 0x40; } // a defeat drops nothing
    bool one_hp() const { return flags69 & 0x40; } // its maximum HP is 1
    bool is_inert() const { return place_flags & 0x02; }
    bool is_object_unit() const { return place_flags & 0x02; } // no rewards; drops a floor item
    bool speaks() const { return place_flags & 0x20; } // also: answers event requests
    bool has_last_words() const { return place_flags & 0x20; } // a voice as it falls
    bool never_carries_random_item() const { return place_flags & 0x80; }
    bool trap_charge() const { return flags71 & 0x01; }
    bool aims() const { return flags71 & 0x04; }
    bool hidden() const { return flags71 & 0x08; }
    bool ignored_by_follow_ups() const { return flags71 & 0x08; } // the steps after a turn pass it by
    // Traps, after working: shown (bit 0), removed (bit 1, wins), and a floor exit's slow
    // message (bit 2).
    bool revealed_after_work() const { return flags71 & 0x01; }
    bool removed_after_work() const { return flags71 & 0x02; }
    bool slow_exit_message() const { return flags71 & 0x04; }
    bool has_variant() const { return spawn_flags & 0x02; }
    bool summoned_kind() const { return spawn_flags & 0x04; }
    bool valet_able() const { return spawn_flags & 0x04; }
    bool youriki_off() const { return spawn_flags & 0x04; }
    bool passes_inert_units() const { return spawn_flags & 0x80; }
    bool no_late_drops() const { return spawn_flags & 0x40; }
    bool in_family() const { return flags74 & 0x08; }
    // Its moves wake the units it comes to overlap that are woken by touch.
    bool wakes_by_touch() const { return flags74 & 0x01; }
    bool woken_by_touch() const { return flags69 & 0x40; }
    std::int32_t family_id() const { return id / 10 * 10; }
};

// One row of a skill; every row of one id belongs to that skill, in file order.
struct skillinf_t {
    std::int32_t id;
    std::int8_t sp_cost; // 127: all current points
    std::int8_t satiety_cost;
    std::int16_t gauge;
    std::int32_t effect_id;
    std::int32_t reach_range;
    std::int32_t area_range;
    std::int32_t reserved20;
    std::int32_t order; // file order, written on load
    std::int32_t effect_kind;
    std::int32_t param;
    std::int32_t values[4]; // unset_int: not set
    float reals[4];         // NaN: not set
    std::int32_t element;   // 0-2; -2 the user's own
    std::uint8_t target_mask;
    // The range rules' bytes: bits 4-5 the side rule, 0x20 usable by foes, 0x40 corridor lines,
    // 0x80 every cell; 0x04 whole shape, 0x08 line cells; 0x02 first side only.
    std::uint8_t target_byte;
    std::uint8_t shape_byte;
    std::uint8_t filter_byte;
    std::uint8_t leader_switch[2];
    std::uint8_t reserved78[2];
    std::uint8_t flags[8];

    static constexpr std::int8_t all_points = 127;

    std::uint8_t param_byte(int i) const { return rd_u8(this, 32 + std::size_t(i)); }
    // Attack rows: critical, miss and fatal chances in percent.
    std::uint8_t critical_chance() const { return rd_u8(this, 40); }
    std::uint8_t miss_chance() const { return rd_u8(this, 41); }
    std::uint8_t fatal_chance() const { return rd_u8(this, 42); }
    std::uint32_t flag_word(int i) const { return rd_u32(this, 80 + 4 * std::size_t(i)); }
    bool flag(int byte, int bit) const { return (flags[byte - 80] >> bit) & 1; }
    bool gets_partner() const { return (std::uint32_t(id) >> 24) == 0x14; }
    // Leader switching (byte 76): bit 7 switches back to the remembered leader, bit 6 remembers
    // the leader, bit 5 makes the switch the whole command.
    bool returns_leader() const { return leader_switch[0] & 0x80; }
    bool remembers_leader() const { return leader_switch[0] & 0x40; }
    bool only_switches_leader() const { return leader_switch[0] & 0x20; }
    // The member the command needs to lead (byte 77): bit 0 the next one in the party, bits 1-3
    // the members 10, 20 and 30.
    bool needs_member_switch() const { return leader_switch[1] & 0x0F; }
    bool needs_next_member() const { return leader_switch[1] & 0x01; }
    bool needs_member(std::int32_t member) const
    {
        return (member == 10 || member == 20 || member == 30) && ((leader_switch[1] >> (member / 10)) & 1);
    }
    // Byte 87 bit 1: carried out at once, outside the turn cycle.
    bool is_free_command() const { return flag(87, 1); }
    // The range id, with the two variant ranges of 0x220000F0 reported as that range.
    std::int32_t base_range_id() const
    {
        return area_range == 0x220000F6 || area_range == 0x220000F7 ? 0x220000F0 : area_range;
    }
    // Byte 84 bit 7 has two readings; both stay until one is settled.
    bool seal_class_3() const { return flag(84, 7); }
    bool basic_flag() const { return flag(84, 7); }
    // Kind 4 rows need the condition's flag; find_condition answers that (tables.h).
    bool is_hostile() const;
    // Who may use the skill when.
    bool needs_full_hp() const { return flag(82, 6); }
    bool range_flag() const { return flag(84, 6); }
    bool seal_class_4() const { return flag(85, 0); }
    bool names_unit_row() const { return flag(85, 2); } // the id is a unit-table id too
    bool seal_class_5() const { return flag(85, 3); }
    bool needs_kind40() const { return flag(85, 7); }
    bool refused_with_kind40() const { return flag(86, 0); }
    bool refused_in_hug() const { return flag(87, 2); }
};

// A growth row: two curves of four segments each.
struct curve_segment_t {
    std::int16_t lo;
    std::int16_t hi;
    std::int16_t start;
    std::int16_t end;
};

struct growinf_t {
    std::int32_t id;
    curve_segment_t curves[2][4];
    std::int32_t reserved68;

    std::span<const curve_segment_t> curve(int i) const { return curves[i]; }
};

// Row i is level i.
struct levelinf_t {
    double exp_value;
    std::int32_t threshold;
};

struct master_entry_t {
    std::int32_t skill_id; // 0: empty
    std::int16_t lo;       // rank_entry: a youriki-rank entry with the rank in hi
    std::int16_t hi;
    std::int32_t value;

    static constexpr std::int16_t rank_entry = 0x7FFF;
};

struct masterinf_t {
    std::int32_t unit_id;
    std::int32_t reserved4;
    master_entry_t entries[10];
};

// A race's basic skill by level (a table of our own): the first entry with a skill whose
// [lo, hi) holds the unit's best level.
struct basic_skill_entry_t {
    std::int32_t skill_id; // 0: empty
    std::int32_t lo;
    std::int32_t hi;
};

struct basicskillinf_t {
    std::int32_t race_id;
    basic_skill_entry_t entries[10];
};

// A skill that gives way to another (a table of our own): a skill list holding both keeps only
// `superseded_by`.
struct supersedeinf_t {
    std::int32_t skill_id;
    std::int32_t superseded_by;
};

// The shop's and the exchange's goods (two tables of one layout): one row per goods number.
struct goodsinf_t {
    std::int32_t id;
    std::int32_t item_id;
    std::int32_t price;
    std::int32_t stock; // -1: unlimited
    std::int32_t unlock_mask;
};
using shopinf_t = goodsinf_t;
using exchangeinf_t = goodsinf_t;

struct floorinf_t {
    std::int32_t id; // signed order; the row unset_int holds the enemy columns' race ids
    std::int32_t level;
    std::int32_t serial; // 0x25000000-0x25FFFFFF; bits 20-23 choose a terrain record
    std::uint16_t floor_number;
    std::uint8_t floor_type; // 3: boss
    std::uint8_t floor_flags;
    std::int32_t layout_key; // rank, or two 16-bit room sizes
    char terrain[24];
    std::int8_t item_counts[26]; // (total, count) for item categories 1-13
    std::uint8_t upkeep_flags; // 0x02 every unit counts as on an object, 0x04 a hunger floor
    std::uint8_t reserved71[7];
    std::uint8_t trap_range[2];
    std::uint8_t room_stop_range[2];
    std::uint8_t corridor_stop_range[2];
    float youkon_chance[2];
    std::int8_t youkon_amount[2];
    std::uint8_t enemy_range[2];
    std::int16_t spawn_period; // enemy turns between spawns; 0 or below: none
    std::int8_t spawn_bounds[2]; // population bound drawn in [lo, hi]
    float enemy_weights[16];
    std::uint32_t environment_flags;

    // Operate step run on the freshly read rows; no rule changes them so far.
    struct modify_t {
        template <typename Rows>
        void operator()(Rows&&) const
        {
        }
    };

    static constexpr std::int32_t columns_row_id = unset_int;

    // Byte 14 is also read as the low byte of 16-bit "name flags".
    std::uint16_t name_flags() const { return rd_u16(this, 14); }
    // Number, type and flags as the floor word of game variable 6.
    std::uint32_t floor_word() const { return rd_u32(this, 12); }
    bool is_boss_floor() const { return floor_type == 3; }
    bool every_unit_on_object() const { return upkeep_flags & 0x02; }
    bool hunger_floor() const { return upkeep_flags & 0x04; }
    std::int16_t room_width() const { return rd_i16(this, 16); }
    std::int16_t room_height() const { return rd_i16(this, 18); }
    std::int8_t category_total(int category) const { return item_counts[2 * (category - 1)]; }
    std::int8_t category_count(int category) const { return item_counts[2 * (category - 1) + 1]; }
};

struct passiveinf_t {
    std::int32_t id;
    std::int32_t source_id;
    std::int32_t target_id;
    std::int32_t kind;
    std::int32_t param;
    std::int32_t ivalue[3]; // unset_int: not set
    float fvalue[3];        // NaN: not set
    std::uint8_t flags;
    std::uint8_t reserved45[3];

    static constexpr std::int32_t level_passives_id = 0x2C000001;
    static constexpr std::int32_t level_passive_kind = 145;

    std::int16_t param_lo() const { return rd_i16(this, 16); }
    std::int16_t param_hi() const { return rd_i16(this, 18); }
    bool curable() const { return flags & 0x01; }
    bool inverted() const { return flags & 0x04; }
    bool transferable_by_oust() const { return flags & 0x40; }
};

struct conditioninf_t {
    std::int32_t id; // 0x24000000 + n
    std::int32_t cancels[3];
    std::int32_t reflects[2];
    std::int16_t turns[12]; // (lo, hi) per strength column and side; >= 32767 unlimited
    std::int8_t turn_adjust[2];
    std::uint8_t flags50;
    std::uint8_t flags51;
    std::uint8_t flags52;
    std::uint8_t flags53;

    // Rows lie unaligned in their table: the id lists are handed out as copies.
    std::array<std::int32_t, 3> cancel_ids() const { return {cancels[0], cancels[1], cancels[2]}; }
    std::array<std::int32_t, 2> reflect_ids() const { return {reflects[0], reflects[1]}; }
    bool not_for_valets() const { return flags50 & 0x04; }
    // Byte 50 bit 4 and byte 51 bit 2 have two readings each; both stay until one is settled.
    bool clears_all() const { return flags50 & 0x10; }
    bool kind38_follow_up() const { return flags50 & 0x10; }
    bool fixed_turns() const { return flags50 & 0x20; }
    bool reapplies() const { return flags51 & 0x01; }
    bool removes_condition_25() const { return flags51 & 0x04; }
    bool cannot_fall_asleep() const { return flags51 & 0x04; }
    bool copies_to_allies() const { return flags51 & 0x20; }
    bool copies_to_enemies() const { return flags51 & 0x40; }
    // A condition that keeps its holder within the party's reach: the party does not warp a foe
    // holding one away.
    bool holds_in_reach() const { return flags51 & 0x80; }
    bool is_bad() const { return flags52 & 0x02; }
    bool on_resistance_line() const { return flags53 & 0x01; }
};

struct depth_entry_t {
    std::uint16_t floor_limit; // 0 ends the table
    std::int8_t offsets[4];
};

// A level bonus by floor level: the bonus of the first entry whose floor level is not below the
// floor's; a zero floor level ends the table.
struct level_bonus_entry_t {
    std::int16_t floor_level;
    std::int16_t bonus;
};

struct difficultyinf_t {
    std::int32_t id;
    char name[20];
    float factor; // scales the rules' amounts on this difficulty
    level_bonus_entry_t level_bonus[6];       // spawned units
    level_bonus_entry_t elite_level_bonus[6]; // spawned elite units
    depth_entry_t depths[6];
    std::int8_t trap_stop_offsets[4];
    std::int8_t reward_offsets[4];
    std::int8_t bonus_offsets[4]; // the floors youriki drops take their chances from
    // Chances by floor family: rare reward items (above 1 more than one), and the floor's two
    // rare item kinds.
    float reward_rare_chances[4];
    float rare_a_chances[4];
    float rare_b_chances[4];
    std::uint8_t reserved172[36];
    std::uint8_t flags;
    std::uint8_t reserved209[3];

    bool world_state_flag() const { return flags & 0x01; }
    // The player reports condition 0x2400001E on this difficulty.
    bool player_condition_flag() const { return flags & 0x04; }
    bool free_skills() const { return flags & 0x02; }
    // The party's gauges are not lowered by the party's own stat-lowering effects.
    bool guards_party_gauges() const { return flags & 0x20; }
    bool hides_equal_best_level() const { return flags & 0x08; }
    bool hides_exp_to_next() const { return flags & 0x40; }
    // The same bit: levels stay as they are on this difficulty (the developers' level words).
    bool forbids_level_changes() const { return flags & 0x40; }
};

struct mazeinf_t {
    std::int32_t id;
    char name[64];
    std::int32_t first_floor;
    std::int32_t floor_count;
    std::uint8_t reserved76[60];
};

struct captureinf_t {
    std::int32_t unit_kind;
    std::int32_t result_unit;
    std::int32_t required_count;
    std::uint8_t reserved12[16];
    float auto_chance;
};

struct deviltryinf_t {
    std::int32_t skill_id;
    std::int32_t dp_bound;    // the gauge bound this summon adds
    std::uint16_t value;      // summon key from which the row counts
    std::uint16_t reserved10;
    float gain;               // gauge gain factor at dp_bound
    std::int32_t dp_cap;      // the gauge maximum while the row counts
    std::uint8_t reserved20[8];
};

struct removerinf_t {
    std::int32_t id;
    std::int32_t value;
};

struct racenoinf_t {
    std::uint16_t kind;
    std::uint16_t sub_kind;
    std::uint32_t unit_id;
    std::uint32_t race_no;
};

struct expansioninf_t {
    std::int32_t price;
};

// The nine drop tables share this layout.
struct droppedinf_t {
    std::int32_t item_id;
    std::uint16_t level_lo;
    std::uint16_t level_hi;
    std::int32_t step;
    curve_segment_t weight_curve[2];
    std::int32_t reserved28;
    std::uint8_t mode_flags;
    std::uint8_t reserved33[3];

    std::uint8_t drop_type() const { return rd_u8(this, 3); }
    std::span<const curve_segment_t> curve() const { return weight_curve; }
};

// Floor layout parameters by floor key: below 1000 a level, from 1000 up an exact id.
struct roominf_t {
    std::uint32_t key;
    std::int32_t block_columns;
    std::int32_t block_rows;
    std::int32_t room_min_cols; // room extents in blocks
    std::int32_t room_min_rows;
    std::int32_t room_max_cols;
    std::int32_t room_max_rows;
    std::int32_t room_count_min; // the two ends may come in either order
    std::int32_t room_count_max;
    std::int32_t block_min_width; // block and room extents in cells
    std::int32_t block_min_height;
    std::int32_t block_max_width;
    std::int32_t block_max_height;
    std::int32_t room_min_width;
    std::int32_t room_min_height;
    std::int32_t raw_width; // the plain single-room layout
    std::int32_t raw_height;

    // By key, unsigned.
    struct fld_less {
        bool operator()(const roominf_t& a, const roominf_t& b) const { return a.key < b.key; }
        bool operator()(const roominf_t& row, std::uint32_t key) const { return row.key < key; }
        bool operator()(std::uint32_t key, const roominf_t& row) const { return key < row.key; }
    };
};

// A dungeon field's terrain and settings, by field name ("folder\base", upper case once loaded).
struct fieldinf_t {
    std::uint32_t terrain;
    char name[16];
    double value; // NaN: the default row's
    float snow_chance;
    float rain_chance;
    std::uint32_t flags;

    // Rows of this terrain are all named ":".
    static constexpr std::uint32_t special_terrain = 0x2DFFFFFF;

    bool adds_render_flag() const { return flags & 0x01; }
    bool tall_border() const { return flags & 0x04; }
    // Bit 0 allows stop 1011, bit 1 1014, bit 2 1015, bit 3 1013.
    std::uint8_t stop_permissions() const { return rd_u8(this, 38); }

    // By name, byte by byte up to the NUL.
    struct fld_less {
        bool operator()(const fieldinf_t& a, const fieldinf_t& b) const;
        bool operator()(const fieldinf_t& row, std::string_view key) const;
        bool operator()(std::string_view key, const fieldinf_t& row) const;
    };
    std::string_view name_text() const;

    // Upper-cases every name in place (two-byte characters kept whole); special rows become ":".
    struct presort_t {
        void operator()(std::span<fieldinf_t> rows) const;
    };
};

// How a unit, trap or floor item is shown: the kind of its puppet and what that puppet is made
// of ("btActor"). The names are loose bytes of fixed width, not always NUL-terminated.
struct actorinf_t {
    std::int32_t id;
    std::int32_t kind;   // 'E' effect, 'M' model, 'S' sprite, 'A' parts figure; others: empty
    std::int32_t number; // character number, effect id; -1 with 'S' the item sprite
    char model_name[24];
    char passive_name[12];
    float param_a; // 'E': first effect parameter; 'M': 0 or more the enemy folder, below 0 objects
    float param_b;
    float scale;
    float event_scale;
    float offset_y;
    float offset_z;
    float motion_base;
    float width;  // in cells; NaN: the default
    float height; // NaN: the default
    float figure_x;
    float figure_y;
    std::uint32_t flags;

    static constexpr std::uint32_t aura_one_flag = 0x01;
    static constexpr std::uint32_t run_once_flag = 0x02;
    static constexpr std::uint32_t hover_flag = 0x04;
    static constexpr std::uint32_t fixed_facing_flag = 0x08;
    static constexpr std::uint32_t text_marker_flag = 0x10;
    static constexpr std::uint32_t aura_three_flag = 0x20;
    static constexpr std::uint32_t aura_four_flag = 0x40;

    // The names up to their NUL or their field's end.
    std::string_view model_text() const { return {model_name, ::strnlen(model_name, sizeof model_name)}; }
    std::string_view passive_text() const { return {passive_name, ::strnlen(passive_name, sizeof passive_name)}; }
};

// How an action is shown: one effect from the acting unit to each target, its ends shifted and
// raised, its parameters and phase times ("btEffect").
struct effectinf_t {
    std::int32_t id;
    std::int32_t effect; // the effect id; 65536 the white flash, 65537 the flying item
    std::uint32_t flags;
    float scale;
    float z_offset;
    float near_angle;
    float near_distance; // cells; 0 none
    float near_height;   // cells
    std::uint8_t unused_20[4];
    float far_angle;
    float far_distance;
    float far_height;
    std::uint8_t unused_30[4];
    float param1;
    float param2;
    double times[4]; // travel time per cell, then the three phase times; not aligned

    static constexpr std::int32_t white_flash = 65536;
    static constexpr std::int32_t flying_item = 65537;

    static constexpr std::uint32_t distance_times_flag = 1u << 0;
    static constexpr std::uint32_t swap_ends_flag = 1u << 1;
    static constexpr std::uint32_t width_scale_flag = 1u << 2;
    static constexpr std::uint32_t travel_param_flag = 1u << 3;
    static constexpr std::uint32_t single_flag = 1u << 4;
    static constexpr std::uint32_t int_param1_flag = 1u << 6;
    static constexpr std::uint32_t int_param2_flag = 1u << 7;
    static constexpr std::uint32_t turn_flag = 1u << 8;
    static constexpr std::uint32_t player_param_flag = 1u << 9;
    static constexpr std::uint32_t zero_param_flag = 1u << 10;
    static constexpr std::uint32_t far_from_near_flag = 1u << 11;
    static constexpr std::uint32_t area_cells_flag = 1u << 12;
    static constexpr std::uint32_t other_points_flag = 1u << 13;
    static constexpr std::uint32_t reverse_flag = 1u << 14;
    static constexpr std::uint32_t mirror_param1_flag = 1u << 15;
    static constexpr std::uint32_t mirror_param2_flag = 1u << 16;
    static constexpr std::uint32_t player_id_flag = 1u << 17;
    static constexpr std::uint32_t player_param2_flag = 1u << 18;
    static constexpr std::uint32_t tens_flag = 1u << 19;
};

// One effect per unit: what plays on a unit, how high above its ground point and how large
// ("btSingly"). A float that is not given is NaN.
struct singlyinf_t {
    std::int32_t id;
    std::int32_t effect; // the effect id; 65536 the white flash, 65537 nothing
    float height;        // above the ground point, when `height_rate` is NaN
    float size;          // the scale, when `size_rate` is NaN
    float height_rate;   // times the unit's height
    float size_rate;     // times the unit's width
    float lift;          // toward the camera
    std::uint32_t flags;

    static constexpr std::int32_t white_flash = 65536;
    static constexpr std::int32_t no_effect = 65537;

    static constexpr std::uint32_t muted_flag = 1u << 0; // wins over half volume
    static constexpr std::uint32_t half_volume_flag = 1u << 1;
};

#pragma pack(pop)

// Offsets the callers rely on.
static_assert(sizeof(actorinf_t) == 96);
static_assert(offsetof(actorinf_t, kind) == 0x04 && offsetof(actorinf_t, number) == 0x08);
static_assert(offsetof(actorinf_t, model_name) == 0x0C && offsetof(actorinf_t, passive_name) == 0x24);
static_assert(offsetof(actorinf_t, param_a) == 0x30 && offsetof(actorinf_t, scale) == 0x38);
static_assert(offsetof(actorinf_t, event_scale) == 0x3C && offsetof(actorinf_t, offset_y) == 0x40);
static_assert(offsetof(actorinf_t, motion_base) == 0x48 && offsetof(actorinf_t, width) == 0x4C);
static_assert(offsetof(actorinf_t, height) == 0x50 && offsetof(actorinf_t, figure_x) == 0x54);
static_assert(offsetof(actorinf_t, flags) == 0x5C);

static_assert(sizeof(effectinf_t) == 92);
static_assert(offsetof(effectinf_t, flags) == 0x08 && offsetof(effectinf_t, near_angle) == 0x14);
static_assert(offsetof(effectinf_t, near_height) == 0x1C && offsetof(effectinf_t, far_angle) == 0x24);
static_assert(offsetof(effectinf_t, far_height) == 0x2C && offsetof(effectinf_t, param1) == 0x34);
static_assert(offsetof(effectinf_t, times) == 0x3C);

static_assert(sizeof(singlyinf_t) == 32);
static_assert(offsetof(singlyinf_t, height) == 0x08 && offsetof(singlyinf_t, height_rate) == 0x10);
static_assert(offsetof(singlyinf_t, lift) == 0x18 && offsetof(singlyinf_t, flags) == 0x1C);

static_assert(sizeof(unitinf_t) == 76);
static_assert(offsetof(unitinf_t, graphic_id) == 8 && offsetof(unitinf_t, kind) == 12);
static_assert(offsetof(unitinf_t, size) == 16 && offsetof(unitinf_t, sub_kind) == 20);
static_assert(offsetof(unitinf_t, class_or_limit) == 24 && offsetof(unitinf_t, stack_default) == 28);
static_assert(offsetof(unitinf_t, level_word) == 32 && offsetof(unitinf_t, price_word) == 36);
static_assert(offsetof(unitinf_t, growth_or_uses) == 40 && offsetof(unitinf_t, coefficients) == 44);
static_assert(offsetof(unitinf_t, exp_value) == 60 && offsetof(unitinf_t, order) == 64);
static_assert(offsetof(unitinf_t, flags68) == 68 && offsetof(unitinf_t, place_flags) == 70);
static_assert(offsetof(unitinf_t, spawn_flags) == 73 && offsetof(unitinf_t, flags74) == 74);

static_assert(sizeof(skillinf_t) == 88);
static_assert(offsetof(skillinf_t, sp_cost) == 4 && offsetof(skillinf_t, gauge) == 6);
static_assert(offsetof(skillinf_t, effect_id) == 8 && offsetof(skillinf_t, reach_range) == 12);
static_assert(offsetof(skillinf_t, area_range) == 16 && offsetof(skillinf_t, order) == 24);
static_assert(offsetof(skillinf_t, effect_kind) == 28 && offsetof(skillinf_t, param) == 32);
static_assert(offsetof(skillinf_t, values) == 36 && offsetof(skillinf_t, reals) == 52);
static_assert(offsetof(skillinf_t, element) == 68 && offsetof(skillinf_t, target_mask) == 72);
static_assert(offsetof(skillinf_t, leader_switch) == 76 && offsetof(skillinf_t, flags) == 80);

static_assert(sizeof(growinf_t) == 72 && sizeof(curve_segment_t) == 8);
static_assert(sizeof(levelinf_t) == 12 && offsetof(levelinf_t, threshold) == 8);
static_assert(sizeof(masterinf_t) == 128 && offsetof(masterinf_t, entries) == 8 && sizeof(master_entry_t) == 12);
static_assert(sizeof(goodsinf_t) == 20);
static_assert(sizeof(basicskillinf_t) == 124 && sizeof(basic_skill_entry_t) == 12);
static_assert(sizeof(supersedeinf_t) == 8);

static_assert(sizeof(floorinf_t) == 168);
static_assert(offsetof(floorinf_t, level) == 4 && offsetof(floorinf_t, serial) == 8);
static_assert(offsetof(floorinf_t, floor_number) == 12 && offsetof(floorinf_t, floor_type) == 14);
static_assert(offsetof(floorinf_t, floor_flags) == 15 && offsetof(floorinf_t, layout_key) == 16);
static_assert(offsetof(floorinf_t, terrain) == 20 && offsetof(floorinf_t, item_counts) == 44);
static_assert(offsetof(floorinf_t, upkeep_flags) == 70);
static_assert(offsetof(floorinf_t, trap_range) == 78 && offsetof(floorinf_t, room_stop_range) == 80);
static_assert(offsetof(floorinf_t, corridor_stop_range) == 82 && offsetof(floorinf_t, youkon_chance) == 84);
static_assert(offsetof(floorinf_t, youkon_amount) == 92 && offsetof(floorinf_t, enemy_range) == 94);
static_assert(offsetof(floorinf_t, spawn_period) == 0x60 && offsetof(floorinf_t, spawn_bounds) == 0x62);
static_assert(offsetof(floorinf_t, enemy_weights) == 100 && offsetof(floorinf_t, environment_flags) == 164);

static_assert(sizeof(passiveinf_t) == 48);
static_assert(offsetof(passiveinf_t, target_id) == 8 && offsetof(passiveinf_t, kind) == 12);
static_assert(offsetof(passiveinf_t, param) == 16 && offsetof(passiveinf_t, ivalue) == 20);
static_assert(offsetof(passiveinf_t, fvalue) == 32 && offsetof(passiveinf_t, flags) == 44);

static_assert(sizeof(conditioninf_t) == 54);
static_assert(offsetof(conditioninf_t, turns) == 24 && offsetof(conditioninf_t, turn_adjust) == 48);
static_assert(offsetof(conditioninf_t, flags50) == 50 && offsetof(conditioninf_t, flags53) == 53);

static_assert(sizeof(difficultyinf_t) == 212 && sizeof(depth_entry_t) == 6 && sizeof(level_bonus_entry_t) == 4);
static_assert(offsetof(difficultyinf_t, factor) == 24 && offsetof(difficultyinf_t, level_bonus) == 28);
static_assert(offsetof(difficultyinf_t, elite_level_bonus) == 52);
static_assert(offsetof(difficultyinf_t, depths) == 76 && offsetof(difficultyinf_t, trap_stop_offsets) == 112);
static_assert(offsetof(difficultyinf_t, reward_offsets) == 116 && offsetof(difficultyinf_t, flags) == 208);
static_assert(offsetof(difficultyinf_t, bonus_offsets) == 120 && offsetof(difficultyinf_t, reward_rare_chances) == 124);
static_assert(offsetof(difficultyinf_t, rare_a_chances) == 140 && offsetof(difficultyinf_t, rare_b_chances) == 156);

static_assert(sizeof(mazeinf_t) == 136);
static_assert(sizeof(captureinf_t) == 32 && offsetof(captureinf_t, auto_chance) == 28);
static_assert(sizeof(deviltryinf_t) == 28 && offsetof(deviltryinf_t, value) == 8);
static_assert(sizeof(removerinf_t) == 8);
static_assert(sizeof(racenoinf_t) == 12 && offsetof(racenoinf_t, unit_id) == 4);
static_assert(sizeof(expansioninf_t) == 4);
static_assert(sizeof(droppedinf_t) == 36);
static_assert(offsetof(droppedinf_t, level_lo) == 4 && offsetof(droppedinf_t, step) == 8);
static_assert(offsetof(droppedinf_t, mode_flags) == 32);

static_assert(sizeof(roominf_t) == 68 && offsetof(roominf_t, block_min_width) == 36);
static_assert(offsetof(roominf_t, room_min_height) == 56 && offsetof(roominf_t, raw_height) == 64);
static_assert(sizeof(fieldinf_t) == 40 && offsetof(fieldinf_t, name) == 4 && offsetof(fieldinf_t, value) == 20);
static_assert(offsetof(fieldinf_t, snow_chance) == 28 && offsetof(fieldinf_t, flags) == 36);

// Every table's data name with its row layout, for the data tool.
std::span<const fld_layout_t> row_layouts();

} // namespace orvane::info
