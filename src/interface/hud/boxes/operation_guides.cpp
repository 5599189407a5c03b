#include "interface/hud/boxes/operation_guides.h"

#include "data/record/game_record.h"

#include <cmath>

namespace orvane::Interface {

std::deque<std::shared_ptr<manual_draw_t>>& operation_guides()
{
    static std::deque<std::shared_ptr<manual_draw_t>> guides;
    return guides;
}

void set_operation_guide(bool show, float vertical, double fade_seconds)
{
    static const bool reset_with_game_data = [] {
        data::add_game_data_reset_step(reset_operation_guide);
        return true;
    }();
    (void)reset_with_game_data;
    auto& guides = operation_guides();
    std::erase(guides, nullptr);
    for (const auto& guide : guides)
        if (guide->shown)
            guide->hide(fade_seconds);
    if (show)
        guides.push_back(std::make_shared<manual_draw_t>(vertical, fade_seconds));
}

void reset_operation_guide()
{
    set_operation_guide(false, std::nanf(""), 0.0);
}

bool operation_guide_shown()
{
    auto& guides = operation_guides();
    std::erase(guides, nullptr);
    for (const auto& guide : guides)
        if (guide->shown)
            return true;
    return false;
}

void step_operation_guides()
{
    auto& guides = operation_guides();
    std::erase_if(guides, [](const std::shared_ptr<manual_draw_t>& guide) { return !guide || guide->step(); });
}

} // namespace orvane::Interface
