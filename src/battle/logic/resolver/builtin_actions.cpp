#include "battle/logic/resolver/builtin_actions.h"

#include "battle/logic/conditions/condition_actions.h"
#include "battle/logic/effects/companions/capture_actions.h"

#include <cmath>
#include <map>

namespace orvane::battle::logic {

namespace {

constexpr std::uint8_t turnable_flag = 0x20; // byte 0x54

info::skillinf_t make_row(std::int32_t kind)
{
    info::skillinf_t row{};
    row.effect_kind = kind;
    for (std::int32_t& value : row.values)
        value = info::unset_int;
    for (float& value : row.reals)
        value = std::nanf("");
    row.flags[0x54 - 80] = turnable_flag;
    return row;
}

} // namespace

const info::skillinf_t& builtin_row(std::int32_t kind)
{
    static const std::map<std::int32_t, info::skillinf_t> rows{
        {builtin_kind::inflict, make_row(builtin_kind::inflict)},
        {builtin_kind::bad_condition, make_row(builtin_kind::bad_condition)},
        {builtin_kind::hug_condition, make_row(builtin_kind::hug_condition)},
        {builtin_kind::auto_capture, make_row(builtin_kind::auto_capture)},
    };
    return rows.at(kind);
}

std::unique_ptr<action_t> make_inflict(const action_context_t& context, const info::skillinf_t& row)
{
    return std::make_unique<inflict_t>(context, row);
}

std::unique_ptr<action_t> make_bad_condition(const action_context_t& context)
{
    return std::make_unique<bad_condition_t>(context, builtin_row(builtin_kind::bad_condition));
}

std::unique_ptr<action_t> make_hug_condition(const action_context_t& context)
{
    return std::make_unique<hug_condition_t>(context, builtin_row(builtin_kind::hug_condition));
}

std::unique_ptr<action_t> make_auto_capture(const action_context_t& context, bool sure)
{
    return std::make_unique<auto_capture_t>(context, builtin_row(builtin_kind::auto_capture), sure);
}

} // namespace orvane::battle::logic
