// Reading a motion's "E" member. Malformed elements are skipped one by one, without a message.
#include "foundation/ovd/ovd_value.h"
#include "scene/puppet/store.h"

#include <cmath>
#include <limits>

namespace orvane::puppet {

namespace {

enum event_type_t : std::int32_t { event_sound = 0, event_callback = 1, event_smoke = 2 };

std::unique_ptr<event_t> read_event(std::int32_t type, const ovd::value_t& element)
{
    switch (type) {
    case event_sound: {
        const ovd::read_t<std::string> name = element[2].view().as_text();
        return std::make_unique<sound_t>(name.ok ? string_t(std::string_view(name.value)) : string_t(),
                                         element[3].view().as_float(1.0f));
    }
    case event_callback:
        return std::make_unique<callback_t>(element[2].view().int_or(0), element[3].view().as_double(0.0));
    case event_smoke:
        return std::make_unique<smoke_t>(element[2].view().int_or(-1), element[3].view().as_float(0.0f),
                                         element[4].view().bool_or(false));
    default: return nullptr;
    }
}

} // namespace

void parse_events(entry_t& entry, const string_t& motion, const ovd::value_t& value)
{
    if (!value.is_array())
        return;
    event_list_t events;
    for (std::size_t index = 0; index < value.size(); ++index) {
        const ovd::value_t& element = value[index];
        if (!element.is_array() || element.size() < 2)
            continue;
        const std::int32_t type = element[0].view().int_or(0);
        const double time = element[1].view().as_double(std::numeric_limits<double>::quiet_NaN());
        if (std::isnan(time))
            continue;
        // Equal times keep the order of the data: insertion goes after equal keys.
        if (std::unique_ptr<event_t> event = read_event(type, element))
            events.emplace_hint(events.end(), time, std::move(event));
    }
    if (!events.empty())
        motion_record(entry, motion).events = std::move(events);
}

} // namespace orvane::puppet
