// Reading "btRange": range objects keyed by decimal ids, one member per volume holding a row
// array or an alias object; aliases are resolved in passes once every row is in.
#include "battle/logic/ranges/range_store.h"

#include "data/record/game_record.h"
#include "foundation/files/data_file.h"
#include "foundation/log/logstream.h"
#include "foundation/ovd/load_report.h"
#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/runtime/numeric.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>

namespace orvane::battle::logic {

namespace {

bool is_integer(const ovd::value_t& cell)
{
    const int kind = cell.view().kind();
    return cell.is_scalar() && (kind == ovd::kind_int || kind == ovd::kind_uint);
}

// An integer, or a text of decimal digits only; anything else is the default.
std::optional<std::uint32_t> integer_or_digits(const ovd::value_t& cell)
{
    if (is_integer(cell))
        return std::uint32_t(cell.view().as_int().value);
    const auto text = cell.view().text_view();
    if (!text.ok || text.value.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.value.data() + text.value.size();
    const auto parsed = std::from_chars(text.value.data(), end, value);
    if (parsed.ec != std::errc() || parsed.ptr != end)
        return std::nullopt;
    return value;
}

offset_list_t read_offsets(const ovd::value_t& cell, load_report_t& report, std::string_view where)
{
    offset_list_t list;
    const ovd::elements_t* elements = cell.elements();
    if (!elements) {
        report.fault(where, "an offset list that is no array reads as empty");
        return list;
    }
    if (elements->size() % 2 != 0)
        report.fault(where, "an offset list of odd length; its last element is left out");
    bool unread = false;
    const auto read = [&](const ovd::value_t& element) {
        if (is_integer(element))
            return element.view().as_int().value;
        unread = true;
        return unread_offset;
    };
    list.reserve(elements->size() / 2);
    for (std::size_t i = 0; i + 1 < elements->size(); i += 2) {
        const std::int32_t x = read((*elements)[i]);
        list.push_back({x, read((*elements)[i + 1])});
    }
    if (unread)
        report.fault(where, "an offset that is no integer reads as -2147483648");
    return list;
}

rangeinf_t read_row(std::int32_t id, std::int32_t volume, const ovd::elements_t& elements, load_report_t& report,
                    std::string_view where)
{
    rangeinf_t row{id, volume, 0, std::make_shared<offsets_t>(), nullptr};
    if (!elements.empty()) {
        const auto flags = integer_or_digits(elements[0]);
        if (!flags)
            report.fault(where, "flags that are neither an integer nor decimal digits read as 0");
        row.flags = flags.value_or(0);
    }
    offsets_t& shape = *row.shape;
    if (elements.size() <= 2) {
        if (elements.size() == 2)
            shape.any_direction[whole_shape] = read_offsets(elements[1], report, where);
        shape.any_direction[line_cells] = shape.any_direction[whole_shape];
    } else {
        shape.directions.emplace();
        (*shape.directions)[0] = read_offsets(elements[1], report, where);
        (*shape.directions)[1] = read_offsets(elements[2], report, where);
    }
    return row;
}

struct alias_t {
    std::int32_t target_id;
    std::int32_t target_volume;
    std::uint32_t option;
};

alias_t read_alias(const ovd::value_t& cell, load_report_t& report, std::string_view where)
{
    const ovd::value_t& id = cell["id"];
    const ovd::value_t& volume = cell["volume"];
    const ovd::value_t& option = cell["option"];
    if ((!id.is_empty() && !is_integer(id)) || (!volume.is_empty() && !is_integer(volume)))
        report.fault(where, "an alias's id or volume is no integer and takes its default");
    const auto option_value = integer_or_digits(option);
    if (!option.is_empty() && !option_value)
        report.fault(where, "an alias's option is neither an integer nor decimal digits and reads as 0");
    return {is_integer(id) ? id.view().as_int().value : 0, is_integer(volume) ? volume.view().as_int().value : 1,
            option_value.value_or(0)};
}

// A copy of the shape for an alias with option bits; bit 0 cuts the target's footprint out of
// every list.
std::shared_ptr<offsets_t> alias_copy(const offsets_t& shape, std::int32_t volume, std::uint32_t option)
{
    auto copy = std::make_shared<offsets_t>(shape);
    if ((option & 0x1) == 0)
        return copy;
    const auto inside = [volume](stratum::cell_pos offset) {
        return offset.x >= 0 && offset.x < volume && offset.y >= 0 && offset.y < volume;
    };
    const auto cut = [&](offset_list_t& list) { std::erase_if(list, inside); };
    if (copy->directions)
        std::ranges::for_each(*copy->directions, cut);
    std::ranges::for_each(copy->any_direction, cut);
    return copy;
}

void resolve_aliases(std::map<std::uint64_t, alias_t> pending, range_store_t& store, load_report_t& report)
{
    struct made_t {
        std::shared_ptr<offsets_t> shape;
        std::uint32_t flags;
    };
    std::map<std::tuple<std::int32_t, std::int32_t, std::uint8_t>, made_t> made;
    bool resolved_any = true;
    while (resolved_any && !pending.empty()) {
        resolved_any = false;
        for (auto alias = pending.begin(); alias != pending.end();) {
            const auto [target_id, target_volume, option] = alias->second;
            const auto triple = std::tuple(target_id, target_volume, std::uint8_t(option));
            auto cached = made.find(triple);
            if (cached == made.end()) {
                const auto target = store.rows.find(rangeinf_t::key(target_volume, target_id));
                if (target == store.rows.end()) {
                    ++alias;
                    continue;
                }
                const rangeinf_t& row = target->second;
                made_t entry{(option & 0xFF) == 0 ? row.shape : alias_copy(*row.shape, target_volume, option),
                             row.flags | ((option & 0x2) != 0 ? std::uint32_t(range_blocked_by_any_unit) : 0u)};
                cached = made.emplace(triple, std::move(entry)).first;
            }
            const std::int32_t volume = std::int32_t(alias->first >> 32);
            rangeinf_t& row = store.rows[alias->first];
            row.id = std::int32_t(std::uint32_t(alias->first));
            row.volume = volume;
            row.shape = cached->second.shape;
            row.flags = (row.flags & 0xFD) | (cached->second.flags & ~0xFDu);
            store.volumes.insert(volume);
            alias = pending.erase(alias);
            resolved_any = true;
        }
    }
    for (const auto& [key, alias] : pending)
        report.fault(std::to_string(std::int32_t(std::uint32_t(key))) + "/" + std::to_string(std::int32_t(key >> 32)),
                     "an alias whose target is no row (missing, or aliases naming each other) is dropped");
}

void register_range_reset()
{
    static const bool registered = [] {
        data::add_game_data_reset_step(reset_range_table);
        return true;
    }();
    (void)registered;
}

} // namespace

void fill_range_table(std::span<const std::uint8_t> document)
{
    range_store_t& store = range_store();
    store.rows.clear();
    store.volumes.clear();
    store.reported_faults.clear();
    store.needs_load = false;
    register_range_reset();
    load_report_t report("battle\\btRange");
    ovd::decode_fault_t fault;
    const ovd::value_t root = ovd::decode(document.data(), document.data() + document.size(), false, &fault);
    if (fault.reason) {
        std::string at = "@";
        at += std::to_string(fault.offset);
        report.fault(at, std::string("the document is damaged: ") + fault.reason);
    }
    const ovd::object_t* ranges = root.members();
    if (!ranges) {
        report.fault("root", "the root is no object; no range is known");
        report.write();
        return;
    }
    std::map<std::uint64_t, alias_t> pending;
    for (const ovd::member_t& range : ranges->members()) {
        const ovd::object_t* volumes = range.value.members();
        if (!volumes) {
            report.fault(range.key, "a range that is no object is left out");
            continue;
        }
        const std::int32_t id = key_to_int(range.key);
        for (const ovd::member_t& entry : volumes->members()) {
            const std::int32_t volume = key_to_int(entry.key);
            const std::string where = std::string(range.key) + "/" + std::string(entry.key);
            const std::uint64_t key = rangeinf_t::key(volume, id);
            if (const ovd::elements_t* elements = entry.value.elements()) {
                store.rows[key] = read_row(id, volume, *elements, report, where);
                store.volumes.insert(volume);
            } else if (entry.value.is_object()) {
                pending[key] = read_alias(entry.value, report, where);
            } else {
                report.fault(where, "a volume that is neither a row nor an alias is left out");
            }
        }
    }
    resolve_aliases(std::move(pending), store, report);
    report.write();
}

void reset_range_table()
{
    range_store_t& store = range_store();
    store.rows.clear();
    store.volumes.clear();
    store.reported_faults.clear();
    store.needs_load = true;
}

const rangeinf_t::table_t& rangeinf_t::table()
{
    range_store_t& store = range_store();
    if (store.needs_load) {
        if (const std::optional<file_bytes_t> bytes = read_data_file("btRange")) {
            fill_range_table(*bytes);
        } else {
            store.needs_load = false;
            register_range_reset();
            logstream::instance() << "battle\\btRange: error: the document cannot be read; no range is known"
                                  << log_endl;
        }
    }
    return store.rows;
}

} // namespace orvane::battle::logic
