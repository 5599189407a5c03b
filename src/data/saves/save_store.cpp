#include "data/saves/save_store.h"

#include "foundation/files/file_read.h"
#include "foundation/log/log.h"
#include "foundation/files/path_table.h"
#include "foundation/files/atomic_write.h"
#include "platform/fs/native_path.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace orvane::data {
namespace {

// A save file above this size is not one of ours: it is refused before it is read.
constexpr std::uint32_t save_file_limit = 256u << 20;

std::atomic<bool> quick_save_flag{false};

std::u16string with_extension(int number, std::u16string_view extension)
{
    std::u16string path = save_file_path(number);
    return path.replace(path.size() - 4, 4, extension);
}

std::filesystem::path on_disk(const std::u16string& path) { return platform::fs::native_path(path); }

bool file_exists(const std::u16string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(on_disk(path), error);
}

// Removes a file; a file that is not there counts as removed.
bool remove_file(const std::u16string& path)
{
    std::error_code error;
    std::filesystem::remove(on_disk(path), error);
    if (error) {
        log_printf("%s: %s: %s", "delete save file", path_as_opened(path).c_str(),
                   error.message().c_str());
        return false;
    }
    return true;
}

bool ensure_save_folder(const std::u16string& path)
{
    std::error_code error;
    std::filesystem::create_directories(on_disk(path).parent_path(), error);
    return !error;
}

std::vector<std::uint8_t> read_bytes(const std::u16string& path, std::uint32_t limit)
{
    std::uint32_t size = 0;
    const file_bytes bytes = read_whole_file(path, &size, limit);
    if (!bytes)
        return {};
    const auto* first = reinterpret_cast<const std::uint8_t*>(bytes.get());
    return {first, first + size};
}

bool write_bytes(const std::u16string& path, const std::vector<std::uint8_t>& bytes)
{
    if (!ensure_save_folder(path) ||
        !write_file_atomic(path, bytes.data(), static_cast<std::uint32_t>(bytes.size()), true)) {
        log_printf("%s: %s", "write save file", path_as_opened(path).c_str());
        return false;
    }
    return true;
}

// The checked content of a file, or empty when it is missing, too large or damaged.
std::vector<std::uint8_t> sound_save_bytes(const std::u16string& path)
{
    if (!file_exists(path))
        return {};
    std::error_code error;
    if (std::filesystem::file_size(on_disk(path), error) > save_file_limit || error)
        return {};
    std::vector<std::uint8_t> bytes = read_bytes(path, 0);
    save_image_t image;
    save_read_error read_error;
    if (!decode_save_image(bytes, image, read_error))
        return {};
    return bytes;
}

// Writes file bytes of a save, keeping the current content (when it is a sound save) as the
// backup first.
bool replace_save_bytes(int number, const std::vector<std::uint8_t>& bytes)
{
    const std::vector<std::uint8_t> previous = sound_save_bytes(save_file_path(number));
    if (!previous.empty() && !write_bytes(save_backup_path(number), previous))
        return false;
    return write_bytes(save_file_path(number), bytes);
}

slot_header_t header_of(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < slot_header_size)
        return {};
    return decode_slot_header(std::span<const std::uint8_t, slot_header_size>(bytes.data(), slot_header_size));
}

// Reads a slot's header from its file (only the header) into the table.
void reload_header(int slot)
{
    slot_header_t& entry = slot_header_table()[static_cast<std::size_t>(slot)];
    entry = slot_header_t{};
    const std::u16string path = save_file_path(slot);
    if (!file_exists(path))
        return;
    const slot_header_t header = header_of(read_bytes(path, slot_header_size));
    if (header.tag == slot_header_tag && header.version == save_format_version && header.used == 1)
        entry = header;
}

bool is_player_slot(int slot) { return slot >= 0 && slot < player_slot_count; }

// Moves or copies a slot's thumbnail file; with no source thumbnail the target loses its own.
bool copy_thumbnail(int target, int source)
{
    const std::u16string from = save_thumbnail_path(source);
    const std::u16string to = save_thumbnail_path(target);
    if (!file_exists(from))
        return remove_file(to);
    std::error_code error;
    std::filesystem::permissions(on_disk(to), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, error);
    return write_bytes(to, read_bytes(from, 0));
}

void restore_from_backup(int number)
{
    const std::u16string path = save_file_path(number);
    const bool missing = !file_exists(path);
    if (!missing && !sound_save_bytes(path).empty())
        return;
    const std::vector<std::uint8_t> backup = sound_save_bytes(save_backup_path(number));
    if (backup.empty()) {
        if (!missing)
            log_printf("%s: %s", path_as_opened(path).c_str(), "damaged save file, no backup to restore");
        return;
    }
    if (write_bytes(path, backup))
        log_printf("%s: %s", path_as_opened(path).c_str(), "restored from its backup");
}

} // namespace

std::u16string save_file_path(int number) { return resolve_write_path(write_path_table, 1, number); }
std::string path_as_opened(const std::u16string& path) { return on_disk(path).string(); }
std::u16string save_backup_path(int number) { return with_extension(number, u".bak"); }
std::u16string save_thumbnail_path(int number) { return with_extension(number, u".bmp"); }

