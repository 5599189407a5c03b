#pragma once
// The plugin of the two record lists. Both lists are computed once, when the plugin is made,
// after the companions' records were brought up to date:
// - list 101: every companion unit of the race table, in table order;
// - list 102: one row per race, ordered by the reading of its name: the races of the companions
//   in the party (their own values), the races of the race record (the recorded values), then
//   the other races of the race table (placeholders).
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/menus/companions/record_rows.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvane::camp {

class record_menu_t::plugin_t : public itemlike_plugin_t {
public:
    plugin_t(system_t& system, bool races);

    // 240 + 10 x the name width.
    int list_width() override;
    string_t title() override;
    // The three column labels right-aligned over the value columns.
    string_t caption() override;
    // A copy of every row, in order.
    void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
    bool has_close_row() override { return true; }

    system_t* system;
    bool races;
    std::vector<std::unique_ptr<data_t>> rows;
    // The longest row name in bytes, at least 16.
    std::int32_t name_width = 16;
};

// The text a race list row is ordered by: element 2 of the name entry (empty without one),
// widened from code page 932.
std::u16string reading_of(std::int32_t group, std::int32_t id);

} // namespace orvane::camp
