#pragma once
// An effect row played between its pairs when the driver reaches the command: one effect per
// pair, only the lead pair's sounds heard; 65537 sends the item flying instead.
#include "core/effect_request.h"
#include "interface/actors/effects/effect_pairs.h"

#include <cstdint>
#include <optional>

namespace orvane::core {
class core_t;
class has_3d_implement_t;
} // namespace orvane::core

namespace orvane::Interface {

struct effect_row_play_t {
    // The parameters as made, with the row's flags, when a negative angle mirrors them.
    struct mirror_t {
        SEffectParam param1;
        SEffectParam param2;
        std::uint32_t flags;
    };

    void operator()();
    // One effect from the far end toward the near end (`position` the far one).
    void play_pair(const effect_pair_t& pair);

    const effectinf_t* row = nullptr;
    SEffectRequest request;
    float z_offset = 0.0f;
    float scale = 1.0f;
    // The facing's angle (NaN without one) for pairs whose ends meet, and the turn added to all.
    float facing = 0.0f;
    float turn = 0.0f;
    core::core_t* core = nullptr;
    core::has_3d_implement_t* scene = nullptr;
    // The eye the ends are pulled toward, read when the pair plays.
    std::function<D3DXVECTOR3()> eye;
    effect_pair_source_t pairs;
    std::optional<mirror_t> mirror;
};

} // namespace orvane::Interface
