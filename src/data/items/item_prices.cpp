#include "data/items/item_prices.h"

#include "data/items/item_list.h"
#include "data/items/item_storage.h"
#include "data/party/progression.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <cmath>

namespace orvane::data {

namespace {

constexpr std::int32_t expansion_use_kind = 7;

bool is_weapon_or_armour(std::int32_t kind)
{
    return kind == 7 || kind == 8;
}

double sale_factor(std::int32_t kind)
{
    return config_real(is_weapon_or_armour(kind) ? 14 : 15, 1.0);
}

// A whole price from a product, at least 1 when the price it came from was positive.
std::int32_t scaled_price(std::int32_t price, double factor)
{
    if (price <= 0)
        return 0;
    const double scaled = std::trunc(double(price) * factor);
    return std::int32_t(std::clamp(scaled, 1.0, double(INT32_MAX)));
}

std::int32_t refine_cost(std::int32_t level)
{
    const auto& costs = refine_costs();
    if (costs.empty() || level <= 0)
        return 0;
    return costs[std::min(std::size_t(level), costs.size() - 1)];
}

} // namespace

std::int32_t item_price(const info::unitinf_t& row, const item_t* slot)
{
    if (!row.is_item())
        return 0;
    const std::int64_t base = std::int64_t(row.price()) * 10;
    if (row.is_kind_6_10_11()) {
        if (row.use_kind() != expansion_use_kind)
            return std::int32_t(base);
        const std::int32_t index = next_expansion_index();
        const auto rows = info::expansion_table().rows();
        return index >= 0 && std::size_t(index) < rows.size() ? rows[std::size_t(index)].price : 0;
    }
    if (!is_weapon_or_armour(row.kind) || row.price() <= 0 || !slot || !slot->is_equipment())
        return std::int32_t(base);
    std::int64_t price = base;
    if (slot->level != 0)
        price = (price + refine_cost(slot->level)) / 10 * 10;
    const double factor = std::pow(config_real(16, 1.0), slot->append_count());
    return std::int32_t(std::clamp(std::trunc(double(price) * factor), double(INT32_MIN), double(INT32_MAX)));
}

std::int32_t item_sale_price(const info::unitinf_t& row, const item_t* slot)
{
    return scaled_price(item_price(row, slot), sale_factor(row.kind));
}

std::int32_t item_trade_value(const item_t& slot)
{
    if (!slot.row)
        return 0;
    return scaled_price(slot.row->price() * 10, sale_factor(slot.row->kind));
}

int equip_test(const item_t& slot, std::int32_t character)
{
    if (!slot.is_equipment() || !slot.row || !slot.row->is_equipment())
        return item_not_single;
    if (slot.row->kind != 7)
        return item_ok;
    const info::unitinf_t* wearer = info::find_unitinf(character);
    return wearer && (std::uint32_t(wearer->sub_kind) & slot.row->weapon_icon()) != 0 ? item_ok : item_not_wearable;
}

} // namespace orvane::data
