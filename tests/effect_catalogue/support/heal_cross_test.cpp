// The heal cross twinkle: the star and its halo, the halo's third of the alpha in whole steps, the
// rotation of the star alone, and a delay that holds both back.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/heal_cross.h"

namespace orvane::test {
namespace {

catalogue_start_t heal_cross(std::uint32_t colour, double delay = 0.0)
{
    return [=] {
        efEffect::SpawnHealCross(D3DXVECTOR3(1, 2, 3), colour, 0.5, 2.0f, 0.7f, delay);
        return static_cast<CEffect*>(nullptr);
    };
}

const CBillboard& star()
{
    return *group_five_particles().at(0);
}

const CBillboard& halo()
{
    return *group_five_particles().at(1);
}

std::vector<catalogue_case_t> heal_cross_cases()
{
    return {
        {"a_star_over_a_halo_of_a_third_of_the_alpha", heal_cross(0xFF6464C8), zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(run.last().particles[5], 2);
             EXPECT_EQ(run.last().effects, 0);
             EXPECT_EQ(star().initial.colour, 0xFF6464C8u);
             EXPECT_EQ(halo().initial.colour, 0x556464C8u) << "255 / 3 = 85";
             EXPECT_EQ(star().initial.size, D3DXVECTOR2(0, 0));
             EXPECT_EQ(star().sizeTween.a, D3DXVECTOR2(2, 2));
             EXPECT_FLOAT_EQ(halo().initial.size.x, 0.6f);
             EXPECT_FLOAT_EQ(halo().sizeTween.a.x, 0.8f);
             EXPECT_FLOAT_EQ(star().initial.rotation, 0.7f);
             EXPECT_EQ(halo().initial.rotation, 0.0f) << "the halo is never turned";
             for (const CBillboard* part : {&star(), &halo()}) {
                 EXPECT_EQ(part->sizeTween.ease, &EaseSineArch) << "full size at half the life, back at the end";
                 EXPECT_EQ(part->alphaTween.a, 0.1f);
                 EXPECT_EQ(part->alphaTween.b, 0.6f);
                 EXPECT_FALSE(part->depthTest);
                 EXPECT_EQ(part->lifetime, 0.5);
                 EXPECT_EQ(part->initial.position, D3DXVECTOR3(1, 2, 3));
             }
         }},
        {"alpha_two_leaves_the_halo_transparent", heal_cross(0x026464C8), zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(halo().initial.colour, 0x006464C8u); }},
        {"a_delay_hides_both_for_half_a_second", heal_cross(0xFF6464C8, 0.5), steady_frames(25, 0.02),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 2);
             EXPECT_LT(star().age, 0.0) << "0.48 s of the 0.5 s delay";
             EXPECT_LT(halo().age, 0.0);
         }},
        {"the_life_counts_from_the_end_of_the_delay", heal_cross(0xFF6464C8, 0.5), steady_frames(46, 0.02),
         [](const catalogue_run_t& run) {
             // 0.9 s: about 0.4 s into their 0.5 s, still there.
             EXPECT_EQ(run.last().particles[5], 2);
             for (const CBillboard* part : {&star(), &halo()}) {
                 EXPECT_GT(part->age, 0.35);
                 EXPECT_LT(part->age, 0.45);
             }
         }},
    };
}

class HealCrossCases : public CatalogueCaseTest {};
TEST_P(HealCrossCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, HealCrossCases, testing::ValuesIn(heal_cross_cases()), case_name);

} // namespace
} // namespace orvane::test
