// The magic circle: its dark discs in group 6 and its bright ones and the flash in 5, every disc
// grown to twice the scale and turned by two turns (either way) at 0.6 of its life and held there.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/support/magic_circle.h"
#include "hits/laid_particles.h"

#include <numbers>

namespace orvane::test {
namespace {

class MagicCircle : public CatalogueKitTest {};

TEST_F(MagicCircle, DarkDiscsInGroupSixSettleWithTheBrightOnesAtSixTenths)
{
    const float s = 1.5f;
    const catalogue_run_t run = this->run(by_spawn([&] { efEffect::SpawnMagicCircle({0, 0, 0}, s); }),
                                          zero_frames(1));
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef096b", "ef098"}));
    ASSERT_EQ(laid_in(6).size(), 2u);
    for (const CBillboard* dark : laid_in(6))
        EXPECT_EQ(dark->initial.colour, 0x78000000u);
    ASSERT_EQ(laid_in(5).size(), 3u) << "two bright discs and the flash";
    EXPECT_LT(laid_in(5)[2]->age, 0.0) << "the flash waits 1.2 s";
    catalogue_run_t later = run;
    for (const double step : {1.0, 0.2, 0.5}) {
        run_more(later, steady_frames(1, step));
        for (const std::int32_t group : {5, 6}) {
            const std::vector<const CBillboard*> discs = laid_in(group);
            for (std::size_t k = 0; k < 2; ++k) {
                const float spin = k == 0 ? 1.0f : -1.0f;
                const CBillboard& disc = *discs[k];
                const bool settled = disc.age >= 1.2;
                EXPECT_EQ(settled, step != 1.0) << group << " " << k;
                if (settled) {
                    EXPECT_FLOAT_EQ(disc.current.rotation, 4 * std::numbers::pi_v<float> * spin);
                    EXPECT_FLOAT_EQ(disc.current.size.x, 2 * s);
                } else {
                    EXPECT_LT(std::abs(disc.current.rotation), 4 * std::numbers::pi_v<float>);
                    EXPECT_GT(std::abs(disc.current.rotation), 2 * std::numbers::pi_v<float>) << "fast at first";
                }
            }
        }
    }
}

} // namespace
} // namespace orvane::test
