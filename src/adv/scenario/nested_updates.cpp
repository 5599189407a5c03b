#include "adv/scenario/nested_updates.h"

namespace orvane::adv {

namespace {

int nested_update_count = 0;

} // namespace

int nested_scenario_updates()
{
    return nested_update_count;
}

nested_scenario_update_t::nested_scenario_update_t()
{
    ++nested_update_count;
}

nested_scenario_update_t::~nested_scenario_update_t()
{
    --nested_update_count;
}

} // namespace orvane::adv
