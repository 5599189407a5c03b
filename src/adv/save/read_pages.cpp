#include "adv/save/read_pages.h"

#include "adv/save/byte_fields.h"
#include "adv/save/choice_history.h"
#include "adv/message/message_hooks.h"
#include "adv/save/scenario_files.h"
#include "adv/scenario/scenario_state.h"
#include "data/saves/save_header.h"
#include "foundation/files/data_file.h"
#include "foundation/settings/settings.h"

#include <algorithm>

namespace orvane::adv {

namespace {

read_page_flags_t& flags_of(const std::string& script)
{
    std::vector<read_page_flags_t>& scripts = read_pages().scripts;
    const std::string name = script_file_name(script);
    const auto found = std::find_if(scripts.begin(), scripts.end(),
                                    [&](const read_page_flags_t& entry) { return entry.script == name; });
    if (found != scripts.end())
        return *found;
    return scripts.emplace_back(read_page_flags_t{name, {}});
}

scenario_file_t load_read_pages()
{
    read_pages_t& pages = read_pages();
    pages.scripts.clear();
    return load_scenario_file(data::read_pages_file, [&](std::span<const std::uint8_t> bytes) {
        std::optional<std::vector<read_page_flags_t>> scripts = DecodeReadPages(bytes);
        if (scripts)
            pages.scripts = std::move(*scripts);
        return scripts.has_value();
    });
}

// The file once per session. A damaged file counts as read (and empty), so the next mark writes
// it anew; one that could not be read is tried again next time.
bool ensure_loaded()
{
    read_pages_t& pages = read_pages();
    if (!pages.loaded)
        LoadReadPages();
    return pages.loaded;
}

} // namespace

read_pages_t& read_pages()
{
    static read_pages_t pages;
    return pages;
}

std::string script_file_name(const std::string& path)
{
    const std::size_t folder = path.find_last_of("\\/");
    std::string name = folder == std::string::npos ? path : path.substr(folder + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

bool MarkPageRead(const std::string& script, std::int32_t page)
{
    read_pages_t& pages = read_pages();
    if (page < 0 || !ensure_loaded())
        return false;
    std::vector<std::uint8_t>& flags = flags_of(script).flags;
    const std::size_t byte = std::size_t(page) >> 3;
    if (flags.size() <= byte)
        flags.resize(byte + 1, 0);
    const std::uint8_t bit = std::uint8_t(1u << (page & 7));
    const bool unread = !(flags[byte] & bit);
    flags[byte] |= bit;
    if (unread) {
        pages.changed = true;
        if (!settings.msg_skip_unseen)
            scenario_state().skipToggle = 0;
    }
    pages.lastPage = page;
    pages.unreadPage = unread;
    return unread;
}

std::vector<std::uint8_t> EncodeReadPages(const std::vector<read_page_flags_t>& scripts)
{
    block_writer out;
    out.number(std::uint32_t(scripts.size()));
    for (const read_page_flags_t& entry : scripts) {
        out.c_text(entry.script);
        out.number(std::uint32_t(entry.flags.size()));
        out.raw(entry.flags);
    }
    return std::move(out.bytes);
}

std::optional<std::vector<read_page_flags_t>> DecodeReadPages(std::span<const std::uint8_t> bytes)
{
    block_reader in(bytes);
    std::uint32_t count = 0;
    // Each script takes at least its NUL and its length.
    if (!in.count(count, 5))
        return std::nullopt;
    std::vector<read_page_flags_t> scripts(count);
    for (read_page_flags_t& entry : scripts) {
        std::uint32_t length = 0;
        if (!in.c_text(entry.script) || !in.count(length, 1) || !in.raw(entry.flags, length))
            return std::nullopt;
    }
    if (!in.at_end())
        return std::nullopt;
    return scripts;
}

bool LoadReadPages()
{
    const scenario_file_t result = load_read_pages();
    read_pages().loaded = result != scenario_file_t::unreadable;
    return result == scenario_file_t::read;
}

bool SaveReadPages()
{
    return write_save_file(data::read_pages_file, EncodeReadPages(read_pages().scripts));
}

void ClearReadPages()
{
    read_pages().scripts.clear();
}

void SaveReadPagesWhenChanged()
{
    read_pages_t& pages = read_pages();
    if (pages.changed && SaveReadPages())
        pages.changed = false;
}

void install_read_pages()
{
    message_hooks_t& hooks = message_hooks();
    hooks.page_read_before = [] { return !read_pages().unreadPage; };
    hooks.mark_page_read = [](const std::string& script, int page) { MarkPageRead(script, page); };
    hooks.record_choice_taken = RecordChoiceTaken;
}

} // namespace orvane::adv
