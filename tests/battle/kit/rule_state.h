#pragma once
// The process-wide state of the battle rules between tests: the reset hooks that put it back,
// and the seeded start every rule test begins from.
#include <cstdint>
#include <functional>
#include <string>

namespace orvane::test {

// Adds a hook run by reset_rule_state; a later hook of the same name replaces it. The kit's
// own hooks put back the log sequence, the move pace, the floor grid's size, the units' reseed
// counter, the rules port and the camp item port (the defaults until their owners install
// theirs), the meddling records' pool, the entry voice's record, the variant coin's streak, the
// hider list, the placed units, the range table, the unit the player's steps noticed and the
// motion entries.
void add_reset_hook(const std::string& name, std::function<void()> hook);
void reset_rule_state();

// Seeds every random source a rule may draw from, from one number: the dungeon run's named
// streams, the program-wide generator and the presentation's one-word generator (units take
// their seeds from the fixture's legend or from the battle's run seeds).
void seed_rule_state(std::uint64_t seed);

// The program's clock and tick count stand still at 0 until advanced, for as long as it lives.
class manual_clock_t {
public:
    manual_clock_t();
    ~manual_clock_t();
    manual_clock_t(const manual_clock_t&) = delete;
    manual_clock_t& operator=(const manual_clock_t&) = delete;

    void advance(double seconds) { now_ += seconds; }
    double now() const { return now_; }

private:
    double now_ = 0.0;
};

} // namespace orvane::test
