#pragma once
// The binding sub-menu of one command on one device: for each of its slots a row that assigns
// (or changes) the slot's key or button and a row that clears it, then the back row. A clear
// is saved at once and the command list below shows it.
#include "camp/settings/key_fields.h"
#include "camp/system/menu_node.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace orvane::camp {

namespace kc_action {
inline constexpr std::int32_t assign = 103;
inline constexpr std::int32_t change = 104;
inline constexpr std::int32_t clear = 105;
inline constexpr std::int32_t back = 58;
} // namespace kc_action

// A slot row's value: the action's text id and the slot.
using kc_slot_row_t = std::pair<std::int32_t, unsigned>;

class kc_target_sub_menu_t : public menu_node_t {
public:
    // `fraction` is where the chosen row lies in the command list's view (0 top, 1 bottom).
    kc_target_sub_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, int device,
                         std::int32_t command, float fraction);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    // Every slot of the command on the device, with whether it is bound.
    void collect_slots();

    int device;
    std::int32_t command;
    std::map<int, bool> slots;
    bool single = true;
    list_position_t position;

private:
    void fill_rows(widget::menu::menu_t& target);
    void clear_slot(int slot, const inputter::state_t& input);
};

// Builds the nearest live command list on the path again, its place kept, so that its binding
// column shows a change made above it.
void rebuild_command_list(const node_path_t& path);

// The help of a slot row (and the key reception's prompt): the action, the command and what the
// slot holds now. Empty without a balloon.
std::shared_ptr<void> kc_binding_balloon(system_t& system, const std::map<int, bool>& slots, std::int32_t action,
                                         int device, std::int32_t command, int slot);

} // namespace orvane::camp
