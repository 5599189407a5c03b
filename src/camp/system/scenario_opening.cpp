#include "camp/system/scenario_opening.h"

#include "camp/system/camp_facility.h"
#include "camp/system/camp_system.h"
#include "camp/system/facilities.h"

#include <memory>

namespace orvane::camp {

namespace {

std::shared_ptr<facilitator_t> scenario_facility(std::int32_t kind, std::vector<std::int32_t> goods)
{
    switch (kind) {
    case 1: return std::make_shared<camp_t>(camp_t::opened_t::by_scenario);
    case 2: return std::make_shared<shop_t>(0, std::move(goods));
    case 3: return std::make_shared<refinery_t>();
    case 4: return std::make_shared<storage_t>();
    case 5: return std::make_shared<delivery_t>();
    case 6: return std::make_shared<shop_t>(2, std::move(goods));
    case 7: return std::make_shared<barn_t>();
    default: return nullptr;
    }
}

} // namespace

bool open_scenario_facility(std::int32_t kind, std::vector<std::int32_t> goods)
{
    // A running camp refuses before a facility (and its camp skin) is made.
    if (camp_holder().body)
        return false;
    std::shared_ptr<facilitator_t> facility = scenario_facility(kind, std::move(goods));
    return facility && open_camp(std::move(facility));
}

} // namespace orvane::camp
