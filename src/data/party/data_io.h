#pragma once
// The camp interface answered from the game record: outside a dungeon, and for the operations the
// dungeon's answer keeps. It holds nothing, so one made on the stack needs no set-up.
#include "data/party/camp_io.h"

namespace orvane::data {

class io_t : public camp::io_t {
public:
    bool in_dungeon() override;
    camp::underfoot_t underfoot() override;
    bool no_loss_effect() override;
    bool has_passive37() override;
    bool init_floor_flag() override;
    bool can_save() override;
    std::int32_t current_member() override;
    camp::hp_t get_hp() override;
    camp::sp_t get_sp() override;
    camp::member_status_t get_level_info() override;
    camp::stat_block_t get_base_params() override;
    camp::equipment_preview_t get_equipment_params(const item_t* slot, std::int32_t flag,
                                                   std::int32_t colour) override;
    std::vector<std::int32_t> valet_ids() override;
    std::int32_t valet_count() override;
    std::vector<camp::member_record_t> party_members() override;
    bool is_member_alive(std::int32_t id) override;
    std::vector<camp::skill_entry_t> skill_entries() override;
    std::vector<const info::deviltryinf_t*> deviltry_entries() override;
    std::vector<info::passive_pick_t> level_passive_rows() override;
    info::map_of_sets_t level_passives() override;
    camp::handle_t mark_player_cell() override;
    camp::handle_t range_preview(const info::skillinf_t* skill) override;
    camp::handle_t range_preview_with_arrow(const info::skillinf_t* skill, const info::skillinf_t* item_skill) override;
    std::string skill_note(std::int32_t id, const info::skillinf_t* row) override;
    bool skill_unlocked(const info::skillinf_t* skill) override;
    camp::result_id use_skill(const info::skillinf_t* skill, const input_t& input) override;
    std::string deviltry_text(const std::int32_t* row_id) override;
    bool can_cast_skill(const info::skillinf_t* skill) override;
    camp::result_id run_command(const info::skillinf_t* skill, std::int32_t value, const input_t& input) override;
    camp::result_id use_item_at(const info::skillinf_t* skill, std::int32_t index, const input_t& input) override;
    camp::result_id use_devil_skill(const info::skillinf_t* skill, const input_t& input) override;
    void mark_item_known(item_t* slot) override;

    bool can_add_item(const item_t& slot) override;
    camp::result_id add_item(const item_t& slot) override;
    bool can_take_item(list_t list, std::int32_t index) override;
    camp::count_result_t take_items(list_t list, std::int32_t index, std::int32_t count) override;
    bool can_adjust_plus(list_t list, std::int32_t index, std::int32_t delta) override;
    camp::count_result_t adjust_plus(list_t list, std::int32_t index, std::int32_t delta) override;
    bool can_move_item(list_t from, list_t to, std::int32_t index) override;
    camp::result_id move_item(list_t from, list_t to, std::int32_t index, bool whole) override;

    bool has_player() override;
    bool can_revive_valet(std::int32_t id) override;
    bool throw_spares_party(std::int32_t index, std::int32_t mode) override;
    bool throw_has_target(std::int32_t index, std::int32_t mode) override;
    bool can_use_item(std::int32_t index) override;
    bool item_skill_unsealed(std::int32_t index, bool aim) override;
    bool can_equip(std::int32_t index, bool replace) override;
    bool can_remove(std::int32_t index, bool equipped) override;
    bool can_drop_item(std::int32_t index) override;
    camp::result_id use_inventory_item(std::int32_t index, const input_t& input, const item_t* target_before,
                                       const item_t* target_after) override;
    camp::result_id throw_item(std::int32_t index, const input_t& input, std::int32_t mode) override;
    camp::result_id use_inventory_item_now(std::int32_t index, std::int32_t value, const input_t& input) override;
    camp::result_id equip_item(std::int32_t index, const input_t& input) override;
    camp::result_id unequip_item(std::int32_t index) override;
    camp::result_id drop_item(std::int32_t index, bool& sound_played) override;
    bool can_use_item_ref(const item_t& slot) override;
    bool item_ref_unsealed(const item_t& slot) override;
    bool can_equip_underfoot(const item_t& slot) override;
    bool can_pick_up(const item_t& slot) override;
    bool item_usable_at(std::int32_t index) override;
    bool item_slot_valid(const item_t& slot) override;
    bool has_trap_underfoot(const info::unitinf_t* trap) override;
    camp::result_id use_underfoot_item(const item_t& slot, const input_t& input, const item_t* target_before,
                                       const item_t* target_after) override;
    camp::result_id throw_underfoot(const item_t& slot, std::int32_t unused, const input_t& input,
                                    std::int32_t mode) override;
    camp::result_id use_underfoot_item_now(const item_t& slot, std::int32_t value, const input_t& input) override;
    camp::result_id pick_up_and_equip(const item_t& slot, std::int32_t unused, const input_t& input) override;
    camp::result_id pick_up(const item_t& slot, bool& sound_played) override;
    camp::result_id swap_with_underfoot(const item_t& slot, bool& sound_played, std::int32_t index) override;
    camp::result_id work_trap_underfoot(const info::unitinf_t* trap) override;
    void notice(const std::string& text, std::int32_t argument) override;
    void log_after_presentation(const std::string& message) override;
    camp::result_id open_manual(const input_t& input, std::int32_t unused) override;

    // The party's passive bonuses against the base: the kind-1 rows of the player's derived
    // passives and of the party's stored passives.
    virtual camp::stat_block_t get_passive_bonuses(const camp::stat_block_t& base); // 77
    // Asked when a cursed item binds: true lifts the curse.
    virtual bool has_passive107(); // 78
};

// The skills the level grants every member (kind-146 rows), as skill entries after `entries`.
void append_level_skill_entries(std::vector<camp::skill_entry_t>& entries, std::int32_t level);

// Equips inventory slot `index` for the io's current member, in the dungeon when the io is, and
// asks the io whether a binding curse lifts: item_list_t::equip's answer (0 for no such slot).
int make_equip_callback(io_t& io, std::int32_t index);

} // namespace orvane::data
