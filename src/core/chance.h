#pragma once
#include "foundation/runtime/random.h"

#include <cstdint>

namespace orvane {

// One kind of decision's recent outcomes.
struct chance_state_t {
    bool last = false;
    std::int32_t streak = 0; // how many times in a row `last` came
};

// Replaces p by the chance used for a drawn outcome (slightly widened, so that the forced
// outcomes keep the long-run frequency near p); true when p's band is decisive at this streak.
bool remap_chance(double& p, std::int32_t streak);

// Yes/no decisions without implausible runs: a rare event never twice in a row, a likely one
// never failing twice in a row, an even chance never the same answer four times in a row.
struct chance_t {
    // -1 forces no, +1 forces yes, 0 leaves it to a draw at the remapped p.
    static int roll(const chance_state_t& state, double& p);

    // The whole decision: roll, draw when not forced, record the outcome.
    template <class Generator>
    static bool decide(chance_state_t& state, double p, Generator& generator)
    {
        int forced = roll(state, p);
        bool outcome = forced != 0 ? forced > 0 : p > canonical_double(generator);
        record(state, outcome);
        return outcome;
    }

    static void record(chance_state_t& state, bool outcome);
};

// A decision of its own kind kept in the game record: its generator and its streak.
struct streak_chance_t {
    using record_tag = void;
    Xorshift::xorshift_t<64> rng{Xorshift::xorshift_t<64>::default_seed};
    chance_state_t state;

    bool roll(double p) { return chance_t::decide(state, p, rng); }

    template <typename Self, typename V>
    static void fields(Self& s, V& v)
    {
        v("rng", s.rng);
        v("last", s.state.last);
        v("streak", s.state.streak);
    }
};

} // namespace orvane
