#include "battle/logic/effects/items/break_roll.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <vector>

namespace orvane::battle::logic {

std::int32_t break_count(std::int32_t count)
{
    if (count <= 0)
        return 0;
    auto& stream = data::change_dungeon_record().stream(data::stream_t::chance);
    auto draws = stream;
    stream.next();
    if (!random_chance(draws, config::drop_break_chance.read()))
        return 0;
    if (count == 1)
        return 1;
    std::vector<weighted_entry_t<std::int32_t>> counts;
    double total = 0.0;
    for (std::int32_t broken = 1; broken <= 3; ++broken) {
        const double weight = config::break_count_weight(broken).read();
        if (weight != 0.0) {
            counts.push_back({weight, broken});
            total += weight;
        }
    }
    if (counts.empty())
        return 1;
    return std::min(random_weighted_index<std::int32_t>(draws, counts, total), count);
}

} // namespace orvane::battle::logic
