#include "foundation/files/path_table.h"

#include "foundation/files/file_find.h"
#include "foundation/files/product.h"
#include "foundation/files/write_folder.h"
#include "foundation/log/log.h"
#include "platform/fs/folders.h"
#include "platform/fs/temp_file.h"
#include "platform/sys/critical_section.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace orvane {

const path_row<char> data_path_table[] = {
    {0, path_base::program_folder, "%s", nullptr, -1},
    {1, path_base::program_folder, "game%02d", ".pak", -1},
    {2, path_base::program_folder, "music\\bgm%02da", ".wav", -1},
    {3, path_base::program_folder, "movie\\%s", ".avi", -1},
    {4, path_base::program_folder, "doc\\%s", nullptr, -1},
    {5, path_base::program_folder, "data\\%s", ".dat", -1},
    {6, path_base::program_folder, "sprite\\%s", ".spr", -1},
    {7, path_base::program_folder, "script\\%s", ".scb", -1},
    {8, path_base::program_folder, "script\\%s", ".lua", -1},
    {9, path_base::program_folder, "sound\\%s", ".ogg", 10},
    {10, path_base::program_folder, "sound\\%s", ".wav", -1},
    {11, path_base::program_folder, "voice\\%s", ".ogg", 12},
    {12, path_base::program_folder, "voice\\%s", ".wav", -1},
    {13, path_base::program_folder, "shader\\%s", ".fxo", 14},
    {14, path_base::program_folder, "shader\\%s", ".fx", -1},
    {15, path_base::program_folder, "articulated\\%s", ".sspj", 16},
    {16, path_base::program_folder, "articulated\\%s", ".bpj", -1},
    {17, path_base::program_folder, "model\\%s", ".model3.json", -1},
    {18, path_base::program_folder, "bmp\\%s", ".png", 19},
    {19, path_base::program_folder, "bmp\\%s", ".jpg", -1},
    {20, path_base::program_folder, "bmp\\effect\\%s", ".png", -1},
    {21, path_base::program_folder, "mesh\\%s", ".x", -1},
    {22, path_base::program_folder, "mesh\\map\\%s", ".x", -1},
    {23, path_base::program_folder, "mesh\\map\\%sway", ".x", -1},
    {24, path_base::program_folder, "mesh\\map\\%splane", ".x", -1},
    {25, path_base::program_folder, "mesh\\obj\\%s", ".x", -1},
    {26, path_base::program_folder, "mesh\\enemy\\%s", ".x", -1},
    {27, path_base::program_folder, "mesh\\effect\\%s", ".x", -1},
    {28, path_base::program_folder, "mesh\\bmd\\%s", ".bmd", -1},
    {-1, path_base::program_folder, nullptr, nullptr, -1},
};

const path_row<char16_t> write_path_table[] = {
    {0, path_base::write_folder, u"%s", nullptr, -1},
    {1, path_base::write_folder, u"save\\save%03d", u".dat", -1},
    {2, path_base::import_folder, u"save\\save%03d", u".dat", -1},
    {3, path_base::temp_folder, u"%s\\%s", u".tmp", -1},
    {4, path_base::write_folder, u"edit\\%s", nullptr, -1},
    {-1, path_base::write_folder, nullptr, nullptr, -1},
};

