#include "front/title/title_flags.h"

#include "foundation/files/data_file.h"
#include "foundation/log/log.h"
#include "foundation/pak/little_endian.h"
#include "foundation/runtime/random.h"
#include "foundation/text/mb_text.h"

#include <algorithm>
#include <cstring>

namespace orvane::front {
namespace {

constexpr std::size_t flag_file_header_size = 8;
constexpr std::uint32_t written_mode = 2;

// Names compare without regard to case, as the system's narrow comparison does.
bool same_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    std::string x(a), y(b);
    mb_to_lower(x.data(), x.size());
    mb_to_lower(y.data(), y.size());
    return x == y;
}

// The entry's names, "+"-separated, one at a time: `visit` (index, name) answers true to stop.
// False when the walk reached a ninth name.
template <class Visit>
bool walk_names(std::string_view entry, Visit visit)
{
    int index = 0;
    for (std::size_t start = 0; start <= entry.size(); ++index) {
        const std::size_t end = std::min(entry.find('+', start), entry.size());
        if (index == title_names_per_entry)
            return false;
        if (visit(index, entry.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return true;
}

// The entry and bit of the name's first entry; entry −1 when none lists it.
struct found_name_t {
    int entry = -1;
    int bit = 0;
};

found_name_t find_name(std::string_view name, const char* caller)
{
    title_flags_t& flags = title_flags();
    const std::size_t entries = std::min(flags.names.size(), flags.bits.size());
    for (std::size_t i = 0; i < entries; ++i) {
        found_name_t found;
        const bool whole = walk_names(flags.names[i], [&](int index, std::string_view token) {
            if (!same_name(token, name))
                return false;
            found = {int(i), index};
            return true;
        });
        if (!whole)
            log_printf("Title: %s error: item(\"%s\") fname(\"%.*s\")", caller, flags.names[i].c_str(), int(name.size()),
                       name.data());
        if (found.entry >= 0)
            return found;
    }
    return {};
}

} // namespace

title_flags_t& title_flags()
{
    static title_flags_t flags;
    return flags;
}

void append_seen_name(std::string_view name)
{
    std::string& seen = title_flags().seen_names;
    seen.append(name);
    seen.push_back('\0');
}

std::vector<std::string_view> title_entry_names(std::string_view entry)
{
    std::vector<std::string_view> names;
    walk_names(entry, [&](int, std::string_view name) {
        names.push_back(name);
        return false;
    });
    return names;
}

bool SetMeFlag(std::string_view name, bool save)
{
    if (title_flags().names.empty() || name.empty() || name.front() == '*')
        return false;
    const found_name_t found = find_name(name, "SetMeFlag");
    if (found.entry < 0)
        return false;
    std::uint8_t& bits = title_flags().bits[std::size_t(found.entry)];
    const auto bit = std::uint8_t(1u << found.bit);
    if (bits & bit)
        return true;
    bits |= bit;
    append_seen_name(name);
    if (save)
        save_title_flags();
    return true;
}

bool FindFlag(std::string_view name)
{
    if (title_flags().names.empty() || name.empty() || name.front() == '*')
        return false;
    const found_name_t found = find_name(name, "FindFlag");
    return found.entry >= 0 && (title_flags().bits[std::size_t(found.entry)] & (1u << found.bit)) != 0;
}

bool SetFullCompFlag(bool save)
{
    title_flags_t& flags = title_flags();
    if (flags.names.empty())
        return false;
    // Marks made before an error are still written, so the file keeps what the screen shows.
    const auto fail = [&] {
        if (save)
            save_title_flags();
        return false;
    };
    for (std::size_t i = 0; i < flags.names.size(); ++i) {
        if (i >= flags.bits.size()) {
            log_printf("Title: SetFullCompFlag error: %d < %d", int(flags.bits.size()), int(i));
            return fail();
        }
        const bool whole = walk_names(flags.names[i], [&](int index, std::string_view token) {
            const auto bit = std::uint8_t(1u << index);
            if (!token.empty() && token.front() != '*' && !(flags.bits[i] & bit)) {
                flags.bits[i] |= bit;
                append_seen_name(token);
            }
            return false;
        });
        if (!whole) {
            log_printf("Title: SetFullCompFlag error: item(\"%s\") %d", flags.names[i].c_str(), 0);
            return fail();
        }
    }
    if (save)
        save_title_flags();
    return true;
}

bool CheckFullCompFlag()
{
    const title_flags_t& flags = title_flags();
    if (flags.names.empty())
        return false;
    for (std::size_t i = 0; i < flags.names.size(); ++i) {
        if (i >= flags.bits.size()) {
            log_printf("Title: CheckFullCompFlag error: %d < %d", int(flags.bits.size()), int(i));
            return false;
        }
        bool all_seen = true;
        const bool whole = walk_names(flags.names[i], [&](int index, std::string_view token) {
            const bool counts = !token.empty() && token.front() != '*';
            all_seen = all_seen && (!counts || (flags.bits[i] & (1u << index)) != 0);
            return false;
        });
        if (!whole) {
            log_printf("Title: CheckFullCompFlag error: item(\"%s\") %d", flags.names[i].c_str(), 0);
            return false;
        }
        if (!all_seen)
            return false;
    }
    return true;
}

int title_entry_bits(int entry)
{
    const title_flags_t& flags = title_flags();
    return entry >= 0 && std::size_t(entry) < flags.bits.size() ? flags.bits[std::size_t(entry)] : 0;
}

void set_title_entry_bits(int entry, int bits)
{
    title_flags_t& flags = title_flags();
    if (entry < 0 || std::size_t(entry) >= flags.bits.size())
        return;
    flags.bits[std::size_t(entry)] = std::uint8_t(bits);
    save_title_flags();
}

bool scramble_title_words(title_scramble_t& header, std::size_t byte_count, std::uint8_t* bytes, std::uint32_t key)
{
    if (bytes == nullptr)
        return false;
    if (header.mode == 0)
        return true;
    if (header.mode != 1 && header.mode != 2)
        return false;
    std::uint32_t d = header.seed;
    for (std::size_t i = 0; i < byte_count / 4; ++i) {
        if (i % 256 == 0)
            d = key + (header.mode == 1 ? std::uint32_t(!d) : ~d);
        else
            d = key + d;
        store_le<std::uint32_t>(bytes + i * 4, load_le<std::uint32_t>(bytes + i * 4) ^ d);
    }
    header.mode = 0;
    return true;
}

bool save_title_flags()
{
    const title_flags_t& flags = title_flags();
    if (flags.seen_names.empty() || flags.key == 0)
        return false;
    title_scramble_t header{written_mode, static_cast<std::uint32_t>(program_random().next())};
    std::vector<std::uint8_t> file(flag_file_header_size + flags.seen_names.size());
    store_le<std::uint32_t>(file.data(), header.mode);
    store_le<std::uint32_t>(file.data() + 4, header.seed);
    std::memcpy(file.data() + flag_file_header_size, flags.seen_names.data(), flags.seen_names.size());
    scramble_title_words(header, flags.seen_names.size(), file.data() + flag_file_header_size, flags.key);
    return write_save_file(flags.file_number, file);
}

std::vector<std::string> title_text_records(std::span<const std::uint8_t> records)
{
    std::vector<std::string> texts;
    for (std::size_t at = 0; at + title_name_record_size <= records.size(); at += title_name_record_size) {
        const char* record = reinterpret_cast<const char*>(records.data() + at);
        texts.emplace_back(record, strnlen(record, title_name_record_size));
    }
    return texts;
}

void load_title_names(std::span<const std::uint8_t> records) { title_flags().names = title_text_records(records); }

bool load_title_key(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 4)
        return false;
    title_flags().key = load_le<std::uint32_t>(bytes.data());
    return true;
}

bool apply_title_flag_file(std::span<const std::uint8_t> file)
{
    if (file.size() <= flag_file_header_size + 1)
        return true; // a header and at most one plain byte: nothing seen yet
    title_scramble_t header{load_le<std::uint32_t>(file.data()), load_le<std::uint32_t>(file.data() + 4)};
    std::vector<std::uint8_t> names(file.begin() + flag_file_header_size, file.end());
    if (!scramble_title_words(header, names.size(), names.data(), title_flags().key)) {
        log_printf("Title: LoadFlag error.");
        return false;
    }
    const std::string_view all(reinterpret_cast<const char*>(names.data()), names.size());
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\0', start), all.size());
        SetMeFlag(all.substr(start, end - start), false);
        start = end + 1;
    }
    return true;
}

bool load_title_flags(int number)
{
    title_flags_t& flags = title_flags();
    flags.file_number = number;
    flags.seen_names.clear();
    if (flags.names.empty() || flags.key == 0) {
        flags.bits.clear();
        log_printf("Title: LoadFlag error.");
        return false;
    }
    flags.bits.assign(flags.names.size(), 0);
    // A missing file is a fresh start, not worth a log line.
    if (!save_file_exists(number))
        return true;
    const std::optional<file_bytes_t> file = read_save_file(number);
    if (!file || file->size() < flag_file_header_size)
        return true;
    if (!apply_title_flag_file(*file))
        return false;
    save_title_flags();
    return true;
}

title_pages_t& title_pages()
{
    static title_pages_t pages;
    return pages;
}

bool load_title_pages(std::span<const std::uint8_t> words)
{
    title_pages_t& state = title_pages();
    const std::size_t count = words.size() / 4;
    if (count == 0) {
        state.last_pages.clear();
        return false;
    }
    if (state.last_pages.size() < count)
        state.last_pages.resize(count, -1);
    for (std::size_t i = 0; i < count; ++i)
        state.last_pages[i] = load_le<std::int32_t>(words.data() + 4 * i);
    state.mode = -1;
    return true;
}

void set_title_page_max(int last_page)
{
    title_pages_t& state = title_pages();
    if (state.mode < 0)
        return;
    if (std::size_t(state.mode) >= state.last_pages.size())
        state.last_pages.resize(std::size_t(state.mode) + 1, -1);
    state.last_pages[std::size_t(state.mode)] = last_page;
}

int current_title_page()
{
    const title_pages_t& state = title_pages();
    if (state.mode < 0 || std::size_t(state.mode) >= state.pages.size())
        return -1;
    return state.pages[std::size_t(state.mode)];
}

void set_title_page(int page)
{
    title_pages_t& state = title_pages();
    if (state.mode < 0)
        return;
    if (std::size_t(state.mode) >= state.pages.size())
        state.pages.resize(std::size_t(state.mode) + 1, 0);
    state.pages[std::size_t(state.mode)] = page;
}

void step_title_page(int delta)
{
    const title_pages_t& state = title_pages();
    if (state.mode < 0 || std::size_t(state.mode) >= state.last_pages.size())
        return;
    const int last = state.last_pages[std::size_t(state.mode)];
    if (last == -1)
        return;
    const int page = std::size_t(state.mode) < state.pages.size() ? state.pages[std::size_t(state.mode)] : -1;
    int next = page + delta;
    if (next <= 0)
        next = last;
    else if (next > last)
        next = 1;
    set_title_page(next);
}

} // namespace orvane::front
