#pragma once
// The rows of the record lists: a companion unit (active row) or a race (inactive row), each
// showing three values (level, youriki, youkon total) or, for a race only known from the race
// table, a centred placeholder.
#include "camp/menus/lists/itemlike_data.h"
#include "camp/menus/companions/record_menu.h"
#include "data/record/record_sections.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace orvane::camp {

class balloon_viewer_t;

// What a record row shows, and so its colour.
namespace record_state {
inline constexpr std::int32_t placeholder = 0;
inline constexpr std::int32_t known = 1;   // a companion in the party, or a recorded race
inline constexpr std::int32_t present = 2; // a companion in the party, in the race list
} // namespace record_state

// The btText groups of the rows' names.
namespace record_names {
inline constexpr std::int32_t units = 1;
inline constexpr std::int32_t races = 9;
} // namespace record_names

using record_values_t = std::array<std::int32_t, 3>;

// The value column: each value right-aligned in 8 columns.
std::string record_value_text(const record_values_t& values);
// The placeholder centred in the 24 columns of the values: max(0, (24 - L) / 2 + 3) spaces
// before it and max(0, 24 - L - before) after it.
std::string record_placeholder_text(std::string_view placeholder);

class record_menu_t::data_t : public itemlike_data_t {
public:
    static constexpr std::int32_t active_kind = 0;
    static constexpr std::int32_t inactive_kind = 1;

    data_t(system_t& system, std::int32_t id, std::int32_t record_kind, std::int32_t state);

    // Writes the value column from the row's values or its state. Rows are made through
    // make_record_row, which calls it once the row is complete.
    void build_text();
    // Level, youriki and youkon total.
    virtual record_values_t values() const = 0;
    // What the balloon shows for a companion or race in the record.
    virtual std::shared_ptr<void> record_focus(balloon_viewer_t& viewer) const = 0;

    row_key_t key() const override { return {}; }
    string_t count_text() const override { return text; }
    bool selectable() const override { return true; }
    D3DCOLOR color(bool selectable) const override;
    void show_details(holders_t& holders, int mode) const override;
    void on_focus(holders_t& holders) const override;
    // Closes the list.
    result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                     bool alternative) const override;

    system_t* system;
    string_t text;
    std::int32_t key_id;
    std::int32_t record_kind;
    std::int32_t state;
    std::int32_t name_id;
};

// A companion unit; its values are the companion's own, 0 where the party has none.
class record_menu_t::active_data_t : public data_t {
public:
    active_data_t(system_t& system, std::int32_t unit_id, std::int32_t state)
        : data_t(system, unit_id, active_kind, state)
    {
    }

    string_t name() const override;
    record_values_t values() const override;
    // The companion's status.
    std::shared_ptr<void> record_focus(balloon_viewer_t& viewer) const override;
    std::unique_ptr<itemlike_data_t> clone() const override;
};

// A race, with the race record's copy when the record holds one.
class record_menu_t::inactive_data_t : public data_t {
public:
    inactive_data_t(system_t& system, std::int32_t race, std::int32_t state, const std::array<std::int32_t, 7>* record)
        : data_t(system, race, inactive_kind, state), record(record ? *record : std::array<std::int32_t, 7>{}),
          has_record(record != nullptr)
    {
    }

    string_t name() const override;
    // With a record: the level the recorded experience reaches from a fresh level record under
    // the players' level cap, the recorded youriki and the recorded youkon slots' sum; without
    // one (1, 0, 0).
    record_values_t values() const override;
    // The race's name alone.
    std::shared_ptr<void> record_focus(balloon_viewer_t& viewer) const override;
    std::unique_ptr<itemlike_data_t> clone() const override;

    std::array<std::int32_t, 7> record;
    bool has_record;
};

// Makes a row and writes its text; a text that cannot be written frees the row and the error
// goes on to the caller.
template <class Row, class... Args>
std::unique_ptr<Row> make_record_row(Args&&... args)
{
    auto row = std::make_unique<Row>(std::forward<Args>(args)...);
    row->build_text();
    return row;
}

} // namespace orvane::camp
