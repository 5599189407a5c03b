#pragma once
// Weighted lists from which values are drawn with a generator of their own (the race of a
// floor's random enemies among them).
#include "battle/system/world/run_seeds.h"

#include <cstdint>
#include <vector>

namespace orvane::battle {

namespace gameid {
struct RACE_ID;
} // namespace gameid

template <class Value>
class distributer_t;
template <class Value>
class hitcheck_distributer_t;

template <>
class distributer_t<void> {
public:
    struct entry_t {
        double weight;
        std::int32_t value;
    };

    explicit distributer_t(const battle_generator_t& generator) : rng(generator) {}
    virtual ~distributer_t() = default;

    // A positive total sets the bounds of a draw to [0, total - 1]; anything else keeps them.
    virtual void set_total(double total);
    // After a (re)fill: shuffles the list (more than two entries), moves the heaviest entry
    // (the later one of equal weights) last, and sets the total of the weights.
    void prepare();

    battle_generator_t rng;
    double low = 0.0;
    double high = 1.0;
    std::vector<entry_t> entries;
};

template <>
class hitcheck_distributer_t<void> : public distributer_t<void> {
public:
    // Both generators start equal, derived from the seeds by the selector without skipping.
    hitcheck_distributer_t(const run_seeds_t& seeds, int selector);

    // As the plain list, and the margin becomes 0.1 for a positive total, else 0.0.
    void set_total(double total) override;

    battle_generator_t hit_rng;
    double margin = 0.5;
};

// Entries whose values are race ids.
template <>
class hitcheck_distributer_t<gameid::RACE_ID> : public hitcheck_distributer_t<void> {
public:
    using hitcheck_distributer_t<void>::hitcheck_distributer_t;
};

} // namespace orvane::battle
