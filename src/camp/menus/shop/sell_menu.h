#pragma once
// The shop selling: its goods with their prices and how many of each the party holds, and the
// quantity menu that buys them. Unlock goods (use kind 5) and the storage expansion (use kind 7)
// are bought once each and kept as bits of game variable 17; the expansions are the run of bits
// from bit 12 upwards, and each one bought raises the storage's capacity.
#include "camp/menus/shop/trade_menu.h"

#include <cstdint>
#include <map>
#include <memory>

namespace orvane::camp {

// Units of every item id the party holds: an equipment slot counts 1, a stack its count.
using held_counts_t = std::map<std::int32_t, std::int32_t>;
held_counts_t count_held_items();

// The good's special kind by its row: an unlock, a storage expansion, or neither.
enum class goods_kind_t { plain, unlock, expansion };
goods_kind_t goods_kind(const info::unitinf_t* row);

class sell_menu_t : public trade_menu_t {
public:
    // One good; the price is what the party pays, negated.
    class data_t : public trade_menu_t::data_t {
    public:
        using trade_menu_t::data_t::data_t;

        string_t count_text() const override { return count_text_with(nullptr); }
        bool selectable() const override { return price < 0; }
        int focus_mode() const override { return 1; }
        result_id choose(itemlike_menu_t& menu, menu2::CMenu2Item* item, const inputter::state_t& input,
                         bool alternative) const override;
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

    protected:
        // The held count and the price; plain goods are looked up in `counts`, or counted
        // afresh without a map.
        string_t count_text_with(const held_counts_t* counts) const;
    };

    // A row while the list is filled: it counts plain goods from the fill's map.
    class data_ex : public data_t {
    public:
        data_ex(system_t& system, const data::item_t& slot, std::int32_t price, const held_counts_t& counts)
            : data_t(system, slot, price), held_counts(&counts)
        {
        }

        string_t count_text() const override { return count_text_with(held_counts); }
        std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<data_t>(*this); }

        // Lives only while the list is filled.
        const held_counts_t* held_counts;
    };

    class plugin_t : public trade_menu_t::plugin_t {
    public:
        // The currency is the shop's own when the camp's facility is a shop.
        plugin_t(system_t& system, std::int32_t currency_kind);

        int list_width() override { return 462; }
        string_t title() override;
        string_t caption() override;
        void fill(widget::menu::menu_t& list, itemlike_menu_t& menu) override;

        system_t* system;
        std::int32_t currency_kind;
    };

    sell_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path, const data_t& row);

    void build() override;
    void trade(std::int32_t quantity, const inputter::state_t& input) override;

    // How many more units the party can carry (1 or 0 for an unlock or an expansion).
    std::int32_t room() const;

private:
    // Sets the good's bit and pays; true when it was a storage expansion.
    bool buy_once_only_good(goods_kind_t kind, std::int32_t& money, result_id& code);
};

} // namespace orvane::camp
