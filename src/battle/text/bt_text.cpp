#include "battle/text/bt_text.h"

#include "data/record/game_record.h"
#include "foundation/files/data_file.h"
#include "foundation/log/logstream.h"
#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/runtime/numeric.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace orvane::battle {

namespace {

void warn_bt_text(int line, std::string_view message, std::string_view detail = {})
{
    logstream::instance() << "battle\\btText(" << line << "): warning: " << message << detail << log_endl;
}

// Equal texts of one load share one string block.
class bt_text_pool_t {
public:
    string_t intern(std::string_view text)
    {
        if (text.empty())
            return {};
        return *texts_.insert(string_t(text)).first;
    }

private:
    std::unordered_set<string_t> texts_;
};

bool bt_text_is_text(const ovd::value_t& value)
{
    const int kind = value.view().kind();
    return value.is_scalar() && (kind == ovd::kind_string || kind == ovd::kind_key);
}

// A value as text: a text unchanged, numbers in decimal, a null as "null"; a container (or a
// value that does not read) as the empty text.
std::string bt_text_rendering(const ovd::value_t& value)
{
    return value.is_scalar() ? ovd::value_to_text(value.view()).value : std::string();
}

void store_bt_text_array(bt_text_group_t& group, std::int32_t id, ovd::elements_t elements,
                       bt_text_pool_t& pool)
{
    group.texts[id] = pool.intern(bt_text_rendering(elements.front()));
    if (elements.size() < 2)
        return;
    std::vector<string_t>& list = group.lists[id];
    list.reserve(list.size() + elements.size());
    for (const ovd::value_t& element : elements) {
        const bool null = element.is_scalar() && element.view().kind() == ovd::kind_null;
        list.push_back(null ? string_t() : pool.intern(bt_text_rendering(element)));
    }
}

void store_bt_text_group(std::int32_t number, const ovd::object_t& entries, bt_text_pool_t& pool)
{
    bt_text_group_t* group = nullptr;
    for (const ovd::member_t& entry : entries.members()) {
        const std::int32_t id = key_to_int(entry.key);
        const bool text = bt_text_is_text(entry.value);
        if (entry.value.is_array() && entry.value.size() == 0)
            continue;
        if (!text && !entry.value.is_array()) {
            warn_bt_text(114, "btText unknown value type. ", entry.key);
            continue;
        }
        if (!group)
            group = &bt_text_table().groups[number];
        if (text)
            group->texts[id] = pool.intern(entry.value.view().text_view().value);
        else
            store_bt_text_array(*group, id, *entry.value.elements(), pool);
    }
}

void register_bt_text_reset()
{
    static const bool registered = [] {
        data::add_game_data_reset_step(reset_bt_text);
        return true;
    }();
    (void)registered;
}

const string_t& empty_bt_text()
{
    static const string_t empty;
    return empty;
}

const bt_text_group_t* find_bt_text_group(std::int32_t group)
{
    load_bt_text();
    const auto& groups = bt_text_table().groups;
    const auto found = groups.find(group);
    return found == groups.end() ? nullptr : &found->second;
}

} // namespace

bt_text_table_t& bt_text_table()
{
    static bt_text_table_t table;
    return table;
}

CRITICAL_SECTION& bt_text_lock()
{
    static CRITICAL_SECTION lock;
    return lock;
}

void load_bt_text()
{
    critical_section_guard_t guard(&bt_text_lock());
    bt_text_table_t& table = bt_text_table();
    if (!table.needs_load)
        return;
    table.needs_load = false;
    register_bt_text_reset();
    const std::optional<file_bytes_t> bytes = read_data_file("btText");
    if (!bytes) {
        warn_bt_text(125, "btText load error.");
        return;
    }
    fill_bt_text(*bytes);
}

void fill_bt_text(std::span<const std::uint8_t> document)
{
    critical_section_guard_t guard(&bt_text_lock());
    const ovd::value_t root = ovd::decode(document.data(), document.data() + document.size(), false);
    if (!root.is_object()) {
        warn_bt_text(122, "btText unknown root type.");
        return;
    }
    bt_text_pool_t pool;
    for (const ovd::member_t& group : root.members()->members()) {
        if (!group.value.is_object()) {
            warn_bt_text(118, "btText unknown group type.");
            continue;
        }
        store_bt_text_group(key_to_int(group.key), *group.value.members(), pool);
    }
}

void reset_bt_text()
{
    critical_section_guard_t guard(&bt_text_lock());
    bt_text_table().groups.clear();
    bt_text_table().needs_load = true;
}

const string_t& get_bt_text(std::int32_t group, std::int32_t id)
{
    const bt_text_group_t* found_group = find_bt_text_group(group);
    if (!found_group)
        return empty_bt_text();
    const auto found = found_group->texts.find(id);
    return found == found_group->texts.end() ? empty_bt_text() : found->second;
}

const string_t& get_bt_text_at(std::int32_t group, std::int32_t id, std::uint32_t index)
{
    if (index == 0)
        return get_bt_text(group, id);
    const bt_text_group_t* found_group = find_bt_text_group(group);
    if (!found_group)
        return empty_bt_text();
    const auto found = found_group->lists.find(id);
    if (found == found_group->lists.end() || index >= found->second.size())
        return empty_bt_text();
    return found->second[index];
}

std::size_t bt_text_variant_count(std::int32_t id)
{
    const bt_text_group_t* group = find_bt_text_group(bt_text_message_group);
    if (!group)
        return 0;
    if (const auto list = group->lists.find(id); list != group->lists.end())
        return list->second.size();
    return group->texts.count(id);
}

} // namespace orvane::battle
