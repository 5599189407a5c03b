#include "battle/layout/rogue_map.h"

#include "foundation/log/logstream.h"

#include <ostream>
#include <sstream>
#include <string>

namespace ROGUE {

namespace floor_map_dump_detail {

const char* const rule = "---------------------------------";

// The room number's three digits, or an empty string for a block in no room.
std::string room_digits(const Block& block)
{
    if (block.room < 1)
        return {};
    const std::int32_t n = block.room;
    return {char('0' + n / 100 % 10), char('0' + n / 10 % 10), char('0' + n % 10)};
}

bool same_room(const Block& a, const Block& b)
{
    return a.room >= 1 && a.room == b.room;
}

std::string block_face(const Block& block)
{
    switch (block.kind) {
    case Block::kind_solid: return "   ";
    case Block::kind_passage: return "-+-";
    case Block::kind_room: return room_digits(block);
    default: return "\\\\\\";
    }
}

} // namespace floor_map_dump_detail

void CRogueMap::write_floor_map(std::ostream& out)
{
    using namespace floor_map_dump_detail;
    if (blocks.empty())
        return;
    out << rule << '\n' << "room: " << rooms.size() << '\n' << "rink: " << CountRegions() << "\n\n";
    for (std::int32_t y = 0; y < height; ++y) {
        std::string upper, lower;
        for (std::int32_t x = 0; x < width; ++x) {
            const Block& block = block_at(x, y);
            upper += block_face(block);
            if (x == width - 1) {
                upper += "   ";
            } else if (const Block& east = block_at(x + 1, y); same_room(block, east)) {
                upper += room_digits(block);
            } else {
                const bool mine = block.is_open(Block::east), theirs = east.is_open(Block::west);
                upper += mine ? '-' : ' ';
                upper += mine && theirs ? '-' : ' ';
                upper += theirs ? '-' : ' ';
            }
            if (y == height - 1) {
                lower += "      ";
                continue;
            }
            const Block& below = block_at(x, y + 1);
            if (same_room(block, below)) {
                lower += room_digits(block);
            } else {
                const bool mine = block.is_open(Block::south), theirs = below.is_open(Block::north);
                lower += ' ';
                lower += mine && theirs ? '|' : mine ? '\'' : theirs ? ',' : ' ';
                lower += ' ';
            }
            const bool filled = x < width - 1 && same_room(block, below) && same_room(block, block_at(x + 1, y + 1));
            lower += filled ? room_digits(block) : "   ";
        }
        out << upper << '\n' << lower << '\n';
    }
    out << '\n' << rule << '\n';
}

void CRogueMap::dump_floor_map()
{
    std::ostringstream text;
    write_floor_map(text);
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);)
        orvane::logstream::instance() << line << orvane::log_endl;
}

} // namespace ROGUE
