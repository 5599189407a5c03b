#pragma once
// The party-state interface of the camp menus. The game record answers it outside a dungeon
// (data::io_t) and the live floor inside one; the camp and the dungeon code call it alike. The
// operations keep one fixed order (the comments number them); battle::io_t overrides most of
// them and the game record's answers stay for the rest.
#include "data/items/item_list.h"
#include "data/record/record_sections.h"
#include "data/tables/lookups.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvane::inputter {
struct state_t;
}

namespace orvane::camp {

// What an acting operation tells the menu that called it.
using result_id = std::int32_t;
inline constexpr result_id no_override = -2;
inline constexpr result_id refused = -1;
inline constexpr result_id rebuild = 1;
inline constexpr result_id done_without_turn = 2;
inline constexpr result_id exchanged = 5;
inline constexpr result_id turn_started = 6;

using stat_block_t = std::array<double, 4>;

struct hp_t {
    double current = 0.0;
    double maximum = 0.0;
};

struct sp_t {
    std::int32_t current = 0;
    std::int32_t maximum = 0;
};

struct member_status_t {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t best_level = 0;
    std::int32_t experience = 0;
    std::int32_t exp_to_next = 0; // at least 1 below the level cap, 0 at it
};

// The member's statistics, how an item would change them, and the names of what it wears
// (kinds 7, 8, 9; empty when nothing).
struct equipment_preview_t {
    std::array<std::int32_t, 4> values{};
    std::array<std::int32_t, 4> changes{};
    std::array<std::u16string, 3> equipment_names;
};

struct member_record_t {
    std::int32_t id = 0;
    const data::valet_record_t* record = nullptr;
    std::int32_t reserved[3] = {};
    std::int32_t member_id = 0;
    bool alive = false;
};

struct skill_entry_t {
    const info::skillinf_t* row = nullptr;
    std::int32_t value = 0;
    std::uint8_t ready = 0;
};

// What lies under the player: copies of the items, and the rows of the other floor objects
// shown there (traps, marks).
struct underfoot_t {
    std::vector<data::item_t> items;
    std::vector<const info::unitinf_t*> features;
};

// Overlays and previews on the floor; empty outside one.
using handle_t = std::shared_ptr<const void>;

struct count_result_t {
    result_id result = refused;
    std::int32_t count = 0;
};

class io_t {
public:
    using input_t = inputter::state_t;
    using list_t = data::item_list_id;

    virtual ~io_t() = default; // 0

    virtual bool in_dungeon() = 0;           // 1
    virtual underfoot_t underfoot() = 0;     // 2
    virtual bool no_loss_effect() = 0;       // 3
    virtual bool has_passive37() = 0;        // 4
    virtual bool init_floor_flag() = 0;      // 5
    virtual bool can_save() = 0;             // 6
    virtual std::int32_t current_member() = 0; // 7
    virtual hp_t get_hp() = 0;               // 8
    virtual sp_t get_sp() = 0;               // 9
    virtual member_status_t get_level_info() = 0; // 10
    virtual stat_block_t get_base_params() = 0;   // 11
    // The member's statistics with the item (or none) previewed; flag and colour are the caller's.
    virtual equipment_preview_t get_equipment_params(const data::item_t* slot, std::int32_t flag,
                                                     std::int32_t colour) = 0; // 12
    virtual equipment_preview_t get_equipment_params_ex(const data::item_t* slot, std::int32_t flag,
                                                        std::int32_t colour) // 13
    {
        return get_equipment_params(slot, flag, colour);
    }
    virtual equipment_preview_t get_equipment_params_default() // 14
    {
        return get_equipment_params(nullptr, 1, 0);
    }
    virtual std::vector<std::int32_t> valet_ids() = 0;         // 15
    virtual std::int32_t valet_count() = 0;                    // 16
    virtual std::vector<member_record_t> party_members() = 0;  // 17
    virtual bool is_member_alive(std::int32_t id) = 0;         // 18
    virtual void refresh_identification() {}                   // 19
    virtual std::vector<skill_entry_t> skill_entries() = 0;    // 20
    virtual std::vector<const info::deviltryinf_t*> deviltry_entries() = 0; // 21
    virtual std::vector<info::passive_pick_t> level_passive_rows() = 0;    // 22
    virtual info::map_of_sets_t level_passives() = 0;                      // 23
    virtual handle_t mark_player_cell() = 0;                                // 24
    virtual handle_t range_preview(const info::skillinf_t* skill) = 0;      // 25
    virtual handle_t range_preview_with_arrow(const info::skillinf_t* skill,
                                              const info::skillinf_t* item_skill) = 0; // 26
    virtual std::string skill_note(std::int32_t id, const info::skillinf_t* row) = 0;  // 27
    virtual bool skill_unlocked(const info::skillinf_t* skill) = 0;                    // 28
    virtual result_id use_skill(const info::skillinf_t* skill, const input_t& input) = 0; // 29
    virtual std::string deviltry_text(const std::int32_t* row_id) = 0;                 // 30
    virtual bool can_cast_skill(const info::skillinf_t* skill) = 0;                    // 31
    virtual result_id run_command(const info::skillinf_t* skill, std::int32_t value, const input_t& input) = 0; // 32
    virtual result_id use_item_at(const info::skillinf_t* skill, std::int32_t index, const input_t& input) = 0; // 33
    // The same body as use_skill.
    virtual result_id use_devil_skill(const info::skillinf_t* skill, const input_t& input) = 0; // 34
    virtual void mark_item_known(data::item_t* slot) = 0;                              // 35

