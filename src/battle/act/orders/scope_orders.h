#pragma once
// The scope of the player's sight by radius: shown while its token lives.
#include "battle/act/playback/order.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace orvane::battle::act {

class scope_t : public toppable_t {
public:
    command_chain_ptr apply(presentation_t& presentation, command_chain_ptr chain) override;

    std::int32_t serial = 0;
    std::weak_ptr<void> token;
    std::uint8_t flag = 0;
};

class scope_so : public suborder_t {
public:
    scope_so(std::int32_t unit, std::weak_ptr<std::uint32_t> token, std::uint8_t flag)
        : unit(unit), token(std::move(token)), flag(flag)
    {
    }

    // At the hit.
    void play(presentation_t& presentation, timeline_t& timeline, timing_t& timing) override;

    std::int32_t unit;
    std::weak_ptr<std::uint32_t> token;
    std::uint8_t flag;
};

} // namespace orvane::battle::act
