#include "battle/act/recipro.h"

namespace orvane::battle::act {

namespace {

// The next value of the cursor, which moves past it; none at the end.
ovd::value_view_t take(ovd::elements_t& values)
{
    if (values.empty())
        return {};
    const ovd::value_view_t view = values.front().view();
    values = values.subspan(1);
    return view;
}

} // namespace

void recipro_t::play(const part_nodes_t& /*nodes*/, play_context_t& /*context*/, action_t& /*action*/, double /*t*/,
                     timing_t& /*timing*/, bool /*has_throw_motion*/)
{
}

std::shared_ptr<recipro_t> make_recipro(ovd::elements_t& values)
{
    auto part = std::make_shared<recipro_t>();
    const ovd::read_t<std::int32_t> mode = take(values).as_int();
    part->target_mode = mode.ok ? mode.value : 0;
    for (double* time : {&part->time_1, &part->time_2, &part->time_3})
        *time = take(values).as_double(0.0);
    for (float* offset : {&part->offset_x, &part->offset_y})
        *offset = take(values).as_float(0.0f);
    return part;
}

} // namespace orvane::battle::act
