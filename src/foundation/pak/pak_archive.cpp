#include "foundation/pak/pak_archive.h"

#include "foundation/files/cfile.h"
#include "foundation/files/disk_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "foundation/pak/pak_stored_read.h"
#include "foundation/pak/pak_tree.h"
#include "foundation/pak/zlib_stream.h"
#include "platform/sys/critical_section.h"
#include "platform/text/cp932.h"
#include "platform/text/upper_case.h"

#include <algorithm>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace orvane {

namespace {

constexpr std::uint32_t read_chunk_size = 65536;

struct pak_archive {
    std::u16string path;
    pak_header header;
    pak_descriptor descriptor;
    _CFile file;
    std::uint64_t data_start = 0;
    std::thread indexer;
};

// The process's archives. Lock order where both are held: index lock, then archive-list lock.
struct pak_index {
    // Guards the tree: indexing threads write it, lookups read it.
    CRITICAL_SECTION index_lock;
    pak_tree tree;
    // Guards the archive list, the events and every entry read (the shared buffer, the
    // inflater).
    CRITICAL_SECTION archive_list_lock;
    std::vector<std::unique_ptr<pak_archive>> archives;
    std::vector<pak_event> events;
    std::vector<std::uint8_t> read_buffer = std::vector<std::uint8_t>(read_chunk_size);
    zlib_stream inflater;

    ~pak_index() { unmount(); }

