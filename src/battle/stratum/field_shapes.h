#pragma once
// Which tile model a cell of the field takes, from the walkability of its neighbours: tile
// shapes 1-14 around rock, shape 5 on open ground, passage pieces 1-5 along corridors.
#include <array>
#include <cstdint>

namespace orvane::stratum {

// A cell and its eight neighbours, clockwise from north.
enum neighbour_t { north, north_east, east, south_east, south, south_west, west, north_west, self };

struct neighbourhood_t {
    std::array<bool, 9> walkable{};
    std::array<bool, 9> passage{}; // not rock and in no room
};

inline constexpr std::int32_t open_ground_shape = 5;
inline constexpr std::int32_t solid_rock_shape = 14;

// The shape of a cell that is not walkable; the corridor rules apply when `passage_style` is on
// and a passage cell is among the cell and its neighbours.
std::int32_t rock_tile_shape(const neighbourhood_t& cells, bool passage_style);

struct passage_piece_t {
    std::int32_t number;
    char letter;
    bool operator==(const passage_piece_t&) const = default;
};
inline constexpr passage_piece_t plain_passage_piece{5, 'a'};

// The piece of a walkable passage cell; `shaped` false: the plain piece only.
passage_piece_t passage_piece(const neighbourhood_t& cells, bool shaped);

} // namespace orvane::stratum
