// The charge burst: the sparks, circles and shock rings at the height asked (the feet for 0), the
// spinning bands and the wind rings always at the feet, and each wind ring's alpha in 100..149.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/charge_burst.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

namespace orvane::test {
namespace {

const D3DXVECTOR3 charge_feet(1.0f, 0.5f, -2.0f);

class ChargeBurst : public CatalogueKitTest, public testing::WithParamInterface<float> {};

TEST_P(ChargeBurst, OpensAtItsHeightWhileTheBandsAndWindRingsStayAtTheFeet)
{
    const float height = GetParam();
    const D3DXVECTOR3 point = charge_feet + D3DXVECTOR3(0.0f, height, 0.0f);
    const catalogue_run_t run =
        this->run(by_spawn([] { efEffect::SpawnChargeBurst(charge_feet, GetParam(), 2.0f); }), zero_frames(1));
    const auto sparks = registered_of<efEffect::CConcentrate>();
    ASSERT_EQ(sparks.size(), 2u);
    for (const efEffect::CConcentrate* converging : sparks)
        expect_near_point(converging->centre, point);
    const std::vector<const CEffectModel*> models = registered_models();
    ASSERT_EQ(models.size(), 5u) << "three shock rings and two bands";
    for (std::size_t i = 0; i < 3; ++i)
        expect_near_point(models[i]->start.position, point + D3DXVECTOR3(0.0f, 0.1f, 0.0f));
    for (std::size_t i = 3; i < 5; ++i)
        expect_near_point(models[i]->start.position, charge_feet);
    int circles = 0;
    int windRings = 0;
    for (const CBillboard* particle : laid_in(5)) {
        const D3DXVECTOR3 at = particle->initial.position;
        if (particle->lifetime == 0.4) {
            ++circles;
            expect_near_point(at, point);
            continue;
        }
        ++windRings;
        expect_near_point(at, charge_feet);
        const std::uint32_t alpha = particle->initial.colour >> 24;
        EXPECT_GE(alpha, 100u);
        EXPECT_LE(alpha, 149u);
    }
    EXPECT_EQ(circles, 5);
    EXPECT_EQ(windRings, 10);
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044", "ef061", "ef703", "ef908", "ef933"}));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ChargeBurst, testing::Values(0.0f, 4.0f));

} // namespace
} // namespace orvane::test
