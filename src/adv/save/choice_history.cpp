#include "adv/save/choice_history.h"

#include "adv/save/byte_fields.h"
#include "adv/save/read_pages.h"
#include "adv/save/scenario_files.h"
#include "data/saves/save_header.h"
#include "foundation/files/data_file.h"

#include <algorithm>

namespace orvane::adv {

namespace {

scenario_file_t load_choice_history()
{
    choice_history_t& history = choice_history();
    history.scripts.clear();
    return load_scenario_file(data::choice_history_file, [&](std::span<const std::uint8_t> bytes) {
        std::optional<std::vector<choice_record_t>> scripts = DecodeChoiceHistory(bytes);
        if (scripts)
            history.scripts = std::move(*scripts);
        return scripts.has_value();
    });
}

// As the read pages: once per session, a damaged file counting as read and empty.
bool ensure_loaded()
{
    choice_history_t& history = choice_history();
    if (!history.loaded)
        LoadChoiceHistory();
    return history.loaded;
}

choice_record_t& record_of(const std::string& name)
{
    std::vector<choice_record_t>& scripts = choice_history().scripts;
    const auto found =
        std::find_if(scripts.begin(), scripts.end(), [&](const choice_record_t& entry) { return entry.script == name; });
    if (found != scripts.end())
        return *found;
    return scripts.emplace_back(choice_record_t{name, {}});
}

} // namespace

choice_history_t& choice_history()
{
    static choice_history_t history;
    return history;
}

bool RecordChoiceTaken(const std::string& script, std::int32_t choice, std::int32_t option)
{
    if (choice < 0 || !ensure_loaded())
        return false;
    choice_record_t& record = record_of(script_file_name(script));
    if (record.slots.size() <= std::size_t(choice))
        record.slots.resize(std::size_t(choice) + 1);
    std::vector<std::int32_t>& taken = record.slots[std::size_t(choice)];
    if (std::find(taken.begin(), taken.end(), option) != taken.end())
        return true;
    taken.push_back(option);
    SaveChoiceHistory();
    return true;
}

std::vector<std::uint8_t> EncodeChoiceHistory(const std::vector<choice_record_t>& scripts)
{
    block_writer out;
    out.number(std::uint32_t(scripts.size()));
    for (const choice_record_t& entry : scripts) {
        out.c_text(entry.script);
        out.number(std::uint32_t(entry.slots.size()));
        for (const std::vector<std::int32_t>& slot : entry.slots) {
            out.number(std::uint32_t(slot.size()));
            for (std::int32_t option : slot)
                out.number(option);
        }
    }
    return std::move(out.bytes);
}

std::optional<std::vector<choice_record_t>> DecodeChoiceHistory(std::span<const std::uint8_t> bytes)
{
    block_reader in(bytes);
    std::uint32_t count = 0;
    // Each script takes at least its NUL and its slot count, each slot its option count.
    if (!in.count(count, 5))
        return std::nullopt;
    std::vector<choice_record_t> scripts(count);
    for (choice_record_t& entry : scripts) {
        std::uint32_t slots = 0;
        if (!in.c_text(entry.script) || !in.count(slots, 4))
            return std::nullopt;
        entry.slots.resize(slots);
        for (std::vector<std::int32_t>& slot : entry.slots) {
            std::uint32_t options = 0;
            if (!in.count(options, 4))
                return std::nullopt;
            slot.resize(options);
            for (std::int32_t& option : slot)
                if (!in.number(option))
                    return std::nullopt;
        }
    }
    if (!in.at_end())
        return std::nullopt;
    return scripts;
}

bool LoadChoiceHistory()
{
    const scenario_file_t result = load_choice_history();
    choice_history().loaded = result != scenario_file_t::unreadable;
    return result == scenario_file_t::read;
}

bool SaveChoiceHistory()
{
    return write_save_file(data::choice_history_file, EncodeChoiceHistory(choice_history().scripts));
}

void ClearChoiceHistory()
{
    choice_history().scripts.clear();
}

} // namespace orvane::adv
