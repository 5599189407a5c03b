#pragma once
// The key configuration: the choice of the device (this menu), the command list of one device
// (`kc_targets_menu.h`) and the binding sub-menu of one command (`kc_target_sub_menu.h`). Every
// change goes to the live key configuration, which the floor's input reads.
#include "camp/settings/key_fields.h"
#include "camp/settings/settings_menu.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// The nodes of the key configuration that edit the live record.
class key_config_base_t : public settings_menu_t {
public:
    key_config_base_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    keycfg_t* keys; // the live record, not owned
};

// The text naming the device: 84 the keyboard, 85 the pad.
std::int32_t kc_device_text(std::int32_t device);

namespace key_config_row {
inline constexpr std::int32_t keyboard = kc_keyboard;
inline constexpr std::int32_t pad = kc_pad;
inline constexpr std::int32_t back = -1;
} // namespace key_config_row

class key_config_menu_t : public key_config_base_t {
public:
    key_config_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

private:
    void fill(widget::menu::menu_t& target);
};

} // namespace orvane::camp
