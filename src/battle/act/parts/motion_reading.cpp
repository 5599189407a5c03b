// Reads the motion entries from the loaded motion document, once, into the process cache.
#include "battle/act/parts/motion_entry.h"
#include "battle/act/parts/part_factory.h"
#include "data/record/game_record.h"
#include "data/tables/config_documents.h"
#include "foundation/ovd/load_report.h"
#include "foundation/ovd/ovd_format.h"
#include "foundation/runtime/numeric.h"

#include <optional>
#include <string>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t end_mark_kind = 0x80;

// The id a member name gives; names that are no decimal number give 0, and are reported.
std::uint32_t member_id(std::string_view name, const std::string& where, load_report_t& report)
{
    const std::int32_t id = key_to_int(name);
    if (id == 0 && name != "0")
        report.fault(where, "a name that is no number reads as 0");
    return std::uint32_t(id);
}

bool is_integer(const ovd::value_t& cell)
{
    const int kind = cell.view().kind();
    return cell.is_scalar() && (kind == ovd::kind_int || kind == ovd::kind_uint);
}

part_group_t& filed_group(motion_entry_t& entry, std::int32_t filing)
{
    if (filing == part_flag_hit)
        return entry.hit;
    if (filing == part_flag_voiced)
        return entry.voiced;
    if (filing == part_flag_unvoiced)
        return entry.unvoiced;
    if (filing == part_flag_moved)
        return entry.moved;
    if (filing == part_flag_stayed)
        return entry.stayed;
    return entry.common;
}

// The groups a part line is filed in: each outcome bit makes a part of its own; without one,
// the move's group or the common one.
std::vector<std::int32_t> filings(std::int32_t flags)
{
    std::vector<std::int32_t> chosen;
    for (const std::int32_t bit : {part_flag_hit, part_flag_voiced, part_flag_unvoiced})
        if (flags & bit)
            chosen.push_back(bit);
    if (chosen.empty())
        chosen.push_back(flags & part_flag_moved ? part_flag_moved : flags & part_flag_stayed ? part_flag_stayed : 0);
    return chosen;
}

void read_lines(motion_entry_t& entry, ovd::elements_t lines, const std::string& where, load_report_t& report)
{
    std::int32_t group = group_start;
    double time = 0.0;
    for (const ovd::value_t& line : lines) {
        const ovd::elements_t* values = line.elements();
        if (!values || values->empty() || !is_integer(values->front())) {
            report.fault(where, "a line that is no array starting with its flags word is skipped");
            continue;
        }
        const std::int32_t flags = values->front().view().as_int().value;
        const ovd::elements_t parameters = values->subspan(1);
        if (flags & group_mask) {
            group = flags & group_mask;
            time = parameters.empty() ? 0.0 : parameters.front().view().as_double(0.0);
            continue;
        }
        const std::int32_t kind = flags & 0xFF;
        if (kind == end_mark_kind) {
            entry.end_group = group;
            entry.end_time = time;
            entry.end_flags = flags & part_flag_mask;
            continue;
        }
        if (!is_part_kind(kind)) {
            report.fault(where, "a line of an unknown part kind is skipped");
            continue;
        }
        for (const std::int32_t filing : filings(flags)) {
            std::shared_ptr<part_t> part = make_part(kind, parameters, flags & part_flag_mask, group, time);
            if (!part)
                continue;
            entry.needs_prepare |= part->needs_prepare();
            entry.has_damage |= part->has_damage();
            entry.suppresses_charge |= part->suppresses_charge();
            filed_group(entry, filing)[group][time].push_back(std::move(part));
        }
    }
}

void read_entry(motion_map_t& motions, std::uint32_t presentation_id, const ovd::member_t& member,
                const std::string& where, load_report_t& report)
{
    const std::uint32_t kind_id = member_id(member.key, where, report);
    const ovd::elements_t* elements = member.value.elements();
    if (!elements || elements->empty()) {
        report.fault(where, "an entry that is no array with its motion name is skipped");
        return;
    }
    motion_entry_t& entry = motions[{kind_id, presentation_id}];
    const ovd::value_t& name = elements->front();
    const ovd::read_t<std::string> text = name.view().as_text();
    entry.name = name.view().kind() == ovd::kind_null || !text.ok ? string_t() : string_t(std::string_view(text.value));
    read_lines(entry, elements->subspan(1), where, report);
}

} // namespace

motion_map_t read_motion_document(const ovd::value_t& root)
{
    motion_map_t motions;
    load_report_t report("battle\\btMotion");
    if (root.is_empty())
        return motions;
    const ovd::object_t* ids = root.members();
    if (!ids) {
        report.fault("root", "the root is no object");
        report.write();
        return motions;
    }
    for (const ovd::member_t& id : ids->members()) {
        const std::string where(id.key);
        const std::uint32_t presentation_id = member_id(id.key, where, report);
        const ovd::object_t* kinds = id.value.members();
        if (!kinds) {
            report.fault(where, "a presentation id whose value is no object is skipped");
            continue;
        }
        for (const ovd::member_t& kind : kinds->members())
            read_entry(motions, presentation_id, kind, where + "/" + std::string(kind.key), report);
    }
    report.write();
    return motions;
}

namespace {

std::optional<motion_map_t>& motion_cache()
{
    static std::optional<motion_map_t> cache;
    return cache;
}

} // namespace

motion_map_t& load_motions()
{
    std::optional<motion_map_t>& cache = motion_cache();
    if (!cache) {
        static const bool registered = [] {
            data::add_game_data_reset_step(forget_motions);
            return true;
        }();
        (void)registered;
        cache = read_motion_document(data::motion_document());
    }
    return *cache;
}

void forget_motions()
{
    motion_cache().reset();
}

} // namespace orvane::battle::act
