#include "battle/act/action/action.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/play_context.h"

#include <algorithm>

namespace orvane::battle::act {

se_t::se_t(part_values_t& values)
    : name(values.next_text({})), volume(values.next_float(1.0f)), strong_hit_sound(values.next_bool(false))
{
}

void se_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    presentation_t& presentation = *context.presentation;
    const bool hit_hard = std::any_of(action.hits.begin(), action.hits.end(), [](const subject_t* subject) {
        return subject->hit_level > 2 || subject->effect_flag;
    });
    if (strong_hit_sound && hit_hard)
        nodes.scene->push(presentation.sound(is_party_flags(action.user.flags) ? "sb022" : "ef073", 1.0f));
    else
        nodes.scene->push(presentation.sound(name, volume));
}

voice_t::voice_t(part_values_t& values) : voice_kind(values.next_int(0)), owner(values.next_int(0)) {}

void voice_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                   timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    const user_t& user = action.user;
    std::int32_t speaker = owner != 0 ? owner : user.race;
    if (speaker == support_owner) {
        // The support unit speaks unmuted.
        speaker = action.support_kind;
        if (speaker == 0)
            return;
    } else if (speaker == user.race) {
        if (user.mute)
            return;
    } else {
        const auto first = std::find_if(action.subjects.begin(), action.subjects.end(),
                                        [&](const subject_t& subject) { return subject.race == speaker; });
        if (first != action.subjects.end() && first->mute)
            return;
    }
    nodes.scene->push(context.presentation->kind_voice(speaker, voice_kind, {}));
}

} // namespace orvane::battle::act
