#pragma once
#include "data/saves/save_header.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A save file in memory: the header, then the body as tagged sections, each
// {4-byte tag, 32-bit little-endian size, bytes}. The header holds the body's size and CRC-32,
// so a cut or damaged file is recognised before any section is trusted.
namespace orvane::data {

using section_tag_t = std::array<char, 4>;
inline constexpr section_tag_t record_section_tag{'R', 'E', 'C', ' '};   // the game record
inline constexpr section_tag_t script_section_tag{'S', 'C', 'R', ' '};   // script variables
inline constexpr section_tag_t scenario_section_tag{'S', 'C', 'N', ' '}; // scenario state

struct save_section_t {
    section_tag_t tag{};
    std::vector<std::uint8_t> bytes;
};

struct save_image_t {
    slot_header_t header;
    std::vector<save_section_t> sections;

    // The first section with the tag, or null.
    const save_section_t* find(const section_tag_t& tag) const;
};

enum class save_read_error {
    none,
    truncated,     // shorter than its header or than the body size it states
    wrong_header,  // not a save file
    wrong_version, // a save file of another format version
    damaged_body,  // the body's CRC or its section sizes do not match
};
const char* save_read_error_text(save_read_error error);

// The file bytes; the header's tag, version, used flag, body size and CRC are set here.
std::vector<std::uint8_t> encode_save_image(const save_image_t& image);

// The image of whole file bytes, or none with `error` saying why.
bool decode_save_image(std::span<const std::uint8_t> bytes, save_image_t& out, save_read_error& error);

} // namespace orvane::data
