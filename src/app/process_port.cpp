#include "app/process_port.h"

#include "app/process.h"
#include "app/shell_state.h"
#include "device/sound/sound_cache.h"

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

std::string_view process_port_t::typed_chars() const
{
    return app::typed_chars;
}

void process_port_t::clear_typed_chars()
{
    app::typed_chars[0] = '\0';
}

void process_port_t::play_sound(const char* name)
{
    play_sound_by_name(name);
}

void install_process_port()
{
    static process_port_t port;
    core::install_shell_port(&port);
}

} // namespace orvane::app
