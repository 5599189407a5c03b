#pragma once
// A row of ice spike clusters shooting out of the ground one after another, 0.18 s apart, each
// cluster a little larger than the one before: five spikes, two glows, two wind swirls and a
// sound each. The spikes shatter as their 0.8 s end, cluster by cluster.
#include "core/effect_request.h"
#include "effect/catalogue/pattern/catalogue_effect.h"
#include "effect/catalogue/pattern/owned_particles.h"
#include "effect/toolkit/effect_assets.h"

#include <cstdint>
#include <vector>

namespace efEffect {

class CIceNeedle : public CCatalogueEffect {
public:
    // `count` clusters (0 counts as 1), the first at the position; `step` spaces them along x
    // (its sign gives the side) and leans their spikes; the last cluster has the full scale.
    CIceNeedle(const D3DXVECTOR3& position, std::uint32_t count, registration who, double startTime, float step,
               float scale);

    bool Update(double dt) override;
    // Each standing cluster's rectangle, unchanged.
    void CollectScreenRects(std::vector<effect_screen_rect_t>& rects) override;

private:
    void make_cluster(std::uint32_t i);
    void hear_shatters();

    CEffectAssets assets;
    D3DXVECTOR3 position;
    float step;
    D3DXVECTOR3 axis;
    float scale;
    std::uint32_t index = 0;
    std::uint32_t count;
    // Clusters whose shatter has been heard.
    std::uint32_t shattersHeard = 0;
    // One hidden rectangle per cluster; null once it has ended.
    owned_particles_t rectangles;
};

// The needle of a request, for its holder to register: |value1| whole clusters (from the
// truncated float), the row toward -x for a negative value1.
CIceNeedle* SpawnIceNeedle(const SEffectRequest& request);

} // namespace efEffect
