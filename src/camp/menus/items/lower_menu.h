#pragma once
// The commands for the thing at hand: the first item lying under the player, else the first
// other thing there (a trap). Every command is one call on the party-state interface, or the
// item menu that picks what the item is used on.
#include "camp/system/menu_node.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// Commands of the lower menu (text ids of group 0).
namespace lower_command {
inline constexpr std::int32_t use = 109;
inline constexpr std::int32_t equip = 110;
inline constexpr std::int32_t first_action = 112;
inline constexpr std::int32_t second_action = 113;
inline constexpr std::int32_t third_action = 114;
inline constexpr std::int32_t pick_up = 116;
inline constexpr std::int32_t exchange = 117;
inline constexpr std::int32_t work_feature = 149;
inline constexpr std::int32_t close = 58;
} // namespace lower_command

class lower_menu_t : public menu_node_t {
public:
    lower_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                 const underfoot_t& at_hand);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    void on_switch_player(std::int32_t member) override;

    // The first item at hand, or none; the first other thing only when there is no item.
    std::shared_ptr<const data::item_t> subject_item;
    const info::unitinf_t* subject_entry = nullptr;
    // The balloon, its backdrop and the item's passives, shown while the menu lives.
    holders_t balloon_handles;
    bool redraw_on_member_switch = true;
    list_position_t position;
    // The refusal notice shown last; it goes with the menu.
    std::shared_ptr<void> box;

private:
    void fill(widget::menu::menu_t& target);
    void add_command(widget::menu::menu_t& target, std::int32_t id, bool enabled);
    // The answer of the command; `opened_menu` tells that it opened (or could not open) a picker
    // menu, which plays its own sound.
    result_id run(std::int32_t id, const inputter::state_t& input, bool& sound, bool& opened_menu);
};

} // namespace orvane::camp
