#include "camp/system/facilities.h"

#include "camp/system/menu_node.h"
#include "data/tables/lookups.h"
#include "data/tables/tables.h"
#include "foundation/log/log.h"
#include "script/script_variables.h"

#include <span>

namespace orvane::camp {

namespace {

constexpr std::int32_t expansion_kind = 11;
constexpr std::int32_t expansion_use = 7;

void add_rows(command_rows_t& menu, std::span<const command_row_t> rows, bool flag)
{
    for (const command_row_t& row : rows)
        menu.add_command(row.id, row.enabled_by_flag ? flag : true, row.colour);
}

// Scenario facilities keep nothing running beneath them.
void opened_by_script(facilitator_t& facility)
{
    facility.opened_by_scenario = true;
    facility.over_scenario = false;
}

} // namespace

shop_t::~shop_t()
{
    script::SetScriptVar(result_variable, 2 * std::int32_t(bought) + std::int32_t(sold));
}

shop_t::shop_t(std::int32_t mode, std::vector<std::int32_t> goods_numbers)
    : mode(mode), currency_kind(mode), goods_numbers(std::move(goods_numbers))
{
    opened_by_script(*this);
    info::goods_table_t& table = mode == 0 ? info::shop_table() : info::exchange_table();
    for (const std::int32_t number : this->goods_numbers) {
        const info::goodsinf_t* good = table.find(number);
        const info::unitinf_t* item = good ? info::find_unitinf(good->item_id) : nullptr;
        if (!item) {
            log_printf("shop: goods %d has no item row", number);
            continue;
        }
        if (item->kind == expansion_kind && item->use_kind() == expansion_use && !expansion_row) {
            expansion_row = std::make_unique<info::unitinf_t>(*item);
            expansion_limit = static_cast<std::uint32_t>(good->stock);
            item = expansion_row.get();
        }
        goods.push_back(item);
    }
}

void shop_t::fill_commands(io_t& /*io*/, bool flag, command_rows_t& menu)
{
    static constexpr command_row_t money_rows[] = {
        {60, command_yellow}, {61, command_yellow}, {49, command_white}, {54, command_white, true}, {58, command_white}};
    static constexpr command_row_t exchange_rows[] = {
        {68, command_yellow}, {49, command_white}, {54, command_white, true}, {58, command_white}};
    if (mode == 0)
        add_rows(menu, money_rows, flag);
    else
        add_rows(menu, exchange_rows, flag);
}

refinery_t::refinery_t() { opened_by_script(*this); }

refinery_t::~refinery_t()
{
    script::SetScriptVar(result_variable, refined ? 1 : 0);
}

void refinery_t::fill_commands(io_t& /*io*/, bool flag, command_rows_t& menu)
{
    static constexpr command_row_t rows[] = {
        {59, command_yellow}, {61, command_yellow}, {49, command_white}, {54, command_white, true}, {58, command_white}};
    add_rows(menu, rows, flag);
}

storage_t::storage_t() { opened_by_script(*this); }

void storage_t::fill_commands(io_t& /*io*/, bool flag, command_rows_t& menu)
{
    static constexpr command_row_t rows[] = {
        {62, command_yellow}, {63, command_yellow}, {49, command_white}, {54, command_white, true}, {58, command_white}};
    add_rows(menu, rows, flag);
}

delivery_t::delivery_t() { opened_by_script(*this); }

void delivery_t::fill_commands(io_t& /*io*/, bool flag, command_rows_t& menu)
{
    static constexpr command_row_t rows[] = {
        {64, command_yellow}, {49, command_white}, {54, command_white, true}, {58, command_white}};
    add_rows(menu, rows, flag);
}

barn_t::barn_t() { opened_by_script(*this); }

void barn_t::fill_commands(io_t& /*io*/, bool flag, command_rows_t& menu)
{
    static constexpr command_row_t rows[] = {
        {69, command_yellow}, {74, command_yellow}, {81, command_yellow}, {100, command_white}, {58, command_white}};
    add_rows(menu, rows, flag);
}

shortcut_list_opener_t& shortcut_list_opener()
{
    static shortcut_list_opener_t opener;
    return opener;
}

void shortcut_t::open_first_menu(system_t& system)
{
    const shortcut_list_opener_t& opener = shortcut_list_opener();
    if (opener)
        opener(system, number);
    else
        refuse_unless_adopted(nullptr);
}

} // namespace orvane::camp