    void unmount()
    {
        std::vector<std::thread> indexers;
        {
            std::lock_guard list_lock(archive_list_lock.mutex);
            for (auto& archive : archives)
                if (archive->indexer.joinable())
                    indexers.push_back(std::move(archive->indexer));
        }
        for (auto& indexer : indexers)
            indexer.join();
        std::lock_guard tree_lock(index_lock.mutex);
        std::lock_guard list_lock(archive_list_lock.mutex);
        tree.clear();
        while (!archives.empty())
            archives.pop_back();
        events.clear();
    }
};

pak_index& index()
{
    static pak_index instance;
    return instance;
}

void log_refusal(std::u16string_view path, const char* reason)
{
    log_printf("%s: error: %s", platform::text::utf16_to_cp932(path).c_str(), reason);
}

std::uint64_t file_size(const _CFile& file)
{
    struct stat info{};
    return ::fstat(file.handle, &info) == 0 ? std::uint64_t(info.st_size) : 0;
}

void read_exactly(_CFile& file, std::int64_t offset, std::uint8_t* bytes, std::uint32_t size)
{
    std::uint32_t read = 0;
    if (!file.Seek(offset) || !file.Read(bytes, size, &read) || read != size)
        throw pak_format_error("cannot be read");
}

std::vector<std::uint8_t> read_directory(pak_archive& archive, std::uint64_t size)
{
    const pak_descriptor& descriptor = archive.descriptor;
    std::uint64_t start = std::uint64_t(archive.header.header_size) + descriptor.directory_offset;
    archive.data_start = start + descriptor.packed_directory_size;
    if (start > size || descriptor.packed_directory_size > size - start)
        throw pak_format_error("directory lies outside the file");
    if (!is_plausible_inflated_size(descriptor.directory_size, descriptor.packed_directory_size))
        throw pak_format_error("directory size does not fit its packed size");

    std::vector<std::uint8_t> packed(descriptor.packed_directory_size);
    read_exactly(archive.file, std::int64_t(start), packed.data(), std::uint32_t(packed.size()));
    std::vector<std::uint8_t> directory(descriptor.directory_size);
    if (packed.empty() && directory.empty())
        return directory;
    zlib_stream stream;
    stream.begin_inflate();
    stream.set_input(packed.data(), std::uint32_t(packed.size()));
    // zlib refuses a null output even for no bytes, and an archive with no entries still
    // deflates its empty directory.
    std::uint8_t no_output = 0;
    stream.set_output(directory.empty() ? &no_output : directory.data(), std::uint32_t(directory.size()));
    if (stream.step(Z_FINISH) != Z_STREAM_END || stream.output_left() != 0)
        throw pak_format_error("directory does not inflate to its size");
    return directory;
}

// Opens and checks the archive file and reads its directory; throws pak_format_error.
std::vector<pak_directory_entry> load(pak_archive& archive)
{
    if (!archive.file.Open(archive.path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                           FILE_FLAG_RANDOM_ACCESS | FILE_ATTRIBUTE_NORMAL))
        throw pak_format_error("cannot be opened");
    std::uint64_t size = file_size(archive.file);
    // An empty file is an archive with no entries.
    if (size == 0)
        return {};
    if (size < pak_header_size)
        throw pak_format_error("header cut off");
    std::uint8_t header[pak_header_size];
    read_exactly(archive.file, 0, header, sizeof header);
    archive.header = decode_pak_header(header);
    if (!is_pak_magic(archive.header))
        throw pak_format_error("not an archive");
    if (archive.header.version != pak_version)
        throw pak_format_error("unsupported archive version");

    if (std::uint64_t(archive.header.header_size) + pak_descriptor_size > size)
        throw pak_format_error("descriptor lies outside the file");
    std::uint8_t descriptor[pak_descriptor_size];
    read_exactly(archive.file, archive.header.header_size, descriptor, sizeof descriptor);
    archive.descriptor = decode_pak_descriptor(descriptor);

    auto directory = read_directory(archive, size);
    return parse_pak_directory(directory, archive.descriptor.root_count, size - archive.data_start);
}

void index_archive(std::vector<pak_directory_entry> entries, std::uint16_t archive, pak_event event)
{
    {
        std::lock_guard lock(index().index_lock.mutex);
        index().tree.index(entries, archive);
    }
    if (event)
        event->set();
}

// Finds a node by any path the program uses: below the program folder or relative. Copies
// the node's stored name into `name` when one is given.
bool find_node(std::u16string_view path, pak_match& match, std::u16string* name = nullptr)
{
    static const std::u16string folder = platform::text::to_upper(program_folder());
    // Kept between lookups, so a lookup allocates nothing once it has seen a path as long.
    thread_local std::u16string upper;
    upper.assign(path);
    for (auto& c : upper)
        c = platform::text::to_upper(c);
    std::u16string_view relative = upper;
    if (relative.starts_with(folder))
        relative.remove_prefix(folder.size());
    std::lock_guard lock(index().index_lock.mutex);
    if (!index().tree.find(relative, match))
        return false;
    if (name)
        *name = *match.name;
    return true;
}

// Inflates exactly `wanted` bytes of the entry into `buffer`; when they are the whole entry,
// its stream must end right there. Called under the archive-list lock.
bool inflate_entry(pak_archive& archive, const pak_record& record, std::uint8_t* buffer, std::uint32_t wanted)
{
    // Other writers store an empty file as no stream at all.
    if (record.size == 0 && record.packed_size == 0)
        return true;
    const std::uint64_t start = archive.data_start + record.offset;
    bool whole = wanted == std::uint32_t(record.size);
    // Only stored blocks make a stream longer than its data.
    if (record.packed_size > record.size) {
        auto verdict = read_stored_entry(archive.file.handle, start, record.packed_size, buffer, wanted, whole);
        if (verdict != stored_read::not_stored)
            return verdict == stored_read::done;
    }
    pak_index& paks = index();
    zlib_stream& stream = paks.inflater;
    if (!stream.begin_inflate())
        return false;
    stream.set_output(buffer, wanted);
    auto packed_left = std::uint32_t(record.packed_size);
    std::uint64_t next_chunk = start;
    std::uint8_t beyond_size = 0;
    bool checking_end = false;
    for (;;) {
        if (stream.input_left() == 0) {
            if (packed_left == 0)
                return false; // the stream is cut off
            std::uint32_t chunk = std::min(packed_left, read_chunk_size);
            if (!read_file_at(archive.file.handle, paks.read_buffer.data(), chunk, next_chunk))
                return false;
            stream.set_input(paks.read_buffer.data(), chunk);
            packed_left -= chunk;
            next_chunk += chunk;
        }
        if (stream.output_left() == 0) {
            if (checking_end)
                return false; // the stream holds more than the entry's size
            if (!whole)
                return true;
            stream.set_output(&beyond_size, 1);
            checking_end = true;
        }
        // With the whole stream in hand, inflating to the end in one call skips zlib's copy of
        // its window; when the room or the input runs out first it goes on as it would have.
        const int result = stream.step(packed_left == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_END)
            return checking_end ? stream.output_left() == 1 : stream.output_left() == 0;
        const bool ran_out = result == Z_BUF_ERROR && (stream.input_left() == 0 || stream.output_left() == 0);
        if (result != Z_OK && !ran_out)
            return false;
    }
}

} // namespace

