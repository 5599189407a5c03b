#pragma once
// The facilities the scenario opens (shop, refinery, storage, delivery, barn) and the shortcut
// list the dungeon opens; the general camp is camp_facility.h.
#include "camp/system/command_facility.h"
#include "data/tables/row_layouts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::camp {

// One command row as the facilities table it: enabled always, or as the command menu's flag.
struct command_row_t {
    std::int32_t id;
    D3DCOLOR colour;
    bool enabled_by_flag = false;
};

// The shop: mode 0 sells for money, mode 2 from the exchange's goods.
class shop_t : public dynamic_money_facilitator_t {
public:
    // `goods_numbers` name rows of the mode's goods table; numbers without a row are left out.
    shop_t(std::int32_t mode, std::vector<std::int32_t> goods_numbers);
    // Tells the scenario what the visit did: "Result" = 2 x bought + sold.
    ~shop_t() override;

    void fill_commands(io_t& io, bool flag, command_rows_t& menu) override;
    std::int32_t currency() const override { return currency_kind; }

    std::int32_t mode;
    std::int32_t currency_kind;
    bool sold = false;
    bool bought = false;
    std::vector<std::int32_t> goods_numbers;
    // The item rows of the goods, in the script's order.
    std::vector<const info::unitinf_t*> goods;
    // The storage expansion good's row, the shop's own copy (the sale menu writes its unlock
    // mask), and how many expansions it sells (its goods stock, unsigned: -1 is no limit).
    std::unique_ptr<info::unitinf_t> expansion_row;
    std::uint32_t expansion_limit = 0;
};

class refinery_t : public dynamic_money_facilitator_t {
public:
    refinery_t();
    // Tells the scenario whether something was refined: "Result" 1 or 0.
    ~refinery_t() override;
    void fill_commands(io_t& io, bool flag, command_rows_t& menu) override;

    std::int32_t reserved = 0;
    bool refined = false;
};

class storage_t : public static_money_facilitator_t {
public:
    storage_t();
    void fill_commands(io_t& io, bool flag, command_rows_t& menu) override;
};

class delivery_t : public static_money_facilitator_t {
public:
    delivery_t();
    void fill_commands(io_t& io, bool flag, command_rows_t& menu) override;
};

class barn_t : public dynamic_youkon_facilitator_t {
public:
    barn_t();
    void fill_commands(io_t& io, bool flag, command_rows_t& menu) override;
};

// The shortcut list opened straight from the dungeon, without a command menu.
class shortcut_t : public facilitator_t {
public:
    explicit shortcut_t(std::int32_t number) : number(number) {}
    // Opens the shortcut list on the pressed slot; "se003" when none opened.
    void open_first_menu(system_t& system) override;

    std::int32_t number;
};

// Opens the shortcut list (system, slot) as a camp's first menu and plays "se003" when it did
// not open; empty until the camp's menus install it.
using shortcut_list_opener_t = std::function<void(system_t&, std::int32_t slot)>;
shortcut_list_opener_t& shortcut_list_opener();

} // namespace orvane::camp
