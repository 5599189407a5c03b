#include "battle/kit/stream_audit.h"

#include "data/record/run_records.h"

#include <array>
#include <sstream>

namespace orvane::test {

namespace {

// Far beyond what one rule draws; a stream further away counts as moved by an unknown amount.
constexpr std::int64_t followed_steps = 1 << 20;

constexpr std::array<const char*, data::stream_count> stream_names{
    "rescue",  "critical", "side_a", "side_b",  "turn",     "direction", "satiety",    "fatal",       "miss",
    "reflect", "action",   "reaction_a", "reaction_b", "group", "capture", "steal",     "warp",        "companion",
    "recall",  "spawn",    "sweets", "burn",    "drop",     "breaking",  "combine",    "item_use",    "skill",
    "step_first", "step_second", "kotodama", "youkon", "youriki", "chance"};

template <typename Generator, typename Same>
std::int64_t steps_between(Generator from, Same same)
{
    for (std::int64_t steps = 1; steps <= followed_steps; ++steps) {
        from.next();
        if (same(from))
            return steps;
    }
    return -1;
}

bool same_state(const Xorshift::xorshift128_t& a, const Xorshift::xorshift128_t& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

const char* stream_name(std::size_t index)
{
    return stream_names.at(index);
}

stream_audit_t::stream_audit_t() : program_(program_random()), presentation_(presentation_random().x)
{
    const data::dungeon_record_t& record = data::dungeon_record();
    for (std::size_t i = 0; i < data::stream_count; ++i)
        one_word_[stream_name(i)] = record.streams[i].x;
}

stream_steps_t stream_audit_t::advanced() const
{
    stream_steps_t moved;
    const data::dungeon_record_t& record = data::dungeon_record();
    for (std::size_t i = 0; i < data::stream_count; ++i) {
        const std::uint32_t now = record.streams[i].x;
        const std::uint32_t before = one_word_.at(stream_name(i));
        if (now != before)
            moved[stream_name(i)] = steps_between(Xorshift::xorshift_t<32>(before),
                                                  [now](const Xorshift::xorshift_t<32>& s) { return s.x == now; });
    }
    const std::uint32_t presentation_now = presentation_random().x;
    if (presentation_now != presentation_)
        moved["presentation"] = steps_between(Xorshift::xorshift_t<32>(presentation_),
                                              [presentation_now](const Xorshift::xorshift_t<32>& s) {
                                                  return s.x == presentation_now;
                                              });
    const Xorshift::xorshift128_t now = program_random();
    if (!same_state(now, program_))
        moved["program"] = steps_between(program_, [&now](const Xorshift::xorshift128_t& s) { return same_state(s, now); });
    return moved;
}

std::string stream_audit_t::unexpected(const stream_steps_t& allowed) const
{
    const stream_steps_t moved = advanced();
    std::ostringstream out;
    for (const auto& [name, steps] : moved) {
        const auto allowance = allowed.find(name);
        if (allowance == allowed.end())
            out << name << ": " << steps << " steps, none allowed\n";
        else if (allowance->second != steps)
            out << name << ": " << steps << " steps, " << allowance->second << " allowed\n";
    }
    for (const auto& [name, steps] : allowed)
        if (steps != 0 && moved.count(name) == 0)
            out << name << ": 0 steps, " << steps << " allowed\n";
    return out.str();
}

stream_steps_t streams_drawn_by(const std::function<void()>& call)
{
    const stream_audit_t audit;
    call();
    return audit.advanced();
}

} // namespace orvane::test