bool open_pak_archive(std::u16string_view path, const pak_event& event)
{
    pak_index& paks = index();
    auto archive = std::make_unique<pak_archive>();
    archive->path = path;
    std::vector<pak_directory_entry> entries;
    try {
        entries = load(*archive);
    } catch (const pak_format_error& error) {
        log_refusal(path, error.what());
        if (event)
            event->set();
        return false;
    }

    std::lock_guard lock(paks.archive_list_lock.mutex);
    if (paks.archives.size() > UINT16_MAX) {
        log_refusal(path, "too many archives");
        if (event)
            event->set();
        return false;
    }
    auto number = std::uint16_t(paks.archives.size());
    pak_archive& registered = *paks.archives.emplace_back(std::move(archive));
    registered.indexer = std::thread(index_archive, std::move(entries), number, event);
    if (!event)
        registered.indexer.join();
    return true;
}

bool mount_pak_archives(std::u16string_view pattern)
{
    bool opened = false;
    for (const auto& found : find_on_disk(pattern)) {
        auto event = std::make_shared<platform::sys::event_t>(true, false);
        {
            std::lock_guard lock(index().archive_list_lock.mutex);
            index().events.push_back(event);
        }
        opened = open_pak_archive(platform::text::utf8_to_utf16(found.path.string()), event);
        if (!opened)
            break;
    }
    return opened;
}

bool pak_find_first(pak_find_record& record, std::u16string_view path)
{
    pak_match match;
    if (!find_node(path, match, &record.name))
        return false;
    record.size = match.record.size;
    record.attributes = match.record.attributes;
    record.creation_time = match.record.creation_time;
    record.last_access_time = match.record.last_access_time;
    record.last_write_time = match.record.last_write_time;
    return true;
}

bool read_pak_entry(std::u16string_view path, void* buffer, std::uint32_t capacity, std::uint32_t* out_size)
{
    pak_match match;
    if (!find_node(path, match) || match.record.is_folder())
        return false;
    auto size = std::uint32_t(match.record.size);
    std::uint32_t wanted = buffer ? std::min(capacity, size) : size;
    if (out_size)
        *out_size = wanted;
    if (!buffer)
        return true;
    pak_index& paks = index();
    std::lock_guard lock(paks.archive_list_lock.mutex);
    pak_archive& archive = *paks.archives.at(match.archive);
    if (inflate_entry(archive, match.record, static_cast<std::uint8_t*>(buffer), wanted))
        return true;
    log_printf("%s: error: entry \"%s\" does not inflate to its size",
               platform::text::utf16_to_cp932(archive.path).c_str(),
               platform::text::utf16_to_cp932(path).c_str());
    return false;
}

std::vector<pak_event> pak_archive_events()
{
    std::lock_guard lock(index().archive_list_lock.mutex);
    return index().events;
}

void unmount_pak_archives()
{
    index().unmount();
}

} // namespace orvane
