#pragma once
// Orders that let go of what kept something alive on screen (a floor object's presentation
// holder, a token). The release command comes with the visibility presentation; until then
// they keep the chain as it is.
#include "battle/act/order.h"

#include <memory>
#include <vector>

namespace orvane::battle::act {

class discard_t : public toppable_t {
public:
    bool applies() override { return !held.empty(); }
    command_chain_ptr apply(presentation_t& /*presentation*/, command_chain_ptr chain) override { return chain; }

    std::vector<std::shared_ptr<void>> held;
};

class waited_discard_t : public discard_t {
public:
    double delay = 0.0; // seconds before the release
};

} // namespace orvane::battle::act
