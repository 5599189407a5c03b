// Reading "btPuppet": categories of one-character keys, puppets by name, their point names,
// shadow points and motions. Wrong kinds are skipped member by member, without a message.
#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"
#include "scene/puppet/store.h"

namespace orvane::puppet {

namespace {

struct category_key_t {
    std::int32_t category;
    std::int32_t label_scheme;
    std::int32_t unique_model;
};

category_key_t category_of(char key)
{
    switch (key) {
    case 'a': return {'A', 1, 0};
    case 'm': return {'M', 0, 1};
    case 's': return {'S', 1, 0};
    default: return {std::int32_t(static_cast<unsigned char>(key)), 0, 0};
    }
}

bool is_number_kind(const ovd::value_t& value)
{
    const int kind = value.view().kind();
    return value.is_scalar() && (kind == ovd::kind_int || kind == ovd::kind_uint || kind == ovd::kind_real);
}

bool is_text_kind(const ovd::value_t& value)
{
    return value.is_scalar() && value.view().is_text();
}

string_t text_of(const ovd::value_t& value)
{
    const ovd::read_t<std::string> text = value.view().as_text();
    return text.ok ? string_t(std::string_view(text.value)) : string_t();
}

void add_point_names(entry_t& entry, const ovd::value_t& value)
{
    if (is_text_kind(value)) {
        if (string_t name = text_of(value); !name.view().empty())
            entry.point_names.push_back(std::move(name));
        return;
    }
    for (std::size_t index = 0; value.is_array() && index < value.size(); ++index)
        if (string_t name = text_of(value[index]); !name.view().empty())
            entry.point_names.push_back(std::move(name));
}

void add_shadow_points(entry_t& entry, const ovd::value_t& value)
{
    if (is_number_kind(value)) {
        if (const std::int32_t point = value.view().int_or(-1); point != -1)
            entry.shadow_points.push_back(point);
        return;
    }
    for (std::size_t index = 0; value.is_array() && index < value.size(); ++index)
        if (const std::int32_t point = value[index].view().int_or(-1); point != -1)
            entry.shadow_points.push_back(point);
}

// One element of "A": [flags, duration?, count?, start?, name?], the items present as the
// flag bits 0-3 say. Nothing when the first item is not an integer.
bool read_part(const ovd::value_t& element, anime_part_t& part)
{
    if (!element.is_array() || element.size() == 0)
        return false;
    const ovd::read_t<std::int32_t> flags = element[0].view().as_int();
    if (!flags.ok)
        return false;
    part.flags = std::uint32_t(flags.value) & ~anime_inf_t::end_marker;
    std::size_t item = 1;
    if (part.flags & anime_part_t::has_duration)
        part.duration = element[item++].view().as_double(0.0);
    if (part.flags & anime_part_t::has_count)
        part.count = element[item++].view().int_or(0);
    if (part.flags & anime_part_t::has_start)
        part.start = element[item++].view().as_double(0.0);
    if (part.flags & anime_part_t::has_name)
        part.name = text_of(element[item]);
    return true;
}

void read_parts(entry_t& entry, const string_t& motion, const ovd::value_t& value)
{
    if (!value.is_array())
        return;
    auto parts = std::make_shared<std::vector<anime_part_t>>();
    for (std::size_t index = 0; index < value.size(); ++index) {
        anime_part_t part;
        if (read_part(value[index], part))
            parts->push_back(std::move(part));
    }
    if (parts->empty())
        return;
    anime_inf_t& record = motion_record(entry, motion);
    if (!record.source)
        record.source = std::make_unique<anime_src_t>();
    record.source->parts = std::move(parts);
}

anime_src_t& source_of(entry_t& entry, const string_t& motion)
{
    anime_inf_t& record = motion_record(entry, motion);
    if (!record.source)
        record.source = std::make_unique<anime_src_t>();
    return *record.source;
}

void read_member(entry_t& entry, const string_t& motion, char which, const ovd::value_t& value)
{
    switch (which) {
    case 'A': read_parts(entry, motion, value); return;
    case 'E': parse_events(entry, motion, value); return;
    case 'L':
    case 'H':
    case 'D':
        if (is_number_kind(value)) {
            anime_src_t& source = source_of(entry, motion);
            const double time = value.view().as_double(0.0);
            if (which == 'L') {
                source.lead = time;
            } else {
                (which == 'H' ? source.hit : source.end) = time;
                source.timed = true;
            }
        }
        return;
    case 'P':
        if (is_number_kind(value))
            motion_record(entry, motion).pull = value.view().as_float(std::numeric_limits<float>::quiet_NaN());
        return;
    case 'V':
        if (is_text_kind(value))
            motion_record(entry, motion).after_pose = text_of(value);
        return;
    default: return;
    }
}

// A positive lead delays the hit and the end; a negative one only counts as its magnitude.
void apply_lead(entry_t& entry, const string_t& motion)
{
    auto found = entry.motions.find(motion);
    if (found == entry.motions.end() || !found->second || !found->second->source)
        return;
    anime_src_t& source = *found->second->source;
    if (source.lead > 0) {
        source.hit += source.lead;
        source.end += source.lead;
    } else if (source.lead < 0) {
        source.lead = -source.lead;
    }
}

void read_puppet(const category_key_t& category, entry_t& entry, const ovd::object_t& puppet)
{
    for (const ovd::member_t& member : puppet.members()) {
        if (member.key.size() == 2 && member.key[0] == '.') {
            if (member.key[1] == 'l')
                add_point_names(entry, member.value);
            else if (member.key[1] == 's')
                add_shadow_points(entry, member.value);
            continue;
        }
        const string_t motion(member.key);
        entry.label_scheme = category.label_scheme;
        entry.unique_model = category.unique_model;
        const ovd::object_t* members = member.value.members();
        if (!members) {
            read_parts(entry, motion, member.value);
            continue;
        }
        for (const ovd::member_t& field : members->members())
            if (field.key.size() == 2)
                read_member(entry, motion, field.key[1], field.value);
        apply_lead(entry, motion);
    }
}

} // namespace

void load_puppet_data(store_t& into, const ovd::value_t& root)
{
    const ovd::object_t* categories = root.members();
    if (!categories)
        return;
    for (const ovd::member_t& member : categories->members()) {
        const ovd::object_t* puppets = member.value.members();
        if (member.key.size() != 1 || !puppets)
            continue;
        const category_key_t category = category_of(member.key[0]);
        for (const ovd::member_t& puppet : puppets->members())
            if (const ovd::object_t* fields = puppet.value.members())
                read_puppet(category, into.entry(category.category, string_t(puppet.key)), *fields);
    }
}

} // namespace orvane::puppet
