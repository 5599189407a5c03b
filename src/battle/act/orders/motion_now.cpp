#include "battle/act/orders/motion_now.h"

#include "battle/act/playback/play_context.h"

namespace orvane::battle::act {

namespace {

// Reaction voices at the strike (bit 0) and at the close (bit 1); no bonus blow.
constexpr std::uint8_t motion_option_bits = 0x03;
constexpr std::int32_t hit = 2;

} // namespace

std::unique_ptr<action_t> make_motion_action(const unit::unit_t& unit, std::int32_t motion_id)
{
    static const info::skillinf_t no_row{};
    auto action = std::make_unique<action_t>(user_t(unit, false, false), no_row, nullptr, motion_option_bits, nullptr);
    subject_t& self = action->subjects.emplace_back(unit);
    self.hit_level = hit;
    action->presentation_id = motion_id;
    action->result_level = hit;
    return action;
}

command_chain_ptr play_motion_now(presentation_t& presentation, std::int32_t motion_id, const unit::unit_t& unit)
{
    const std::unique_ptr<action_t> action = make_motion_action(unit, motion_id);
    command_chain_ptr tail;
    {
        play_context_t context(&presentation);
        tail = action->present(context);
    } // the pass is flushed here
    return tail;
}

} // namespace orvane::battle::act
