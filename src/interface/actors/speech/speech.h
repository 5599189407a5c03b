#pragma once
// The speech player: when a unit's voice line plays during a turn's presentation. Lines of the
// direct kinds play at once; the others wait until their speaker is free, queued in a node of
// the dungeon core that lives only while it has work. A started voice keeps its speaker busy
// for a quarter of a second on the program's monotonic clock, so fast-forward does not hurry
// the voices.
#include "core/advancer.h"
#include "core/suicider.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

struct speech_entry_t {
    std::int32_t unit_id = 0; // the speaker; 0: none
    std::int32_t variant = 0; // its low 8 bits choose among the speaker's lines
    std::int32_t kind = 0;    // the voice kind; 0: none
};

// The voice of another unit that follows a started voice of the kind it is keyed by.
struct follow_up_t {
    std::int32_t unit_id = 0;
    std::int32_t kind = 0;
};
using speech_params_t = std::map<std::int32_t, follow_up_t>;

// Kinds 1 and 3 to 14 play at once; every other kind waits for its speaker.
bool is_direct_kind(std::int32_t kind);

// Plays a list: its direct entries at once (and out of the list), then the rest queued. The
// list is reordered in place and keeps only the queued entries.
void speak_entries(core::core_t& core, std::vector<speech_entry_t>& entries, const speech_params_t& params);
// Plays one entry, at once or queued by its kind; nothing for unit 0 or kind 0.
void speak_entry(core::core_t& core, const speech_entry_t& entry, const speech_params_t& params);

// The queues of the speakers that are busy: one group of lines per turn of a speaker.
class speak_t : public advancer::node_t, public suicider::node_t {
public:
    struct group_t {
        std::vector<speech_entry_t> entries;
        speech_params_t params;
    };

    explicit speak_t(core::core_t& core) : core(&core) {}

    // The current queue node, or a new one started in `core`; a live one keeps its own core.
    static std::shared_ptr<speak_t> instance(core::core_t& core);

    // Each speaker's entries (in their order) as one group: played at once when the speaker is
    // free and has nothing queued, else queued behind its earlier groups.
    void enqueue(const std::vector<speech_entry_t>& entries, const speech_params_t& params);
    // Every free speaker's front groups, until it is busy again; the node goes once no queue is
    // left.
    void advance(const advancer::state_t& state) override;

    std::map<std::int32_t, std::deque<group_t>> speaker_queues;
    core::core_t* core;
};

// Until when (seconds of `query_clock`) each speaker is busy; process-wide, never shrinking.
std::map<std::int32_t, double>& speaker_busy_until();
// Tests: forgets the busy times and lets the current queue node go.
void reset_speech();

} // namespace orvane::Interface
