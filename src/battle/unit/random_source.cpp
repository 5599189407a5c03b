#include "battle/unit/random_source.h"

#include "battle/logic/commands/controllers.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::uint64_t stream_start_steps = 4;

std::uint64_t nonzero_u64(Xorshift::xorshift_t<64>& stream)
{
    for (;;) {
        const std::uint64_t high = stream.next();
        const std::uint64_t value = high << 32 | stream.next();
        if (value != 0)
            return value;
    }
}

} // namespace

random_source_t::random_source_t(std::int32_t range_id)
    : range_id(range_id), seed(range_id != 0 ? Xorshift::xorshift_t<64>::default_seed : 0)
{
}

random_source_t random_source_t::from_unit(std::int32_t range_id, unit::unit_t& unit)
{
    random_source_t source(range_id);
    if (range_id != random_range_a && range_id != random_range_b)
        return source;
    log_t& controller = unit.controller();
    if (!controller.area_random) {
        controller.area_random = std::make_shared<Xorshift::xorshift_t<64>>(unit.seeds);
        // A pair of 0 (a saved one may be) would give 0 for ever: it starts from the fixed seed.
        if (controller.area_random->value() == 0)
            controller.area_random->set(Xorshift::xorshift_t<64>::default_seed);
        controller.area_random->discard(stream_start_steps);
    }
    source.seed = nonzero_u64(*controller.area_random);
    return source;
}

} // namespace orvane::battle::logic
