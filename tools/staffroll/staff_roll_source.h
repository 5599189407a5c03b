#pragma once
#include "front/staff_roll/staff_roll_records.h"

#include <string_view>
#include <vector>

namespace orvane::tools {

// The records of a staff roll from its text source, one record a line, fields separated by
// single tabs (texts may hold blanks; UTF-8, stored as code page 932 of at most 255 bytes):
//   section <music ms>                 the next items' section starts at this music time
//   duration <ms>                      and lasts this long
//   text <font 0-4> <C|L|R> <text>     a line of text
//   scroll <C|L|R> <picture>           a picture scrolling with the text
//   fixed <C|L|R> <fade-in ms> <picture>   a picture fading in at a fixed place
//   fade-out <ms> <picture>            the fixed picture of that name fades out from here
//   gap <pixels>                       vertical room
//   end <pixels>                       the last room; ends the sheet
// Faults name their line.
std::vector<front::staff_record_t> staff_records_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
