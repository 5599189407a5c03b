#include "camp/menus/items/item_sort_orders.h"

#include "camp/menus/items/item_order.h"

#include <string>

namespace orvane::camp {

namespace {

// Identified slots by a key (unidentified ones last and equal among themselves), ties by the
// standard tail.
template <typename Key>
before_t identified_by(Key key, bool descending)
{
    return [key, descending](const item_sort_facts_t& a, const item_sort_facts_t& b) {
        if (a.identified != b.identified)
            return a.identified;
        if (!a.identified)
            return false;
        const auto& ka = key(a);
        const auto& kb = key(b);
        if (ka != kb)
            return descending ? kb < ka : ka < kb;
        return compare_standard_tail(a, b) < 0;
    };
}

before_t by_strength(bool strongest_first)
{
    return [strongest_first](const item_sort_facts_t& a, const item_sort_facts_t& b) {
        if (a.identified != b.identified)
            return a.identified;
        if (!a.identified)
            return false;
        if (int rank = strongest_first ? compare_strength(b, a) : compare_strength(a, b))
            return rank < 0;
        return compare_standard_tail(a, b) < 0;
    };
}

} // namespace

before_t sort_order(std::int32_t mode)
{
    switch (mode) {
    case standard_mode:
        return [](const item_sort_facts_t& a, const item_sort_facts_t& b) { return compare_standard_order(a, b) < 0; };
    case 125:
    case 126:
        return identified_by([](const item_sort_facts_t& f) { return f.order_number; }, mode == 126);
    case 127:
    case 128:
        return identified_by([](const item_sort_facts_t& f) -> const std::u16string& { return f.name; }, mode == 128);
    case 129:
    case 130:
        return identified_by([](const item_sort_facts_t& f) { return f.value; }, mode == 130);
    case 131:
    case 132:
        return by_strength(mode == 132);
    default:
        return nullptr;
    }
}

} // namespace orvane::camp
