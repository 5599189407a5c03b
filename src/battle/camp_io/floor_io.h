#pragma once
// The camp interface over a live floor. The camp menus opened during a dungeon floor read the
// floor through it (the player unit, the valets on the floor, what lies underfoot), and every
// change they make becomes a turn or a presentation of the floor. The operations that only touch
// the game record keep its answers. An instance holds its floor weakly: the camp may keep it
// after the floor is gone, and it then answers as the game record does.
#include "battle/presentation/command_chain.h"
#include "battle/stratum/grid.h"
#include "data/party/data_io.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace orvane::core {
class core_t;
}

namespace orvane::battle {

class main_t;
class system_t;
struct turn_command_t;
namespace unit {
class litem_t;
class ltrap_t;
class player_unit_t;
class unit_t;
} // namespace unit

// What a throw takes out of the inventory: who throws, the floor item made of the thrown item,
// the throw's rows (the mode's and the item's own) and the command that keeps the new item's
// actor hidden until the throw is played.
struct throw_record_t {
    std::shared_ptr<unit::unit_t> thrower;
    std::shared_ptr<unit::litem_t> thrown;
    const info::skillinf_t* mode_skill = nullptr;
    const info::skillinf_t* throw_skill = nullptr;
    presentation_command_ptr hide;
};

class io_t : public data::io_t {
public:
    // Over the floor and its controller; the battle-log key moves on by one, so that the lines
    // of one camp operation sort after everything logged before it.
    io_t(system_t& system, main_t& main);
    // The current floor's answer; empty without a battle or a floor controller. The mode is the
    // caller's (0 the camp, 2 the menu command, 3 the shortcut) and not read.
    static std::shared_ptr<io_t> create(std::int32_t mode);

    // Flags and queries (floor_io.cpp).
    bool in_dungeon() override;
    camp::underfoot_t underfoot() override;
    bool no_loss_effect() override;
    bool has_passive37() override;
    bool init_floor_flag() override;
    bool can_save() override;
    camp::hp_t get_hp() override;
    camp::sp_t get_sp() override;
    camp::stat_block_t get_base_params() override;
    std::vector<std::int32_t> valet_ids() override;
    std::int32_t valet_count() override;
    std::vector<camp::member_record_t> party_members() override;
    bool is_member_alive(std::int32_t id) override;
    std::vector<camp::skill_entry_t> skill_entries() override;
    std::vector<const info::deviltryinf_t*> deviltry_entries() override;
    std::vector<info::passive_pick_t> level_passive_rows() override;
    info::map_of_sets_t level_passives() override;
    camp::handle_t mark_player_cell() override;
    bool has_player() override;
    bool can_revive_valet(std::int32_t id) override;
    bool item_usable_at(std::int32_t index) override;
    void notice(const std::string& text, std::int32_t argument) override;
    void log_after_presentation(const std::string& message) override;
    camp::result_id open_manual(const input_t& input, std::int32_t unused) override;
    camp::stat_block_t get_passive_bonuses(const camp::stat_block_t& base) override;
    bool has_passive107() override;
    // The previews of a skill's or a throw's cells on the floor (previews.cpp): the handle holds
    // a `range_preview_t` whose overlays show while it lives.
    camp::handle_t range_preview(const info::skillinf_t* skill) override;
    camp::handle_t range_preview_with_arrow(const info::skillinf_t* skill, const info::skillinf_t* item_skill) override;
    // The warnings before a throw (throw_checks.cpp): no party member would be hit, and some
    // target would.
    bool throw_spares_party(std::int32_t index, std::int32_t mode) override;
    bool throw_has_target(std::int32_t index, std::int32_t mode) override;

    // The party's items used, thrown and put on from the camp (item_checks.cpp, item_use.cpp,
    // item_throw.cpp, equipment_changes.cpp, item_identification.cpp).
    void refresh_identification() override;
    void mark_item_known(data::item_t* slot) override;
    bool can_use_item(std::int32_t index) override;
    // 1 usable, -1 the player cannot pay for the item's skill, 0 no item used this way.
    std::int32_t use_item_state(std::int32_t index) override;
    // The item has a use or throw skill (with `aim`, one that aims at targets), may leave the
    // inventory, and the player's skills are not sealed. The resolver asks it of a worn weapon.
    bool item_skill_unsealed(std::int32_t index, bool aim) override;
    bool can_use_item_ref(const data::item_t& slot) override;
    bool item_ref_unsealed(const data::item_t& slot) override;
    bool item_slot_valid(const data::item_t& slot) override;
    camp::result_id use_inventory_item(std::int32_t index, const input_t& input, const data::item_t* target_before,
                                       const data::item_t* target_after) override;
    camp::result_id use_inventory_item_now(std::int32_t index, std::int32_t value, const input_t& input) override;
    camp::result_id use_underfoot_item(const data::item_t& slot, const input_t& input,
                                       const data::item_t* target_before, const data::item_t* target_after) override;
    camp::result_id use_underfoot_item_now(const data::item_t& slot, std::int32_t value, const input_t& input) override;
    camp::result_id throw_item(std::int32_t index, const input_t& input, std::int32_t mode) override;
    camp::result_id throw_underfoot(const data::item_t& slot, std::int32_t unused, const input_t& input,
                                    std::int32_t mode) override;
    camp::result_id equip_item(std::int32_t index, const input_t& input) override;
    camp::result_id unequip_item(std::int32_t index) override;

