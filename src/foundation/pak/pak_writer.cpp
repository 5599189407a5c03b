#include "foundation/pak/pak_writer.h"

#include "foundation/files/cfile.h"
#include "foundation/pak/zlib_stream.h"
#include "platform/text/cp932.h"
#include "platform/text/upper_case.h"

#include <stdexcept>

namespace orvane {

struct pak_writer::node {
    std::string name;
    pak_record record;
    std::map<std::u16string, node> children; // by upper-cased name, so the order is stable
};

namespace {

std::u16string key_of(std::string_view name)
{
    return platform::text::to_upper(platform::text::cp932_to_utf16(name));
}

std::string_view next_component(std::string_view& path)
{
    // A backslash byte can be the second byte of a two-byte character.
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (platform::text::is_lead_byte(static_cast<unsigned char>(path[i]))) {
            ++i;
            continue;
        }
        if (path[i] == '\\') {
            auto component = path.substr(0, i);
            path.remove_prefix(i + 1);
            return component;
        }
    }
    auto component = path;
    path = {};
    return component;
}

void check_name(std::string_view name)
{
    if (!is_valid_pak_name(name))
        throw std::invalid_argument("invalid archive entry name \"" + std::string(name) + "\"");
}

} // namespace

pak_writer::pak_writer() : root_(std::make_unique<node>()) {}
pak_writer::~pak_writer() = default;

pak_writer::node& pak_writer::folder_for(std::string_view path, std::string_view& name, std::uint64_t time)
{
    node* folder = root_.get();
    for (;;) {
        name = next_component(path);
        check_name(name);
        if (path.empty())
            return *folder;
        auto [it, added] = folder->children.try_emplace(key_of(name));
        node& child = it->second;
        if (added) {
            child.name = name;
            child.record.attributes = FILE_ATTRIBUTE_DIRECTORY;
            child.record.creation_time = child.record.last_access_time = child.record.last_write_time = time;
        } else if (!child.record.is_folder()) {
            throw std::invalid_argument("\"" + std::string(name) + "\" is a file and a folder");
        }
        folder = &child;
    }
}

void pak_writer::add_folder(std::string_view path, std::uint64_t last_write_time)
{
    std::string full = std::string(path) + "\\x"; // a stand-in last name makes every folder
    std::string_view ignored;
    folder_for(full, ignored, last_write_time);
}

void pak_writer::add_file(std::string_view path, std::span<const std::uint8_t> data, int level,
                          std::uint64_t last_write_time)
{
    if (data.size() > UINT32_MAX)
        throw std::invalid_argument("archive entries hold at most 4 GB");
    std::string_view name;
    node& folder = folder_for(path, name, last_write_time);
    auto [it, added] = folder.children.try_emplace(key_of(name));
    if (!added)
        throw std::invalid_argument("\"" + std::string(path) + "\" is in the archive twice");
    auto packed = deflate_raw(data, level);
    node& file = it->second;
    file.name = name;
    file.record.offset = data_.size();
    file.record.size = data.size();
    file.record.packed_size = packed.size();
    file.record.attributes = FILE_ATTRIBUTE_NORMAL;
    file.record.creation_time = file.record.last_access_time = file.record.last_write_time = last_write_time;
    data_.insert(data_.end(), packed.begin(), packed.end());
}

std::vector<std::uint8_t> pak_writer::finish() const
{
    std::vector<std::uint8_t> directory;
    auto append = [&](const auto& self, const node& folder) -> void {
        for (const auto& [key, child] : folder.children) {
            pak_record record = child.record;
            if (record.is_folder())
                record.size = child.children.size();
            std::size_t at = directory.size();
            directory.resize(at + pak_record_size + child.name.size() + 1);
            encode_pak_record(directory.data() + at, record);
            std::copy(child.name.begin(), child.name.end(), directory.begin() + std::ptrdiff_t(at + pak_record_size));
            if (record.is_folder())
                self(self, child);
        }
    };
    append(append, *root_);
    auto packed_directory = deflate_raw(directory, 9);

    pak_header header;
    pak_descriptor descriptor;
    descriptor.root_count = std::uint32_t(root_->children.size());
    descriptor.directory_size = std::uint32_t(directory.size());
    descriptor.packed_directory_size = std::uint32_t(packed_directory.size());

    std::vector<std::uint8_t> archive(pak_header_size + pak_descriptor_size);
    encode_pak_header(archive.data(), header);
    encode_pak_descriptor(archive.data() + pak_header_size, descriptor);
    archive.reserve(archive.size() + packed_directory.size() + data_.size());
    archive.insert(archive.end(), packed_directory.begin(), packed_directory.end());
    archive.insert(archive.end(), data_.begin(), data_.end());
    return archive;
}

std::vector<std::uint8_t> deflate_raw(std::span<const std::uint8_t> data, int level)
{
    zlib_stream stream;
    if (!stream.begin_deflate(level))
        throw std::invalid_argument("bad compression level");
    std::vector<std::uint8_t> packed(compressBound(uLong(data.size())) + 16);
    stream.set_input(data.data(), std::uint32_t(data.size()));
    stream.set_output(packed.data(), std::uint32_t(packed.size()));
    if (stream.step(Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    packed.resize(packed.size() - stream.output_left());
    return packed;
}

} // namespace orvane
