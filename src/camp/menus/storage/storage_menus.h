#pragma once
// The storage's lists: the bag's items to entrust to the storage, the storage's items to take
// back, and the delivered items to take into the bag, or all at once into the storage. One unit
// moves per choice; with a Ctrl key held the whole stack moves. Every move rebuilds the list, so
// the rows and the heading's counts always show the game record.
#include "camp/menus/items/item_rows.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// Texts of group 0.
namespace storage_text {
inline constexpr text_id entrust = 62;
inline constexpr text_id withdraw = 63;
inline constexpr text_id delivery = 64;
inline constexpr text_id all_to_storage = 67;
// Headings: a name, then the count and capacity of the bag (202) or of the storage (203).
inline constexpr text_id bag_heading = 202;
inline constexpr text_id storage_heading = 203;
inline constexpr text_id ask_all = 259;
inline constexpr text_id all_stored = 260;
inline constexpr text_id ask_some = 261;
inline constexpr text_id some_stored = 262;
inline constexpr text_id nothing_delivered = 263;
inline constexpr text_id storage_full = 264;
} // namespace storage_text

// Whether a Ctrl key (left or right) is down: a transfer then moves the whole stack.
bool whole_stack_held();

// Moves the row's slot into `destination`: "se003" and -1 when the lists refuse the move or the
// slot no longer holds the row's item; otherwise "se001" and the party interface's answer (1:
// the list is rebuilt).
result_id transfer_row(system_t& system, data::item_list_id destination, const belongings_item_data_t& row);

// A list heading: the heading text filled with a name and the list's count and capacity.
string_t list_heading(text_id heading, text_id name, data::item_list_id counted);

// A slot of one of the record's lists that moves to `destination` when chosen.
class transfer_item_data_t : public belongings_item_data_t {
public:
    transfer_item_data_t(system_t& system, const data::item_t& slot, data::item_list_id list, std::int32_t index,
                         data::item_list_id destination, int focus_mode)
        : belongings_item_data_t(system, slot, list, index), destination(destination), focus_mode(focus_mode)
    {
    }

    bool selectable() const override { return true; }
    void on_focus(holders_t& holders) const override { show_details(holders, focus_mode); }
    result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                     bool alternative) const override;
    std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<transfer_item_data_t>(*this); }

    data::item_list_id destination;
    // The mode the row's details are shown with when the cursor comes to it.
    int focus_mode;
};

// What the three storage lists share: placed in the middle, a close row, and item rows that also
// take the alternative choice input.
class storage_list_plugin_t : public virtual itemlike_plugin_t {
public:
    void adjust_position(list_position_t& position) override;
    bool has_close_row() override { return true; }
    bool accepts_alternative_choice() override { return true; }
};

class entrust_menu_t {
public:
    using data_t = transfer_item_data_t;

    // The bag, titled with the storage's count and capacity.
    class plugin_t : public belongings_plugin_t, public storage_list_plugin_t {
    public:
        using belongings_plugin_t::belongings_plugin_t;

        string_t title() override;
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override;
    };
};

class withdraw_menu_t {
public:
    using data_t = transfer_item_data_t;

    // The storage, titled with the bag's count and capacity.
    class plugin_t : public packed_itemlike_plugin_t, public storage_list_plugin_t {
    public:
        explicit plugin_t(system_t& system) : packed_itemlike_plugin_t(system, data::item_list_id::storage) {}

        string_t title() override;
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override;
    };
};

// Why the command that stores every delivery is refused, if it is.
enum class store_deliveries_t { allowed, nothing_delivered, storage_full };
// Refused while nothing is delivered, or while the storage is full and no delivered item could
// join one of its stacks.
store_deliveries_t store_deliveries_state();

class delivery_menu_t {
public:
    using data_t = transfer_item_data_t;

    // The deliveries, titled with the bag's count and capacity, after the command row that
    // stores every delivery that fits.
    class plugin_t : public packed_itemlike_plugin_t, public storage_list_plugin_t {
    public:
        explicit plugin_t(system_t& system) : packed_itemlike_plugin_t(system, data::item_list_id::delivery) {}

        string_t title() override;
        std::unique_ptr<itemlike_data_t> make_row(const data::item_t& slot, std::int32_t index) override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
        // The command row asks first and stores what fits; refused, it tells why.
        result_id on_command(text_id id, bool enabled, const inputter::state_t& input, itemlike_menu_t& menu,
                             holders_t& holders) override;
    };
};

} // namespace orvane::camp
