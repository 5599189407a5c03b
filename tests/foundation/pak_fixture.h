#pragma once
// Archives made for tests: written by the data tool's writer, or put together from parts
// so that single fields can be damaged.
#include "foundation/log/log.h"
#include "foundation/pak/pak_archive.h"
#include "foundation/pak/pak_writer.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvane::test {

inline std::span<const std::uint8_t> bytes_of(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::u16string wide(const std::filesystem::path& path)
{
    return platform::text::utf8_to_utf16(path.string());
}

inline std::vector<std::uint8_t> record_bytes(const pak_record& record, std::string_view name)
{
    std::vector<std::uint8_t> bytes(pak_record_size);
    encode_pak_record(bytes.data(), record);
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}

// An archive from a raw (inflated) directory and data area.
inline std::vector<std::uint8_t> assemble_pak(const std::vector<std::uint8_t>& directory, std::uint32_t root_count,
                                              const std::vector<std::uint8_t>& data)
{
    auto packed = deflate_raw(directory, 6);
    std::vector<std::uint8_t> archive(pak_header_size + pak_descriptor_size);
    encode_pak_header(archive.data(), pak_header());
    pak_descriptor descriptor;
    descriptor.root_count = root_count;
    descriptor.directory_size = std::uint32_t(directory.size());
    descriptor.packed_directory_size = std::uint32_t(packed.size());
    encode_pak_descriptor(archive.data() + pak_header_size, descriptor);
    archive.insert(archive.end(), packed.begin(), packed.end());
    archive.insert(archive.end(), data.begin(), data.end());
    return archive;
}

// Every test starts with nothing mounted and an empty log, and ends by unmounting.
class PakTest : public testing::Test {
protected:
    temp_folder folder;

    void SetUp() override
    {
        unmount_pak_archives();
        log_enabled = 1;
        log_start();
    }
    void TearDown() override { unmount_pak_archives(); }

    std::filesystem::path write_pak(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        auto path = folder / name;
        write_file_bytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return path;
    }

    bool mount_now(const std::filesystem::path& path) { return open_pak_archive(wide(path), nullptr); }

    std::string log_text() const { return read_file_bytes(log_file_path()); }
};

} // namespace orvane::test
