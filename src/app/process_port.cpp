#include "app/process_port.h"

#include "app/process.h"

namespace orvane::app {

bool process_port_t::is_top(const CProcess* body) const
{
    return body != nullptr && CProcess::Top() == body;
}

bool process_port_t::update_enabled(const CProcess* body) const
{
    return body->update_enabled != 0;
}

bool process_port_t::top_process_named(const char* name) const
{
    return CProcess::IsTop(name);
}

} // namespace orvane::app
