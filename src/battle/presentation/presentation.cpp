#include "battle/presentation/presentation.h"

#include "foundation/log/log.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/types/installed_part.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>

namespace orvane::battle {

namespace {

port_slot<presentation_port_t>& presentation_slot()
{
    static port_slot<presentation_port_t> slot;
    return slot;
}

std::vector<std::int32_t> pair_of(std::int32_t unit, std::int32_t other)
{
    return other ? std::vector<std::int32_t>{unit, other} : std::vector<std::int32_t>{unit};
}

} // namespace

std::vector<std::uint8_t> encode_marker_list(const std::set<std::uint32_t>& units)
{
    ovd::value_writer_t writer;
    for (const std::uint32_t unit : units)
        writer.put_int32(std::int32_t(unit));
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return bytes;
}

std::set<std::uint32_t> read_marker_list(std::span<const std::uint8_t> bytes)
{
    std::set<std::uint32_t> units;
    ovd::decode_fault_t fault;
    const ovd::value_t list = ovd::decode(bytes.data(), bytes.data() + bytes.size(), false, &fault);
    // A damaged list is read as none rather than as the part before the damage.
    if (fault.reason) {
        log_printf("marker list: %s at byte %zu; no markers read", fault.reason, fault.offset);
        return units;
    }
    for (std::size_t i = 0; list.is_array() && i < list.size(); ++i)
        if (const ovd::read_t<std::int32_t> unit = list[i].view().as_int(); unit.ok)
            units.insert(std::uint32_t(unit.value));
    return units;
}

void presentation_t::note_unanswered(const char* entry)
{
    // Never destroyed: a presentation may still ask after the static objects went at exit.
    static std::mutex& guard = *new std::mutex;
    static std::set<std::string, std::less<>>& noted = *new std::set<std::string, std::less<>>;
    const std::string_view name(entry);
    const std::lock_guard lock(guard);
    // Entries called every turn are found without making a string.
    if (noted.contains(name))
        return;
    noted.emplace(name);
    log_printf("presentation entry without an answer: %s", entry);
}

presentation_command_ptr presentation_t::select_actors_commands(std::vector<std::int32_t> units)
{
    std::sort(units.begin(), units.end());
    return join_actors(command_container_t::main, std::move(units));
}

presentation_command_ptr presentation_t::select_actors_waits(std::vector<std::int32_t> units)
{
    std::sort(units.begin(), units.end());
    return join_actors(command_container_t::second, std::move(units));
}

presentation_command_ptr presentation_t::select_pair_commands(std::int32_t unit, std::int32_t other)
{
    return join_actors(command_container_t::main, pair_of(unit, other));
}

presentation_command_ptr presentation_t::select_pair_waits(std::int32_t unit, std::int32_t other)
{
    return join_actors(command_container_t::second, pair_of(unit, other));
}

presentation_port_t& presentation_port()
{
    return presentation_slot().get();
}

void install_presentation_port(presentation_port_t* port)
{
    presentation_slot().install(port);
}

} // namespace orvane::battle
