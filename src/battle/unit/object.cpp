#include "battle/unit/object.h"

#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "data/tables/row_layouts.h"
#include "foundation/text/bounded_format.h"

namespace orvane::battle::unit {

object_t::object_t(const object_init_t& init)
    : system(init.system), unit_id(init.unit_id), attachment(init.attachment), base_race(init.race), race(init.race)
{
}

object_t::~object_t() = default;

void object_t::save(ovd::value_writer_t& writer) const
{
    writer.put_key("unit");
    writer.put_int32(unit_id);
    writer.put_key("race");
    writer.put_int32(base_race->id);
}

void object_t::relink(const serial_map_t& /*serials*/) {}

void object_t::hand_over_to_actor()
{
    keep_with_actor(attachment);
}

void object_t::keep_with_actor(std::shared_ptr<void> kept) const
{
    if (kept && system && system->interface)
        system->interface->keep_alive(unit_id, std::move(kept));
}

string_t object_t::name() const
{
    return get_bt_text(bt_text_name_group, race->id);
}

string_t object_t::display_name() const
{
    return name();
}

string_t object_t::label() const
{
    string_t text = name();
    if (!text.empty())
        return text;
    char buffer[32];
    format_narrow(buffer, "R(%d)", base_race->id);
    return string_t(buffer);
}

event_requests_t object_t::event_requests(std::int32_t kind) const
{
    event_requests_t requests;
    append_event_requests(requests, kind);
    return requests;
}

void object_t::append_event_requests(event_requests_t& out, std::int32_t kind) const
{
    if (race->speaks() && accepts_event(kind))
        out.push_back({race->id, 0, kind});
}

bool object_t::accepts_event(std::int32_t /*kind*/) const
{
    return true;
}

bool object_t::is_visible() const
{
    return true;
}

stratum::grid_point object_t::center() const
{
    return stratum::cell_center(place());
}

} // namespace orvane::battle::unit