    // Takes the inventory item at the index out for a throw in the mode (-1 the flicked weapon
    // of the turn step, 0-2 the camp's throws): one of a stack, or the whole single item, laid as
    // a hidden floor item at the player's cell. False with nothing changed when there is no
    // player, no throw row, or the item is worn or has no use or throw skill.
    bool take_out_for_throw(std::int32_t index, throw_record_t& record, std::int32_t mode);
    // Applies the item's use kind to the command (the item it is used on, the identification)
    // and hands the command to the floor controller as the player's turn.
    void use_item_turn(unit::unit_t& player, const data::item_t& item, std::shared_ptr<turn_command_t> command,
                       const input_t& input, const data::item_t* target_before, const data::item_t* target_after);
    // With a passive of kind 143, every unidentified inventory item is identified and recorded.
    void identify_by_passive143(const unit::unit_t& unit);

    // The skill menus (skill_operations.cpp). The second use_skill entry keeps the game
    // record's body, which forwards to the first.
    std::string skill_note(std::int32_t id, const info::skillinf_t* row) override;
    bool skill_unlocked(const info::skillinf_t* skill) override;
    camp::result_id use_skill(const info::skillinf_t* skill, const input_t& input) override;
    // No leader switching on this path: the command is the current leader's turn.
    camp::result_id run_command(const info::skillinf_t* skill, std::int32_t value, const input_t& input) override;
    camp::result_id use_item_at(const info::skillinf_t* skill, std::int32_t index, const input_t& input) override;
    std::string deviltry_text(const std::int32_t* row_id) override;
    bool can_cast_skill(const info::skillinf_t* skill) override;

    // What lies under the player (underfoot.cpp, floor_item_moves.cpp).
    bool can_drop_item(std::int32_t index) override;
    camp::result_id drop_item(std::int32_t index, bool& sound_played) override;
    bool can_equip_underfoot(const data::item_t& slot) override;
    bool can_pick_up(const data::item_t& slot) override;
    bool has_trap_underfoot(const info::unitinf_t* trap) override;
    camp::result_id pick_up_and_equip(const data::item_t& slot, std::int32_t unused, const input_t& input) override;
    camp::result_id pick_up(const data::item_t& slot, bool& sound_played) override;
    camp::result_id swap_with_underfoot(const data::item_t& slot, bool& sound_played, std::int32_t index) override;
    camp::result_id work_trap_underfoot(const info::unitinf_t* trap) override;

    // The floor item under the player holding the slot: the first exactly equal one, else the
    // first the same item (data::item_t::same_as); empty without a player.
    std::shared_ptr<unit::litem_t> find_floor_item_underfoot(const data::item_t& slot);
    // The first trap of the row under the player.
    std::shared_ptr<unit::ltrap_t> find_trap_underfoot(const info::unitinf_t* trap);
    // Takes the floor item holding the slot into the inventory, with its lines in the battle log
    // (none when `quiet`) and the closing pause: 2, or -1 with nothing changed. With
    // `equip_result` the new slot is put on at once and the result is equip's (1, or 2 for a
    // binding curse). The other outs get the item's cell and the new inventory index.
    camp::result_id pick_up_underfoot(const data::item_t& slot, std::int32_t* equip_result, bool quiet,
                                      stratum::cell_pos* cell, std::int32_t* index);

    // The item operations' shared steps (item_operation_steps.cpp): the battle text of the
    // player's equipment bonus (0 none), the end of an equipment change (the player's still
    // turn; `mode` 2 after a binding curse), and the player's HP gauge shown again.
    std::int32_t equip_bonus_message();
    camp::result_id finish_item_operation(const command_chain_ptr& node, std::int32_t mode, const input_t& input,
                                          std::int32_t item_id);
    void refresh_hp_gauge();
    // The line of the item put on, the bonus line when the bonus changed, and the end of the
    // equipment change.
    camp::result_id finish_equipping(const data::item_t& slot, std::int32_t bonus_before, std::int32_t mode,
                                     const input_t& input);

private:
    // The floor still is the current one: its system lives and is the battle's, and its
    // controller is still the system's.
    bool floor_live() const;
    // The player unit of a live floor.
    std::shared_ptr<unit::player_unit_t> player() const;
    // What a throw of the inventory item in the mode would act with: the thrower, the item's
    // throw row, and whether the throw looks for targets (a row that checks them, or an item
    // that aims). None without a player, a mode row or a throw row, or for a worn item.
    struct throw_aim_t {
        std::shared_ptr<unit::player_unit_t> thrower;
        const info::skillinf_t* skill = nullptr;
        bool aims = false;
    };
    std::optional<throw_aim_t> throw_aim(std::int32_t index, std::int32_t mode);
    // Putting the item on reveals the inventory (a passive of kind 143 bears its id).
    static bool item_reveals_inventory(std::int32_t item_id);

    system_t* system_;
    main_t* main_;
    std::weak_ptr<core::core_t> floor_life_;
};

} // namespace orvane::battle
