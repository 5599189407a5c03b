#pragma once
// The battle options of the settings menu: three switches and the item-sorting mode. A choice
// changes the program-wide setting at once, stores it (a default never stored stays unstored)
// and shows the new marks; a settings change made elsewhere while the menu is open shows too.
#include "camp/settings/settings_menu.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::camp {

namespace option_row {
inline constexpr std::int32_t skip = 90;        // BtlSkipEnable
inline constexpr std::int32_t text = 91;        // BtlTextVisible
inline constexpr std::int32_t exclamation = 93; // BtlExclamation
inline constexpr std::int32_t sort_heading = 257;
inline constexpr std::int32_t close = 58;
// The sorting rows carry -(mode + 1).
constexpr std::int32_t sort_mode_row(std::uint32_t mode) { return -std::int32_t(mode) - 1; }
} // namespace option_row

class any_config_menu_t : public settings_menu_t {
public:
    any_config_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path);

    // Opens the list and, on the first build, starts listening to settings changes.
    void build() override;
    void choose(menu2::CMenu2Item* item, const any::CAny& value, const inputter::state_t& input, bool fresh) override;
    void on_cursor(const any::CAny* value, holders_t& holders) override;

    // The row label in the list's markup: the indent glyph, the text and, when marked, the check
    // mark at the right; `radio` indents the row and its mark once more.
    static std::string format_option_label(std::string_view text, bool marked, bool radio);
    // Switches the option (0 becomes 1, anything else 0), stores it and shows the new mark.
    void toggle_option(const char* name, std::uint32_t& live, std::uint32_t default_value);

    // Live from the first build until the close row; the camp calls it on a settings change.
    std::shared_ptr<int> settings_subscription;

private:
    void fill(widget::menu::menu_t& target, bool dungeon);
    void choose_sort_mode(std::uint32_t mode);
};

} // namespace orvane::camp
