#include "battle/kit/recording_presentation.h"

#include <sstream>

namespace orvane::test {

namespace {

// Numbers as the C++ stream writes them: 0.25, 10, 1.5e+06.
template <typename... Args>
std::string call_line(const char* name, const Args&... arguments)
{
    std::ostringstream line;
    line << name;
    ((line << ' ' << arguments), ...);
    return line.str();
}

} // namespace

void recording_presentation_t::add_unit_actor(std::int32_t unit_id)
{
    calls_.push_back(call_line("add_unit_actor", unit_id));
}

void recording_presentation_t::set_log_display(bool first, bool second)
{
    calls_.push_back(call_line("set_log_display", int(first), int(second)));
}

void recording_presentation_t::collect_actor_resources(std::vector<std::shared_ptr<void>>& resources)
{
    calls_.push_back(call_line("collect_actor_resources", resources.size()));
}

void recording_presentation_t::keep_alive(std::int32_t unit_id, std::shared_ptr<void> attachment)
{
    calls_.push_back(call_line("keep_alive", unit_id));
    kept_alive.push_back(std::move(attachment));
}

battle::presentation_command_ptr recording_presentation_t::wait(double seconds)
{
    return record_command(call_line("wait", seconds));
}

battle::presentation_command_ptr recording_presentation_t::record_command(std::string line)
{
    calls_.push_back(std::move(line));
    commands.push_back(std::make_shared<battle::presentation_command_t>());
    return commands.back();
}

recording_presentation_port_t::recording_presentation_port_t()
{
    battle::install_presentation_port(this);
}

recording_presentation_port_t::~recording_presentation_port_t()
{
    battle::install_presentation_port(nullptr);
}

std::shared_ptr<battle::presentation_t> recording_presentation_port_t::make(battle::system_t&)
{
    calls.push_back("make");
    made.push_back(std::make_shared<recording_presentation_t>(calls));
    return made.back();
}

void recording_presentation_port_t::reset_operation_guide()
{
    calls.push_back("reset_operation_guide");
}

std::vector<std::string> recording_presentation_port_t::calls_of(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const auto& line : calls)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

} // namespace orvane::test
