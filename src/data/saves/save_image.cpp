#include "data/saves/save_image.h"

#include "foundation/pak/little_endian.h"

#include <zlib.h>

#include <algorithm>

namespace orvane::data {
namespace {

constexpr std::size_t section_head_size = 8;

std::uint32_t body_crc(std::span<const std::uint8_t> body)
{
    uLong crc = crc32(0, nullptr, 0);
    // zlib takes at most a uInt per call
    for (std::size_t at = 0; at < body.size();) {
        const auto part = static_cast<uInt>(std::min<std::size_t>(body.size() - at, 1u << 30));
        crc = crc32(crc, body.data() + at, part);
        at += part;
    }
    return static_cast<std::uint32_t>(crc);
}

bool decode_sections(std::span<const std::uint8_t> body, std::vector<save_section_t>& sections)
{
    while (!body.empty()) {
        if (body.size() < section_head_size)
            return false;
        save_section_t section;
        std::copy_n(body.begin(), 4, reinterpret_cast<std::uint8_t*>(section.tag.data()));
        const std::uint32_t size = load_le<std::uint32_t>(body.data() + 4);
        if (size > body.size() - section_head_size)
            return false;
        section.bytes.assign(body.begin() + section_head_size, body.begin() + section_head_size + size);
        sections.push_back(std::move(section));
        body = body.subspan(section_head_size + size);
    }
    return true;
}

} // namespace

const save_section_t* save_image_t::find(const section_tag_t& tag) const
{
    const auto found = std::find_if(sections.begin(), sections.end(), [&](const save_section_t& s) { return s.tag == tag; });
    return found == sections.end() ? nullptr : &*found;
}

const char* save_read_error_text(save_read_error error)
{
    switch (error) {
    case save_read_error::none:
        return "no error";
    case save_read_error::truncated:
        return "the file is cut short";
    case save_read_error::wrong_header:
        return "not a save file";
    case save_read_error::wrong_version:
        return "a save file of another version";
    case save_read_error::damaged_body:
        return "the save data is damaged";
    }
    return "unknown error";
}

std::vector<std::uint8_t> encode_save_image(const save_image_t& image)
{
    std::vector<std::uint8_t> bytes(slot_header_size);
    for (const save_section_t& section : image.sections) {
        const std::size_t at = bytes.size();
        bytes.resize(at + section_head_size + section.bytes.size());
        std::copy(section.tag.begin(), section.tag.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
        store_le(bytes.data() + at + 4, static_cast<std::uint32_t>(section.bytes.size()));
        std::copy(section.bytes.begin(), section.bytes.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at + section_head_size));
    }
    slot_header_t header = image.header;
    header.tag = slot_header_tag;
    header.version = save_format_version;
    header.used = 1;
    const std::span<const std::uint8_t> body(bytes.data() + slot_header_size, bytes.size() - slot_header_size);
    header.data_size = static_cast<std::uint32_t>(body.size());
    header.body_crc = body_crc(body);
    const auto head = encode_slot_header(header);
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
}

bool decode_save_image(std::span<const std::uint8_t> bytes, save_image_t& out, save_read_error& error)
{
    out = save_image_t{};
    if (bytes.size() < slot_header_size) {
        error = save_read_error::truncated;
        return false;
    }
    const slot_header_t header = decode_slot_header(bytes.first<slot_header_size>());
    if (header.tag != slot_header_tag || header.used != 1) {
        error = save_read_error::wrong_header;
        return false;
    }
    if (header.version != save_format_version) {
        error = save_read_error::wrong_version;
        return false;
    }
    const std::span<const std::uint8_t> body = bytes.subspan(slot_header_size);
    if (body.size() < header.data_size) {
        error = save_read_error::truncated;
        return false;
    }
    if (body.size() != header.data_size || body_crc(body) != header.body_crc ||
        !decode_sections(body, out.sections)) {
        out.sections.clear();
        error = save_read_error::damaged_body;
        return false;
    }
    out.header = header;
    error = save_read_error::none;
    return true;
}

} // namespace orvane::data