bool write_save_file(int number, const save_image_t& image)
{
    const std::vector<std::uint8_t> bytes = encode_save_image(image);
    if (!replace_save_bytes(number, bytes))
        return false;
    if (number >= 0 && number < save_slot_count)
        slot_header_table()[static_cast<std::size_t>(number)] = header_of(bytes);
    if (number == quick_save_slot)
        refresh_quick_save_state();
    return true;
}

bool read_save_file(int number, save_image_t& out, save_read_t& status)
{
    status = {};
    out = save_image_t{};
    const std::u16string path = save_file_path(number);
    if (!file_exists(path)) {
        status.missing = true;
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(on_disk(path), error);
    if (error || size > save_file_limit) {
        status.error = save_read_error::wrong_header;
    } else if (decode_save_image(read_bytes(path, 0), out, status.error)) {
        return true;
    }
    log_printf("%s: %s", path_as_opened(path).c_str(), save_read_error_text(status.error));
    return false;
}

bool copy_slot(int target, int source)
{
    if (!is_player_slot(target) || source < 0 || source >= first_auto_save_slot + auto_save_slot_count)
        return false;
    if (target == source)
        return true;
    const std::vector<std::uint8_t> bytes = sound_save_bytes(save_file_path(source));
    if (bytes.empty() || !replace_save_bytes(target, bytes))
        return false;
    slot_header_table()[static_cast<std::size_t>(target)] = header_of(bytes);
    const bool thumbnail_copied = copy_thumbnail(target, source);
    refresh_quick_save_state();
    return thumbnail_copied;
}

bool swap_slots(int a, int b)
{
    if (!is_player_slot(a) || !is_player_slot(b) || a == b)
        return false;
    const std::vector<std::uint8_t> bytes_a = sound_save_bytes(save_file_path(a));
    const std::vector<std::uint8_t> bytes_b = sound_save_bytes(save_file_path(b));
    if (bytes_a.empty() && bytes_b.empty())
        return false;
    auto put = [](int slot, const std::vector<std::uint8_t>& bytes) {
        return bytes.empty() ? delete_slot(slot) : replace_save_bytes(slot, bytes);
    };
    if (!put(a, bytes_b))
        return false;
    if (!put(b, bytes_a)) {
        // Slot b could not take a's save: a gets it back, so a failed exchange loses nothing.
        put(a, bytes_a);
        reload_header(a);
        refresh_quick_save_state();
        return false;
    }
    // the thumbnails trade places through a third name
    const std::u16string thumb_a = save_thumbnail_path(a), thumb_b = save_thumbnail_path(b);
    const std::u16string parked = with_extension(a, u".bmp.swap");
    std::error_code error;
    if (file_exists(thumb_a))
        std::filesystem::rename(on_disk(thumb_a), on_disk(parked), error);
    if (file_exists(thumb_b))
        std::filesystem::rename(on_disk(thumb_b), on_disk(thumb_a), error);
    if (file_exists(parked))
        std::filesystem::rename(on_disk(parked), on_disk(thumb_b), error);
    reload_header(a);
    reload_header(b);
    refresh_quick_save_state();
    return true;
}

bool delete_slot(int slot)
{
    if (!is_player_slot(slot))
        return false;
    // the backup goes first, so that an interrupted deletion never brings the save back
    const bool deleted = remove_file(save_backup_path(slot)) && remove_file(save_file_path(slot)) &&
                         remove_file(save_thumbnail_path(slot));
    reload_header(slot);
    refresh_quick_save_state();
    return deleted;
}

void prepare_save_files()
{
    const std::u16string first_save = save_file_path(0);
    remove_stray_temp_files(std::u16string_view(first_save).substr(0, first_save.rfind(u'\\')));
    for (int number = 0; number < save_slot_count; ++number)
        restore_from_backup(number);
    restore_from_backup(global_save_file);
    list_save_files(nullptr);
}

void list_save_files(const slot_menu_writer& writer)
{
    for (int slot = 0; slot < save_slot_count; ++slot) {
        reload_header(slot);
        if (writer) {
            const std::string text = slot_menu_text(slot, slot_header_table()[static_cast<std::size_t>(slot)]);
            writer(first_save_command + slot, text);
            writer(first_load_command + slot, text);
        }
    }
    refresh_quick_save_state();
}

void refresh_quick_save_state()
{
    slot_header_t header;
    quick_save_flag = file_exists(save_file_path(quick_save_slot)) && read_header(quick_save_slot, header);
}

bool quick_save_exists() { return quick_save_flag; }

std::string slot_menu_text(int slot, const slot_header_t& header)
{
    char text[160];
    if (!header.used) {
        std::snprintf(text, sizeof text, "%03d ----/--/-- --:--", slot + 1);
        return text;
    }
    const std::tm local = local_time_of_filetime(header.time_stamp);
    std::snprintf(text, sizeof text, "%03d %04d/%02d/%02d %02d:%02d %s", slot + 1, local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, header.title.c_str());
    return text;
}

} // namespace orvane::data
