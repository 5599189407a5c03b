#pragma once
// The settings menu of the camp's command menu: the key configuration, the battle options and
// the end of the camp, each a row carrying its text id.
#include "camp/settings/settings_menu.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

namespace config_row {
inline constexpr std::int32_t key_config = 83;
inline constexpr std::int32_t options = 88;
inline constexpr std::int32_t end_camp = 99;
inline constexpr std::int32_t close = 58;
} // namespace config_row

class config_menu_t : public settings_menu_t {
public:
    config_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    // The help of the row under the cursor, in the balloon.
    void on_cursor(const any::CAny* value, holders_t& holders) override;


private:
    void fill(widget::menu::menu_t& target);
    // Opens the key configuration (83) or the battle options (88) above this menu.
    void open_submenu(std::int32_t row, menu2::CMenu2Item* item, const inputter::state_t& input);
    void end_camp(const inputter::state_t& input, bool fresh);
};

} // namespace orvane::camp