namespace {

// wsprintf's limit on the formatted part.
constexpr std::size_t pattern_limit = 1024;

// Serialises every resolution (the existence test may reach the archives).
CRITICAL_SECTION path_lock;

template <typename Char>
struct rotating_buffers {
    std::array<std::array<Char, path_buffer_size>, 4> buffers{};
    std::size_t next = 0;
};

template <typename Char>
Char* next_buffer()
{
    static thread_local std::unique_ptr<rotating_buffers<Char>> own;
    if (!own)
        own = std::make_unique<rotating_buffers<Char>>();
    Char* buffer = own->buffers[own->next].data();
    own->next = (own->next + 1) % own->buffers.size();
    return buffer;
}

std::u16string with_separator(const std::filesystem::path& folder)
{
    auto text = platform::text::utf8_to_utf16(folder.string());
    if (text.empty() || text.back() != u'/')
        text += u'/';
    return text;
}

std::u16string base_folder(path_base base)
{
    switch (base) {
    case path_base::program_folder:
        return program_folder();
    case path_base::write_folder:
        return with_separator(write_folder());
    case path_base::temp_folder:
        return with_separator(platform::fs::temp_folder());
    case path_base::import_folder:
        return with_separator(platform::fs::documents_folder());
    }
    return {};
}

template <typename Char>
std::basic_string<Char> base_text(path_base base)
{
    if constexpr (std::is_same_v<Char, char>)
        return platform::text::utf16_to_cp932(base_folder(base));
    else
        return base_folder(base);
}

// The extension of the last path component, as PathFindExtension finds it.
template <typename Char>
bool has_extension(std::basic_string_view<Char> path)
{
    for (std::size_t i = path.size(); i-- > 0;) {
        if (path[i] == '.')
            return true;
        if (path[i] == '\\' || path[i] == '/' || path[i] == ' ')
            return false;
    }
    return false;
}

template <typename Char>
const path_row<Char>* find_row(const path_row<Char>* table, int category)
{
    for (; table && table->category >= 0; ++table)
        if (table->category == category)
            return table;
    return nullptr;
}

void warn_missing_category(const char* buffer)
{
    log_printf("Warning: File not found. \"%s\"", buffer ? buffer : "(NULL)");
}

void warn_missing_category(const char16_t* buffer)
{
    warn_missing_category(buffer ? platform::text::utf16_to_cp932(buffer).c_str() : nullptr);
}

bool file_exists(const std::string& path)
{
    return find_first_file_any(std::string_view(path), nullptr, nullptr);
}

bool file_exists(const std::u16string& path)
{
    return find_first_file_any(std::u16string_view(path), nullptr, nullptr);
}

template <typename Char>
const Char* resolve(Char* buffer, const path_row<Char>* table, int category,
                    std::initializer_list<path_arg> args)
{
    std::lock_guard lock(path_lock.mutex);
    static thread_local std::basic_string<Char> path;
    for (int hops = 0;; ++hops) {
        const path_row<Char>* row = find_row(table, category);
        if (!row) {
            warn_missing_category(buffer);
            return nullptr;
        }
        path = base_text<Char>(row->base);
        std::size_t base_length = path.size();
        format_path_pattern(path, row->pattern, {args.begin(), args.size()}, pattern_limit);
        if (row->extension && !has_extension<Char>(std::basic_string_view<Char>(path).substr(base_length)))
            path += row->extension;
        path.resize(std::min(path.size(), path_buffer_size - 1));
        std::copy(path.begin(), path.end(), buffer);
        buffer[path.size()] = 0;
        // A fallback chain that loops back on itself ends where it started.
        if (row->fallback < 0 || hops > 32 || file_exists(path))
            return buffer;
        category = row->fallback;
    }
}

} // namespace

const std::u16string& program_folder()
{
    static const std::u16string folder = with_separator(platform::fs::module_path().parent_path());
    return folder;
}

const char* resolve_resource_path_v(const path_row<char>* table, int category,
                                    std::initializer_list<path_arg> args)
{
    return resolve(next_buffer<char>(), table, category, args);
}

const char16_t* resolve_write_path_v(const path_row<char16_t>* table, int category,
                                     std::initializer_list<path_arg> args)
{
    return resolve(next_buffer<char16_t>(), table, category, args);
}

const char* resolve_resource_path_into_v(char* buffer, const path_row<char>* table, int category,
                                         std::initializer_list<path_arg> args)
{
    return resolve(buffer, table, category, args);
}

const char16_t* resolve_write_path_into_v(char16_t* buffer, const path_row<char16_t>* table,
                                          int category, std::initializer_list<path_arg> args)
{
    return resolve(buffer, table, category, args);
}

std::string resolve_data_name(int category, std::string_view name)
{
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        return std::string(name);
    const char* resolved = resolve_resource_path(data_path_table, category, name);
    return resolved ? resolved : "";
}

const char16_t* temp_file_path(char16_t* buffer, const char* name)
{
    return resolve_write_path_into(buffer, write_path_table, 3, product::product_code, name);
}

} // namespace orvane
