// Owned particles and hidden rectangles: aged by the effect's paused step, updated once their age
// is not negative, deleted when done; an effect that ends with its rectangle; the reported forms.
#include "kit/catalogue_kit.h"
#include "pattern/pattern_effects.h"

namespace orvane::test {
namespace {

class OwnedParticleTest : public CatalogueKitTest {};

TEST_F(OwnedParticleTest, AParticleIsAgedUpdatedAndDeletedByItsEffect)
{
    particle_log_t events;
    efEffect::owned_particle_t particle = std::make_unique<probe_particle>(events, 1, 5);
    particle->age = -0.1;
    EXPECT_TRUE(efEffect::age_owned_particle(particle, 0.05, 1));
    EXPECT_TRUE(events.events.empty()) << "not updated while its age is negative";
    {
        EffectUpdateMaskScope paused(2);
        EXPECT_TRUE(efEffect::age_owned_particle(particle, 0.5, 1));
        EXPECT_DOUBLE_EQ(particle->age, -0.05) << "a class the mask leaves out gets no step";
    }
    EXPECT_TRUE(efEffect::age_owned_particle(particle, 0.05, 1));
    EXPECT_EQ(events.events, std::vector<std::string>({"update 1 0.050000"}));
    static_cast<probe_particle&>(*particle).finish_after = 2;
    EXPECT_FALSE(efEffect::age_owned_particle(particle, 0.05, 1));
    EXPECT_EQ(particle, nullptr);
    EXPECT_EQ(events.events.back(), "~1");
    EXPECT_FALSE(efEffect::age_owned_particle(particle, 0.05, 1)) << "none left: ended";
}

TEST_F(OwnedParticleTest, AListKeepsTheEndedOnesAsNullEntries)
{
    particle_log_t events;
    efEffect::owned_particles_t particles;
    particles.push_back(std::make_unique<probe_particle>(events, 1, 5));
    particles.push_back(nullptr);
    particles.push_back(std::make_unique<probe_particle>(events, 3, 5));
    static_cast<probe_particle&>(*particles[0]).finish_after = 1;
    efEffect::age_owned_particles(particles, 0.1, 1);
    EXPECT_EQ(particles.size(), 3u);
    EXPECT_EQ(particles[0], nullptr);
    EXPECT_NE(particles[2], nullptr);
}

TEST_F(OwnedParticleTest, AnEffectEndsWithItsHiddenRectangle)
{
    catalogue_run_t run = this->run([] { return new rectangle_holder(0.5, 0.2); }, steady_frames(45));
    // The rectangle waits 0.2 s, then lives 0.5 s: the effect goes in the frame that passes 0.7 s.
    EXPECT_TRUE(run.frames[40].started_listed);
    EXPECT_FALSE(run.frames[43].started_listed);
    EXPECT_EQ(run.last().all_particles(), 0) << "the rectangle is in no batch";

    auto* bare = new rectangle_holder(1.0);
    bare->rectangle.reset();
    EXPECT_FALSE(UpdateEffect(bare)) << "no rectangle ends it at once";
}

TEST_F(OwnedParticleTest, TheHiddenRectangleIsUntexturedAndOfTheEffectsGroup)
{
    const efEffect::owned_particle_t rectangle =
        efEffect::make_hidden_rectangle(efEffect::quad_desc({1, 2, 3}, 2, 1, 0x80FFFFFF), 1.5, 5);
    EXPECT_EQ(rectangle->texture, nullptr);
    EXPECT_EQ(rectangle->group, 5);
    EXPECT_EQ(rectangle->flags & particle_registered, 0u);
    EXPECT_EQ(rectangle->lifetime, 1.5);
}

struct form_case_t {
    efEffect::rect_form form;
    effect_screen_rect_t expected;
};

TEST(ScreenRectForms, EachFormReshapesAboutTheCentre)
{
    const effect_screen_rect_t rect{100, 50, 200, 250};
    const form_case_t cases[] = {
        {efEffect::rect_form::unchanged, {100, 50, 200, 250}},
        {efEffect::rect_form::central_sixty_percent, {120, 90, 180, 210}},
        {efEffect::rect_form::double_width, {50, 50, 250, 250}},
        {efEffect::rect_form::double_height, {100, -50, 200, 350}},
    };
    for (const form_case_t& c : cases) {
        const effect_screen_rect_t got = efEffect::reshaped(rect, c.form);
        for (int edge = 0; edge < 4; ++edge)
            EXPECT_FLOAT_EQ(got[edge], c.expected[edge]) << int(c.form) << " edge " << edge;
    }
}

TEST_F(OwnedParticleTest, AnEffectReportsItsRectangleAndNothingWithout)
{
    look(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0));
    rectangle_holder holder(1.0);
    std::vector<effect_screen_rect_t> rects;
    holder.CollectScreenRects(rects);
    ASSERT_EQ(rects.size(), 1u);
    effect_screen_rect_t own;
    holder.rectangle->GetScreenRect(own);
    EXPECT_EQ(rects[0], own);
    holder.rectangle.reset();
    holder.CollectScreenRects(rects);
    EXPECT_EQ(rects.size(), 1u);
}

} // namespace
} // namespace orvane::test
