#include "camp/system/camp_facility.h"
#include "camp/system/camp_system.h"
#include "camp/system/facilities.h"
#include "core/ports.h"

namespace orvane::camp {

namespace {

constexpr std::int32_t camp_kind = 1;
constexpr std::int32_t shortcut_kind = 10;

} // namespace

std::shared_ptr<core::core_t> open_facility_by_kind(std::shared_ptr<io_t> io, std::int32_t kind, std::int32_t number)
{
    std::shared_ptr<facilitator_t> facility;
    if (kind == camp_kind)
        facility = std::make_shared<camp_t>(camp_t::opened_t::from_dungeon);
    else if (kind == shortcut_kind)
        facility = std::make_shared<shortcut_t>(number);
    if (!facility) {
        core::shell_port().play_sound("se003");
        return nullptr;
    }
    open_camp_process(std::move(io), std::move(facility));
    return running_camp();
}

} // namespace orvane::camp
