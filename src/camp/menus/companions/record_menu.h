#pragma once
// The record menu: what the party has recorded of the companions (list 101) and of the races
// (list 102). The top menu offers the two lists and a back row; each list is an item-like list
// over a plugin that computes its rows once, when it is made.
#include "camp/settings/settings_menu.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// The values of the top menu's rows.
namespace record_row {
inline constexpr std::int32_t heading = 100;
inline constexpr std::int32_t companions = 101;
inline constexpr std::int32_t races = 102;
inline constexpr std::int32_t back = 58;
} // namespace record_row

class record_menu_t : public settings_menu_t {
public:
    class data_t;
    class active_data_t;
    class inactive_data_t;
    class plugin_t;

    // Keeps the help balloon shown while it lives, when the camp has one (settings_menu_t).
    record_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    // The help of the row under the cursor, in the balloon.
    void on_cursor(const any::CAny* value, holders_t& holders) override;

private:
    void fill(widget::menu::menu_t& target);
};

} // namespace orvane::camp
