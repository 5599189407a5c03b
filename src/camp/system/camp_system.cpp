#include "camp/system/camp_system.h"

#include "battle/camp_io/floor_io.h"
#include "camp/system/process_advancer.h"
#include "camp/system/sysmenu_care.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/ports.h"
#include "data/party/data_io.h"
#include "effect/registry/frame_loops.h"
#include "ui/widget/globals.h"

#include <stdexcept>
#include <utility>

namespace orvane::camp {

namespace {

constexpr D3DCOLOR camp_menu_colour = 0xFF000000;

} // namespace

system_t::system_t(const std::shared_ptr<system_t>& self, std::shared_ptr<facilitator_t> facility,
                   std::shared_ptr<io_t> io)
    : core_t(self, nullptr, nullptr),
      io(std::move(io)),
      io_ptr(this->io.get()),
      facility(std::move(facility)),
      facility_ptr(this->facility.get())
{
    status_viewer = facility_ptr->make_status_viewer(*this);
    money_viewer = facility_ptr->make_money_viewer(*this);
    balloon_viewer = facility_ptr->make_balloon_viewer(*this);
    if (status_viewer)
        status_viewer->refresh();
    draw_below = true;
    widget::default_row_colour = camp_menu_colour;
    keep_process_beneath_running();
    kept_until_teardown.push_back(std::make_shared<sysmenu_care_t>());
    facility_ptr->open_first_menu(*this);
    // Buttons held while the camp opened are not fresh presses in it.
    core::input_port().refresh_devices();
}

system_t::~system_t()
{
    // Menus and viewers read the io and the facility in their own teardown: they go first.
    release_nodes();
    if (effects_used)
        ClearEffects();
}

void system_t::keep_process_beneath_running()
{
    std::shared_ptr<process_advancer_t> advancer;
    if (facility_ptr->over_scenario) {
        if (CProcess* scenario = CProcess::Topmost("Script"))
            advancer = std::make_shared<process_advancer_t>(scenario, true);
    } else if (!facility_ptr->opened_by_scenario) {
        if (CProcess* dungeon = CProcess::Topmost("Battle"))
            advancer = std::make_shared<process_advancer_t>(dungeon, false);
    }
    if (!advancer)
        return;
    advancers.add(advancer);
    suicider::own(owned_nodes, advancer);
}

camp_holder_t& camp_holder()
{
    static camp_holder_t holder("Camp");
    return holder;
}

std::shared_ptr<system_t> running_camp()
{
    camp_holder_t& holder = camp_holder();
    if (!holder.body)
        return nullptr;
    return std::static_pointer_cast<system_t>(holder.body->core);
}

int open_camp_process(std::shared_ptr<io_t> io, std::shared_ptr<facilitator_t> facility)
{
    if (!facility)
        throw std::invalid_argument("camp: no facility to open");
    // A running camp is left as it is: lowering its count here could end it mid-frame.
    return camp_holder().open([facility = std::move(facility), io = std::move(io)] {
        return pre_shared::make_pre_shared<system_t>(facility, io);
    });
}

bool open_camp(std::shared_ptr<facilitator_t> facility)
{
    if (!facility || camp_holder().body)
        return false;
    std::shared_ptr<io_t> io = battle::io_t::create(0);
    if (!io)
        io = std::make_shared<data::io_t>();
    return open_camp_process(std::move(io), std::move(facility)) == 1;
}

void collect_menu_holders(system_t& system, std::vector<std::shared_ptr<void>>& out, menu_holder_request_t request)
{
    if (request.handle)
        out.push_back(std::move(request.handle));
    // A virtual call: this library does not link the viewers' one.
    if (request.with_backdrop && system.balloon_viewer)
        out.push_back(system.balloon_viewer->make_backdrop(true));
}

} // namespace orvane::camp
