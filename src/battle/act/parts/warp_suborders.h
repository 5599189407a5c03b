#pragma once
// What a warp that carried a foe off leaves in the action: a counter the presentation shares
// while it shows the foe's disappearance. Its commands come with that presentation; until then
// it plays nothing.
#include "battle/act/playback/order.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace orvane::battle::act {

class warped_foe_so : public suborder_t {
public:
    explicit warped_foe_so(std::shared_ptr<std::uint32_t> counter) : counter(std::move(counter)) {}
    void play(presentation_t& /*presentation*/, timeline_t& /*timeline*/, timing_t& /*timing*/) override {}

    std::shared_ptr<std::uint32_t> counter;
};

} // namespace orvane::battle::act
