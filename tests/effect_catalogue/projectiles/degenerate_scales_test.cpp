// The spears, talismans, charge burst, magma and magic circle at a scale of 0 and below: every
// particle and kept sprite stays finite, and every effect but the held magma ends.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/projectiles/fire_spear.h"
#include "effect/catalogue/projectiles/talisman.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>

namespace orvane::test {
namespace {

bool finite_values(const CBillboard& particle)
{
    const SBillboardDesc& d = particle.current;
    return std::isfinite(d.position.x) && std::isfinite(d.position.y) && std::isfinite(d.position.z) &&
           std::isfinite(d.size.x) && std::isfinite(d.size.y) && std::isfinite(d.rotation);
}

class DegenerateScales : public CatalogueKitTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(DegenerateScales, StayFiniteAndEnd)
{
    for (const float scale : {0.0f, -2.0f}) {
        SCOPED_TRACE(scale);
        SEffectRequest request = plain_request(GetParam());
        request.target = D3DXVECTOR3(3.0f, 0.0f, 4.0f);
        request.scale = scale;
        catalogue_run_t run = this->run(by_request(request), steady_frames(1, 0.0));
        for (int frame = 0; frame < 24; ++frame) {
            run_more(run, steady_frames(1, 0.25));
            for (const CVertexMgr* batch : VertexMgrTable)
                if (batch)
                    for (const CBillboard* particle : batch->particles)
                        if (particle)
                            ASSERT_TRUE(finite_values(*particle)) << "frame " << frame;
            for (const efEffect::CFireSpear* spear : registered_of<efEffect::CFireSpear>())
                ASSERT_TRUE(finite_values(*spear->kept_sprite()));
            for (const efEffect::CTalisman* talisman : registered_of<efEffect::CTalisman>())
                ASSERT_TRUE(finite_values(*talisman->kept_talisman()));
        }
        if (GetParam() == 672)
            EXPECT_TRUE(run.last().started_listed) << "the held well never ends";
        else
            EXPECT_EQ(run.last().effects, 0) << "all ended after 6 s";
        ClearEffects();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, DegenerateScales,
                         testing::Values(415, 436, 438, 439, 440, 444, 445, 446, 447, 448, 449, 450, 672));

} // namespace
} // namespace orvane::test
