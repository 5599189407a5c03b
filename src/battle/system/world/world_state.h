#pragma once
// The global field states of a floor: four flag words, the global conditions and the records
// of the floor-wide states the turn flow shows and ends.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::info {
struct difficultyinf_t;
}

namespace orvane::battle {

// The game variable that mirrors `world_state_t::var25_flag`.
inline constexpr std::size_t world_flag_variable = 25;

struct world_state_t {
    struct condition_t {
        std::int32_t key;
        std::uint32_t flags;
    };
    // Alert and anacoustic: while they last, spawns come sooner and more units may live.
    struct timed_state_t {
        std::int32_t turns;
        float rate_bonus;  // added to the spawn period's factor of 1
        std::int32_t count_bonus; // added to the drawn population bound
    };
    struct stw_t {
        std::int32_t turns;
        std::shared_ptr<void> hold;
    };

    // Sets game variable 25 to 0; a difficulty whose first flag bit is set starts with bits
    // 0x01-0x40 of the first flag word.
    explicit world_state_t(const info::difficultyinf_t* difficulty);

    // The combined word: the four flag words and every condition's flags together. Whoever
    // changes a word or a condition calls this.
    void merge_flag_words();

    std::uint32_t combined = 0;
    std::array<std::uint32_t, 4> flag_words{};
    std::vector<condition_t> conditions; // document key "gacnd"
    bool debug_flag = false; // the developers' level-shift words work without their key
    std::unique_ptr<timed_state_t> alert;
    std::unique_ptr<timed_state_t> anacoustic;
    std::unique_ptr<std::int32_t> loss;
    std::unique_ptr<float> dkfh;
    std::unique_ptr<stw_t> stw;
    std::unique_ptr<std::int32_t> poison_rain;
    std::int32_t sacrifice_state = 0; // -1 asked for, 1 after the next player upkeep; no regeneration while set
    std::int32_t var25_flag = 0; // mirrored into game variable 25
    std::int32_t world_counter = 0;
    std::int32_t sight = 0; // the floor's sight value; from 3 up it widens the party's sight
};

} // namespace orvane::battle
