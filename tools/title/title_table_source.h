#pragma once
#include "front/title/title_records.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::tools {

// Item definitions from their text source, one record a line, fields separated by blanks in
// the record's order:
//   id normal hovered pressed layer flags columns rows limit order width height step-x step-y
//   x y normal-x normal-y hovered-x hovered-y pressed-x pressed-y script label result right
//   condition page
// Names are at most 31 bytes, "*" for none. Faults name their line.
std::vector<front::title_item_def_t> title_items_from_text(std::string_view text, std::string_view path);

// Animation records, one a line: id states start duration type curve reverse p0 p1 p2 p3.
std::vector<front::title_anim_t> title_anims_from_text(std::string_view text, std::string_view path);

// The title entries' names or balloon texts, one a line (UTF-8, stored as code page 932 of at
// most 63 bytes), as records of 64 bytes.
std::vector<std::uint8_t> title_texts_from_text(std::string_view text, std::string_view path);

// The scramble key: one line "0x" and eight hex digits, stored as four little-endian bytes.
std::vector<std::uint8_t> title_key_from_text(std::string_view text, std::string_view path);

// The page table: one line a title mode with its page count (-1: no pages), stored as signed
// 32-bit little-endian words.
std::vector<std::uint8_t> title_pages_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
