#include "effect/catalogue/marks/trap_domes.h"

#include "effect/toolkit/effect_assets.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr std::uint32_t dome_segments = 16;
constexpr std::uint32_t dome_rings = 16;
constexpr float dome_latitude = 0.6f * 3.1415927f;

bool ended(const std::unique_ptr<CEffectModel>& dome)
{
    return (dome->flags & effect_registered) == 0;
}

} // namespace

trap_domes_t::~trap_domes_t()
{
    for (std::unique_ptr<CEffectModel>& dome : kept)
        if (!ended(dome)) {
            dome->flags &= ~effect_owner_held;
            dome.release();
        }
}

CEffectModel* trap_domes_t::raise(const SEffectModelDesc& desc)
{
    if (const auto idle = std::find_if(kept.begin(), kept.end(), ended); idle != kept.end()) {
        (*idle)->Restart(desc);
        return idle->get();
    }
    auto dome = std::make_unique<CEffectModel>(desc, group, lifetime);
    dome->flags |= effect_owner_held;
    if (!dome->model.CreateSphere(dome_segments, dome_rings, 0, dome_latitude))
        return nullptr;
    load_effect_texture(dome->texture, "effect06");
    kept.push_back(std::move(dome));
    return kept.back().get();
}

} // namespace efEffect
