#include "battle/stratum/field_shapes.h"

namespace orvane::stratum {

namespace {

// The side's neighbour leads from a corridor into open ground at the diagonal.
bool mouth(const neighbourhood_t& c, neighbour_t side, neighbour_t diagonal)
{
    return c.walkable[side] && c.passage[side] && c.walkable[diagonal] && !c.passage[diagonal];
}

std::int32_t corridor_shape(const neighbourhood_t& c)
{
    if (c.walkable[west] && (mouth(c, south, south_west) || mouth(c, north, north_west)))
        return 6;
    if (c.walkable[east] && (mouth(c, south, south_east) || mouth(c, north, north_east)))
        return 4;
    if (c.walkable[north] && (mouth(c, east, north_east) || mouth(c, west, north_west)))
        return 8;
    if (c.walkable[south] && (mouth(c, east, south_east) || mouth(c, west, south_west)))
        return 2;
    return solid_rock_shape;
}

std::int32_t plain_shape(const neighbourhood_t& c)
{
    const bool n = c.walkable[north], e = c.walkable[east], s = c.walkable[south], w = c.walkable[west];
    const int sides = n + e + s + w;
    if (sides == 1)
        return s ? 2 : e ? 4 : w ? 6 : 8;
    if (sides == 2) {
        if (e && s)
            return 10;
        if (w && s)
            return 11;
        if (n && e)
            return 12;
        if (w && n)
            return 13;
        return solid_rock_shape; // opposite sides
    }
    if (sides > 2)
        return solid_rock_shape;
    if (c.walkable[south_east])
        return 1;
    if (c.walkable[south_west])
        return 3;
    if (c.walkable[north_east])
        return 7;
    if (c.walkable[north_west])
        return 9;
    return solid_rock_shape;
}

// Letters b and c tell which end of a straight piece is a corridor when only one is.
char straight_letter(bool first_end_passage, bool second_end_passage)
{
    if (first_end_passage == second_end_passage)
        return 'a';
    return first_end_passage ? 'b' : 'c';
}

} // namespace

std::int32_t rock_tile_shape(const neighbourhood_t& cells, bool passage_style)
{
    if (passage_style) {
        for (bool passage : cells.passage)
            if (passage)
                return corridor_shape(cells);
    }
    return plain_shape(cells);
}

passage_piece_t passage_piece(const neighbourhood_t& c, bool shaped)
{
    if (!shaped)
        return plain_passage_piece;
    const bool n = c.walkable[north], e = c.walkable[east], s = c.walkable[south], w = c.walkable[west];
    const int key = n << 3 | e << 2 | s << 1 | int(w);
    switch (key) {
    case 0b1010: return {2, straight_letter(c.passage[south], c.passage[north])};
    case 0b0101: return {1, straight_letter(c.passage[east], c.passage[west])};
    case 0b0110: return {3, 'a'};
    case 0b0011: return {3, 'b'};
    case 0b1100: return {3, 'c'};
    case 0b1001: return {3, 'd'};
    case 0b1011: return {4, 'a'};
    case 0b1110: return {4, 'b'};
    case 0b0111: return {4, 'c'};
    case 0b1101: return {4, 'd'};
    default: return plain_passage_piece;
    }
}

} // namespace orvane::stratum
