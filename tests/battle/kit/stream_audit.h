#pragma once
// Which random streams a call drew from, and how often: the dungeon run's named one-word
// streams, the program-wide generator ("program") and the presentation's ("presentation"). A rule test names the streams its rule may draw from
// and the audit fails on any other.
#include "foundation/runtime/random.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace orvane::test {

// Stream name -> steps; -1 when the stream moved further than the audit follows.
using stream_steps_t = std::map<std::string, std::int64_t>;

class stream_audit_t {
public:
    // Snapshots every stream.
    stream_audit_t();

    // The streams that moved since the snapshot, by name ("rescue", "critical", ... "program",
    // "presentation").
    stream_steps_t advanced() const;
    // Empty when only the allowed streams moved, each by its step count; else one line per
    // difference ("turn: 2 steps, none allowed", "miss: 3 steps, 1 allowed").
    std::string unexpected(const stream_steps_t& allowed) const;

private:
    std::map<std::string, std::uint32_t> one_word_;
    Xorshift::xorshift128_t program_;
    std::uint32_t presentation_;
};

// Runs `call` under an audit and answers what it drew.
stream_steps_t streams_drawn_by(const std::function<void()>& call);

// The names of the dungeon run's streams in their order.
const char* stream_name(std::size_t index);

} // namespace orvane::test
