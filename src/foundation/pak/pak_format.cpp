#include "foundation/pak/pak_format.h"

#include "foundation/pak/little_endian.h"
#include "platform/text/cp932.h"

#include <cstring>

namespace orvane {

pak_header decode_pak_header(const std::uint8_t* bytes)
{
    pak_header header;
    std::memcpy(header.magic, bytes, 4);
    header.header_size = load_le<std::uint16_t>(bytes + 4);
    header.version = load_le<std::uint16_t>(bytes + 10);
    return header;
}

void encode_pak_header(std::uint8_t* bytes, const pak_header& header)
{
    std::memset(bytes, 0, pak_header_size);
    std::memcpy(bytes, header.magic, 4);
    store_le(bytes + 4, header.header_size);
    store_le(bytes + 10, header.version);
}

pak_descriptor decode_pak_descriptor(const std::uint8_t* bytes)
{
    return {load_le<std::uint32_t>(bytes), load_le<std::uint32_t>(bytes + 8),
            load_le<std::uint32_t>(bytes + 12), load_le<std::uint32_t>(bytes + 16)};
}

void encode_pak_descriptor(std::uint8_t* bytes, const pak_descriptor& descriptor)
{
    std::memset(bytes, 0, pak_descriptor_size);
    store_le(bytes, descriptor.directory_offset);
    store_le(bytes + 8, descriptor.root_count);
    store_le(bytes + 12, descriptor.directory_size);
    store_le(bytes + 16, descriptor.packed_directory_size);
}

pak_record decode_pak_record(const std::uint8_t* bytes)
{
    pak_record record;
    record.offset = load_le<std::uint64_t>(bytes);
    record.size = load_le<std::uint64_t>(bytes + 8);
    record.packed_size = load_le<std::uint64_t>(bytes + 16);
    record.attributes = load_le<std::uint32_t>(bytes + 24);
    record.creation_time = load_le<std::uint64_t>(bytes + 28);
    record.last_access_time = load_le<std::uint64_t>(bytes + 36);
    record.last_write_time = load_le<std::uint64_t>(bytes + 44);
    return record;
}

void encode_pak_record(std::uint8_t* bytes, const pak_record& record)
{
    store_le(bytes, record.offset);
    store_le(bytes + 8, record.size);
    store_le(bytes + 16, record.packed_size);
    store_le(bytes + 24, record.attributes);
    store_le(bytes + 28, record.creation_time);
    store_le(bytes + 36, record.last_access_time);
    store_le(bytes + 44, record.last_write_time);
}

bool is_pak_magic(const pak_header& header)
{
    return std::memcmp(header.magic, "PAK", 4) == 0;
}

bool is_valid_pak_name(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto byte = static_cast<unsigned char>(name[i]);
        if (platform::text::is_lead_byte(byte)) {
            if (++i == name.size())
                return false;
            auto trail = static_cast<unsigned char>(name[i]);
            if (trail < 0x40 || trail == 0x7F || trail > 0xFC)
                return false;
            continue;
        }
        // Control characters, the bytes code page 932 leaves undefined, and what Windows
        // refuses in a file name.
        if (byte < 0x20 || byte == 0x7F || byte == 0x80 || byte == 0xA0 || byte >= 0xFD ||
            std::strchr("\\/:*?\"<>|", byte))
            return false;
    }
    return true;
}

} // namespace orvane
