#pragma once
// The rows of the camp's item-like lists (items, companions, skills, shortcuts) and the values
// their list lines carry.
#include "core/inputter.h"
#include "data/party/camp_io.h"
#include "platform/d3d9/d3d9_types.h"
#include "foundation/text/rc_string.h"
#include "ui/menu2/item.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvane::camp {

class itemlike_menu_t;

// A text of group 0 of the battle texts; command rows carry theirs as their value.
using text_id = std::int32_t;

// What identifies a row's thing: for items the item id and, for equipment, its level word.
struct row_key_t {
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    bool operator==(const row_key_t&) const = default;
};

inline constexpr D3DCOLOR row_white = 0xFFFFFFFF;
inline constexpr D3DCOLOR row_grey = 0xFF808080;

// One row of an item-like list. Rows are shared by the list that shows them and cloned by the
// sub-menus opened for them, so every operation is const.
class itemlike_data_t {
public:
    using holders_t = std::vector<std::shared_ptr<void>>;

    virtual ~itemlike_data_t() = default;

    virtual row_key_t key() const = 0;
    virtual string_t name() const = 0;
    // The right-hand text; may be empty.
    virtual string_t count_text() const = 0;
    // Whether choosing the row does anything.
    virtual bool selectable() const = 0;
    // Styled rows are drawn as the list's headers are (and the cursor passes over them).
    virtual bool styled() const { return false; }
    // Whether the row may be registered as a shortcut.
    virtual bool registerable() const { return false; }
    virtual D3DCOLOR color(bool selectable) const { return selectable ? row_white : row_grey; }
    // Puts the views that describe the row into `holders`.
    virtual void show_details(holders_t& holders, int mode) const = 0;
    // The cursor came to the row.
    virtual void on_focus(holders_t& holders) const = 0;
    // May change the mode show_details is called with.
    virtual void detail_mode(int& /*mode*/) const {}
    // The row's own action; plays its own sounds.
    virtual result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                             bool alternative) const = 0;
    virtual std::unique_ptr<itemlike_data_t> clone() const = 0;
};

// A caption row: one text, never chosen.
class itemlike_example_data_t final : public itemlike_data_t {
public:
    explicit itemlike_example_data_t(string_t text) : text(std::move(text)) {}

    row_key_t key() const override { return {}; }
    string_t name() const override { return text; }
    string_t count_text() const override { return {}; }
    bool selectable() const override { return false; }
    bool styled() const override { return true; }
    void show_details(holders_t&, int) const override {}
    void on_focus(holders_t&) const override {}
    result_id choose(itemlike_menu_t&, menu2::CMenu2Item*, const inputter::state_t&, bool) const override { return 0; }
    std::unique_ptr<itemlike_data_t> clone() const override
    {
        return std::make_unique<itemlike_example_data_t>(text);
    }

    string_t text;
};

// The values of list lines besides the integer text ids of the framework's own command rows.
// A plugin's command row: its label's text id and whether it is enabled.
using command_row_value_t = std::pair<text_id, bool>;
// An item-like row and its `selectable` answer.
using item_row_value_t = std::pair<std::shared_ptr<const itemlike_data_t>, bool>;

} // namespace orvane::camp
