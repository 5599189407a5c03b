// Every layout the generator makes is part of saved floors and recorded runs: the blobs, the
// answers and the generator's state after a layout, over many seeds, grid sizes and room rows,
// hashed against the values this generator has always given.
#include "battle/layout/rogue_map.h"
#include "foundation/runtime/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using ROGUE::CRogueMap;

namespace {

struct room_row {
    std::int32_t rooms_min, rooms_max_per_9_blocks, room_min, room_max;
};

std::uint64_t fnv1a(std::uint64_t hash, const void* bytes, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<const std::uint8_t*>(bytes)[i];
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// The hash of 40 seeds' layouts on a square grid of `side` blocks.
std::uint64_t layouts_hash(std::int32_t side, const room_row& row)
{
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        orvane::program_random() = {seed, 0x85A308D3u, 0x13198A2Eu, 0x03707344u};
        CRogueMap map;
        const bool split = map.SplitRect(row.rooms_min, side * side * row.rooms_max_per_9_blocks / 9, side, side,
                                         row.room_min, row.room_min, row.room_max, row.room_max);
        const bool passed = split && map.SetPass();
        const bool tipped = passed && map.SetTip(10, 10, 13, 13, 6, 6);
        const std::uint8_t answers[3] = {split, passed, tipped};
        hash = fnv1a(hash, answers, sizeof answers);
        std::vector<std::uint8_t> blob;
        map.Serialize(blob);
        hash = fnv1a(hash, blob.data(), blob.size());
        const auto& state = orvane::program_random();
        const std::uint32_t words[4] = {state.x, state.y, state.z, state.w};
        hash = fnv1a(hash, words, sizeof words);
    }
    return hash;
}

} // namespace

TEST(LayoutGolden, LayoutsStayTheSameForEverySeedSizeAndRoomRow)
{
    const room_row rows[] = {{1, 3, 1, 2}, {1, 9, 1, 3}, {0, 1, 2, 2}};
    const std::uint64_t expected[3][12] = {
        {
         3175926600014436706ull, 8010887183004324277ull, 18221611680308892927ull,
         16419490707309686136ull, 5421096213690255843ull, 771317548345914238ull,
         3848735160092989295ull, 2604494021122816590ull, 9055838788495767793ull,
         15297467931276656138ull, 8350668154583601977ull, 17589791108099022120ull,
        },
        {
         14512761420528051227ull, 13758681692862838135ull, 11042458229978444838ull,
         8568461548633639547ull, 9453307900372303288ull, 17784449780447676371ull,
         9176699996864455798ull, 4514479643899742380ull, 15698560218099701629ull,
         3968287330628815786ull, 15189226428689573953ull, 15395635188068460896ull,
        },
        {
         619682820362378170ull, 7965350556584463775ull, 2121390708630183486ull,
         13181489606031387957ull, 360271044475883720ull, 18349636690044724040ull,
         12277463750423811978ull, 9972291267142017003ull, 15026415557661617397ull,
         6959308294738835666ull, 14620647088279067662ull, 18006470824407523791ull,
        },
    };
    for (int r = 0; r < 3; ++r)
        for (std::int32_t side = 3; side <= 14; ++side)
            EXPECT_EQ(layouts_hash(side, rows[r]), expected[r][side - 3]) << "row " << r << ", side " << side;
}
