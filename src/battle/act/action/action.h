#pragma once
// The order of one unit's action (a skill, an attack, an item used or thrown): everything the
// rules resolved for it, which its play turns into the whole visible action.
#include "battle/act/playback/order.h"
#include "battle/act/playback/order_playback.h"
#include "battle/act/playback/views.h"
#include "data/tables/row_layouts.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace orvane::battle::act {

// The player unit's id and area when an order was made; without a player 0 and the unset
// coordinate four times.
struct player_area_t {
    std::int32_t unit_id = 0;
    std::int32_t left = std::int32_t(0x80000000u);
    std::int32_t top = std::int32_t(0x80000000u);
    std::int32_t right = std::int32_t(0x80000000u);
    std::int32_t bottom = std::int32_t(0x80000000u);

    bool operator==(const player_area_t&) const = default;
};
player_area_t make_player_area(system_t* system);

class action_t : public busiable_t {
public:
    // The own row is copied; the presentation row (may be null) is read through. Takes the
    // player's area and the battle-log key of the moment; a row whose byte 86 has bit 1 or 2
    // plays without camera moves while the player holds a passive of kind 29, and a row whose
    // byte 81 has bit 4 registers the order with the user's system.
    action_t(user_t&& user, const info::skillinf_t& own_row, const info::skillinf_t* presentation_row,
             std::uint8_t option_bits, std::shared_ptr<warp_command_t> warp);

    void play(play_context_t& context) override { present(context); }
    // Appends the whole visible action (nothing of the game's state changes) and answers the
    // node the acting unit's chain goes on from after the lead-in.
    command_chain_ptr present(play_context_t& context);

    // A unit whose defeat or collision the action logs; filled by the play itself.
    struct outcome_t : doa_entry_t {
        std::int32_t removal_mode = 0;
        std::shared_ptr<const unit_t> killer; // the rules' record of who defeated it; may be empty
    };

    std::int32_t user_id;     // the acting unit as it was when the action began
    cell_area_t user_box;
    player_area_t player_area;
    std::uint64_t log_key; // handed to every battle-log command
    info::skillinf_t own_row;
    const info::skillinf_t* presentation_row; // null: the own row
    std::uint8_t option_bits;                 // bit 0 reaction voices at mark 3, bit 1 mark 5 unclamped
    user_t user;
    std::int32_t facing = -1;
    std::int32_t target_key = 0;
    // Bit 0 the voice switch (targets cry out when hurt), bit 2 a bonus blow.
    std::uint32_t flag_word = 0;
    static constexpr std::uint32_t voice_switch = 0x01;
    static constexpr std::uint32_t bonus_blow = 0x04;
    bool evaded = false;                    // a target dodged
    double absorbed_hp = 0.0;               // hit points the acting unit drew from its targets
    std::set<std::int32_t> reflected_units; // units onto which a reflection was announced
    std::uint8_t turn_wait = 0;
    std::uint8_t condition_pending = 0;
    std::vector<std::int32_t> pending_condition_ids;
    std::vector<aura_t> pending_auras;
    // In resolution order; a deque, so that the subject an action works on stays where it is
    // while the action adds the subjects of further units.
    std::deque<subject_t> subjects;
    std::vector<subject_t*> hits;
    std::vector<subject_t*> voiced;
    std::vector<outcome_t> outcomes;
    std::map<std::int32_t, unit_t> extra_views;  // further units the action affected
    std::map<std::int32_t, unit_t> moving_views; // moved to their second box by the user's move
    std::shared_ptr<warp_command_t> warp;        // the acting unit's warp before the attack
    std::int32_t presentation_id = 0;            // the motion entry's key
    cell_area_t target_box;                      // starts as the user's first box
    // Units a hug brought along that no subject stands for: unit id -> {box before, box now}.
    std::map<std::int32_t, std::pair<cell_area_t, cell_area_t>> relocations;
    std::unique_ptr<throw_t> throw_record;
    std::unique_ptr<scatter_list_t> scatter;
    std::unique_ptr<thrown_unit_list_t> thrown_units; // made by the first unit thrown
    std::int32_t result_level = 0; // 0 nothing, 1 attempted, 2 hit, 3 hit at level 3
    std::uint8_t always_react = 0;
    std::vector<std::unique_ptr<suborder_t>> suborders; // in the order the rules appended them
    double hold_time = 0.0;
    std::set<std::int32_t> target_cells; // grid numbers
    std::uint8_t camera_enabled = 1;
    std::uint8_t preset = 0;
    std::unique_ptr<std::vector<std::int32_t>> consumed_items; // ids of the items the action used up
    std::unique_ptr<std::vector<std::int32_t>> kinds; // image pop-ups
    std::int32_t presentation_serial = 0;
    std::int32_t support_kind = 0;
    std::vector<std::int32_t> valets;
};

} // namespace orvane::battle::act
