#pragma once
// The command list of one device: every command the device can bind with its current binding,
// the reset row (the device's built-in assignment, after a question) and the back row.
#include "camp/settings/key_config_menu.h"

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp {

struct kc_target_t {
    std::int32_t command;
    int excluded_device; // -1 none
};

// The commands in list order; the pad lists only those it is not excluded from.
extern const std::array<kc_target_t, 32> kc_targets;

namespace kc_targets_row {
inline constexpr std::int32_t reset = INT32_MIN;
inline constexpr std::int32_t back = 0;
} // namespace kc_targets_row

class kc_targets_menu_t : public key_config_base_t {
public:
    kc_targets_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, int device);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    // The reset question's answer: yes puts the device's built-in assignment in place and saves.
    void commit(bool yes, const std::string& name);
    // Where the cursor row lies in the list's view, from 0 (top) to 1 (bottom).
    float cursor_fraction();

    int device;
    // The box the menu opened last; it goes with the menu.
    std::shared_ptr<void> box;

private:
    void fill(widget::menu::menu_t& target);
    void ask_reset();
    // Shows the cursor's help again and lets the list take the pointer once more.
    void back_to_list();
};

} // namespace orvane::camp
