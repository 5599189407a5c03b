#pragma once
// The units a part applies to: the acting unit and the subjects by how the action left them.
#include "battle/act/parts/part_factory.h"
#include "battle/act/playback/views.h"

#include <cstdint>

namespace orvane::battle::act {

enum class subject_outcome { hit, voiced, missed };

// Hit at level 2 or more and not captured; else answered by a voice; else missed.
inline subject_outcome outcome_of(const subject_t& subject)
{
    if (subject.seize <= 0 && subject.hit_level > 1)
        return subject_outcome::hit;
    return subject.voice_owner == 0 ? subject_outcome::missed : subject_outcome::voiced;
}

// The targets a line's flag bits name: the user by bit 21, the missed subjects by bit 22, the
// voiced and the hit ones by bit 26 and bit 16 each with bit 22. No target named names them all.
struct part_targets_t {
    explicit part_targets_t(std::int32_t flags)
        : to_user((flags & part_flag_user) != 0), to_missed((flags & part_flag_others) != 0),
          to_voiced((flags & part_flag_voiced) && (flags & part_flag_others)),
          to_hit((flags & part_flag_hit) && (flags & part_flag_others))
    {
        if (!to_user && !to_missed && !to_voiced && !to_hit)
            to_user = to_missed = to_voiced = to_hit = true;
    }

    bool covers(const subject_t& subject) const
    {
        switch (outcome_of(subject)) {
        case subject_outcome::hit: return to_hit;
        case subject_outcome::voiced: return to_voiced;
        default: return to_missed;
        }
    }

    bool to_user, to_missed, to_voiced, to_hit;
};

} // namespace orvane::battle::act