    virtual bool can_add_item(const data::item_t& slot) = 0;                           // 36
    virtual result_id add_item(const data::item_t& slot) = 0;                          // 37
    virtual bool can_take_item(list_t list, std::int32_t index) = 0;                   // 38
    virtual count_result_t take_items(list_t list, std::int32_t index, std::int32_t count) = 0; // 39
    virtual bool can_adjust_plus(list_t list, std::int32_t index, std::int32_t delta) = 0;      // 40
    virtual count_result_t adjust_plus(list_t list, std::int32_t index, std::int32_t delta) = 0; // 41
    virtual bool can_move_item(list_t from, list_t to, std::int32_t index) = 0;                 // 42
    virtual result_id move_item(list_t from, list_t to, std::int32_t index, bool whole) = 0;     // 43

    virtual bool has_player() = 0;                                          // 44
    virtual bool can_revive_valet(std::int32_t id) = 0;                     // 45
    virtual bool throw_spares_party(std::int32_t index, std::int32_t mode) = 0; // 46
    virtual bool throw_has_target(std::int32_t index, std::int32_t mode) = 0;   // 47
    virtual bool can_use_item(std::int32_t index) = 0;                      // 48
    virtual std::int32_t use_item_state(std::int32_t index) { return can_use_item(index) ? 1 : 0; } // 49
    virtual bool item_skill_unsealed(std::int32_t index, bool aim) = 0;     // 50
    virtual bool can_equip(std::int32_t index, bool replace) = 0;           // 51
    virtual bool can_remove(std::int32_t index, bool equipped) = 0;         // 52
    virtual bool can_drop_item(std::int32_t index) = 0;                     // 53
    virtual result_id use_inventory_item(std::int32_t index, const input_t& input, const data::item_t* target_before,
                                         const data::item_t* target_after) = 0; // 54
    virtual result_id throw_item(std::int32_t index, const input_t& input, std::int32_t mode) = 0; // 55
    virtual result_id use_inventory_item_now(std::int32_t index, std::int32_t value, const input_t& input) = 0; // 56
    virtual result_id equip_item(std::int32_t index, const input_t& input) = 0;    // 57
    virtual result_id unequip_item(std::int32_t index) = 0;                        // 58
    virtual result_id drop_item(std::int32_t index, bool& sound_played) = 0;       // 59
    virtual bool can_use_item_ref(const data::item_t& slot) = 0;                   // 60
    virtual bool item_ref_unsealed(const data::item_t& slot) = 0;                  // 61
    virtual bool can_equip_underfoot(const data::item_t& slot) = 0;                // 62
    virtual bool can_pick_up(const data::item_t& slot) = 0;                        // 63
    virtual bool item_usable_at(std::int32_t index) = 0;                           // 64
    virtual bool item_slot_valid(const data::item_t& slot) = 0;                    // 65
    virtual bool has_trap_underfoot(const info::unitinf_t* trap) = 0;              // 66
    virtual result_id use_underfoot_item(const data::item_t& slot, const input_t& input,
                                         const data::item_t* target_before, const data::item_t* target_after) = 0; // 67
    virtual result_id throw_underfoot(const data::item_t& slot, std::int32_t unused, const input_t& input,
                                      std::int32_t mode) = 0; // 68
    virtual result_id use_underfoot_item_now(const data::item_t& slot, std::int32_t value, const input_t& input) = 0; // 69
    virtual result_id pick_up_and_equip(const data::item_t& slot, std::int32_t unused, const input_t& input) = 0; // 70
    virtual result_id pick_up(const data::item_t& slot, bool& sound_played) = 0;                     // 71
    virtual result_id swap_with_underfoot(const data::item_t& slot, bool& sound_played, std::int32_t index) = 0; // 72
    virtual result_id work_trap_underfoot(const info::unitinf_t* trap) = 0;                          // 73
    virtual void notice(const std::string& text, std::int32_t argument) = 0;                         // 74
    virtual void log_after_presentation(const std::string& message) = 0;                             // 75
    virtual result_id open_manual(const input_t& input, std::int32_t unused) = 0;                    // 76
    // Whether the status panel shows the member's statistics; both answers show them.
    virtual bool can_show_stats() { return true; }                                                   // 77
};

} // namespace orvane::camp
