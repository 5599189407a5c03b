#pragma once
// The reaction voices of the units of an action: each view's requested voices (and one of its
// candidates, drawn at random), cleared of conflicting lines, each played at its moment of the
// action.
#include "battle/act/playback/timeline.h"
#include "battle/act/playback/views.h"

namespace orvane::battle::act {

class action_t;

struct play_unit_voices {
    presentation_t& presentation;
    timeline_t& timeline;
    const action_t& action;
    const timing_t& timing;

    // Appends the view's voices; `base` shifts the voices at the strike (a pile-up's own time).
    // Edits the view's voice lists.
    void operator()(pre_unit_t& view, double base) const;

    // When the voice is in the view's list, takes it out and plays it at `time`.
    void take_voice(pre_unit_t& view, std::int32_t voice, double time) const;
    // One voice command of the view after the node.
    void play_voice(const pre_unit_t& view, const command_chain_ptr& node, std::int32_t voice) const;
};

} // namespace orvane::battle::act
