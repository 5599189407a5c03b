#pragma once
// Registering a list row as a shortcut: a small menu asks for which player member(s) the row
// goes into the pressed key's slot (or leaves it), with both members' slots shown beside it.
#include "camp/menus/skills/player_members.h"
#include "camp/menus/skills/shortcut_keys.h"
#include "camp/menus/skills/shortcut_viewer.h"
#include "camp/system/menu_node.h"
#include "data/record/record_sections.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace orvane::camp {

// Who may take the key into the slot, and who holds it there already.
struct registration_flags_t {
    struct member_t {
        bool can_register = false;
        bool holds = false;
    };
    std::array<member_t, 2> members; // members 10 and 20
    bool all_can_register = false;
    bool all_hold = false;
};

registration_flags_t registration_flags(const data::shortcut_t& key, int slot);

// A registration row's value: the action's text (107 register, 108 remove) and the member it is
// for (or 274, everybody).
using registration_value_t = std::pair<std::int32_t, std::int32_t>;
inline constexpr std::int32_t register_action = 107;
inline constexpr std::int32_t remove_action = 108;
inline constexpr std::int32_t everybody = 274;

// What choosing a row with the value would do, member by member; empty for a disabled row.
std::map<std::int32_t, std::int32_t> registration_actions(const registration_value_t& value,
                                                          const registration_flags_t& flags);

class register_shortcut_menu_t : public menu_node_t {
public:
    // Made by make_pre_shared under the list whose row is registered; `holders` keep that row's
    // views shown.
    register_shortcut_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, int slot,
                             const data::shortcut_t& key, holders_t row_holders);

    void attach(bool first) override;
    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;
    // The viewers and the row's views go with the menu's list.
    void on_suicide(bool teardown) override;

    int slot;
    data::shortcut_t key;
    holders_t row_holders;
    std::array<std::shared_ptr<shortcut_viewer_t>, 2> viewers;
    registration_flags_t flags;

private:
    void fill(widget::menu::menu_t& list);
    int initial_row() const;
    // Another shortcut key moves the registration to its slot.
    void on_shortcut_key(const inputter::state_t& input);

    std::weak_ptr<node_t> opener;
    std::shared_ptr<inputter::node_t> shortcut_listener;
};

// Opens the registration of `key` into slot `slot` under `menu`; true when its list opened.
bool open_register_shortcut_menu(menu_node_t& menu, const inputter::state_t& input, int slot,
                                 const data::shortcut_t& key, const menu_node_t::holders_t& holders);

} // namespace orvane::camp
