#pragma once
// The shop buying: every slot of the party inventory with what the shop pays for it, and the
// quantity menu that sells units of the item, slot after slot, never taking the money past its
// cap (btConfig 9).
#include "camp/menus/shop/trade_menu.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

// The most money the party may hold.
std::int32_t money_cap();

class buy_menu_t : public trade_menu_t {
public:
    // One inventory slot at its sale price.
    class data_t : public trade_menu_t::data_t, public item_data_t::holding_t {
    public:
        data_t(system_t& system, const data::item_t& slot, std::int32_t price, std::int32_t index)
            : trade_menu_t::data_t(system, slot, price), slot_index(index)
        {
        }

        string_t count_text() const override;
        bool selectable() const override { return price > 0; }
        int focus_mode() const override { return 3; }
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }
        data::item_list_id list_id() const override { return data::item_list_id::inventory; }
        std::int32_t index() const override { return slot_index; }

        std::int32_t slot_index;
    };

    class plugin_t : public trade_menu_t::plugin_t, public organizable_t {
    public:
        explicit plugin_t(system_t& system) : system(&system) {}

        int list_width() override { return 399; }
        string_t title() override;
        string_t caption() override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;
        bool digit_keys_register() override { return true; }

        std::vector<text_id> sort_modes() const override;
        data::item_list_t* item_list() override;
        void sort_by(text_id mode) override;

        system_t* system;
    };

    buy_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, const data_t& row);

    void build() override;
    void trade(std::int32_t quantity, const inputter::state_t& input) override;

    // Units of the item the party holds: 1 for equipment, else every stack of its id.
    std::int32_t held() const;

    const data_t& sale_row;
};

} // namespace orvane::camp
