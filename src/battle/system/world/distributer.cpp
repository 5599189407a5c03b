#include "battle/system/world/distributer.h"

#include <algorithm>
#include <utility>

namespace orvane::battle {

void distributer_t<void>::set_total(double total)
{
    if (total > 0.0) {
        low = 0.0;
        high = total - 1.0;
    }
}

void distributer_t<void>::prepare()
{
    const std::size_t count = entries.size();
    if (count > 2)
        shuffle_forward(rng, std::span(entries));
    if (count >= 2) {
        std::size_t heaviest = count - 1;
        for (std::size_t i = count - 1; i-- > 0;)
            if (entries[i].weight > entries[heaviest].weight)
                heaviest = i;
        std::rotate(entries.begin(), entries.begin() + std::ptrdiff_t(heaviest) + 1, entries.end());
    }
    double total = 0.0;
    for (const entry_t& entry : entries)
        total += entry.weight;
    set_total(total);
}

hitcheck_distributer_t<void>::hitcheck_distributer_t(const run_seeds_t& seeds, int selector)
    : distributer_t<void>(make_generator(seeds, selector, 0)), hit_rng(make_generator(seeds, selector, 0))
{
}

void hitcheck_distributer_t<void>::set_total(double total)
{
    distributer_t<void>::set_total(total);
    margin = total > 0.0 ? 0.1 : 0.0;
}

} // namespace orvane::battle
