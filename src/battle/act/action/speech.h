#pragma once
// A unit's speech requests as the voice commands take them.
#include "battle/unit/object.h"
#include "device/sound/voice_entry.h"

#include <vector>

namespace orvane::battle::act {

inline std::vector<sound::voice_t> speech_of(const unit::event_requests_t& requests)
{
    std::vector<sound::voice_t> voices;
    voices.reserve(requests.size());
    for (const unit::event_request_t& request : requests)
        voices.push_back({request.race_id, request.reserved, request.kind});
    return voices;
}

} // namespace orvane::battle::act
