// The vertex batches on the null device: how runs of particles split into draw calls, the states
// a batch draws under and leaves behind, the ageing and ending of particles and of the batch
// itself, and registration.
#include "effect/registry/state_guards.h"
#include "probe_particle.h"

#include <algorithm>

namespace orvane::test {
namespace {

using platform::d3d9::draw_kind_t;
using platform::d3d9::draw_record_t;

float vertex_marker(const draw_record_t& draw, std::size_t vertex)
{
    float marker = 0;
    std::memcpy(&marker, draw.vertices.data() + vertex * draw.stride, sizeof marker);
    return marker;
}

class VertexBatchTest : public ParticleTest {
protected:
    probe_log_t effects;

    // One update pass (the batch's first gives 0) and one draw of the group.
    void update_and_draw(std::int32_t group, double dt = 0.0, std::int32_t mask = -1)
    {
        UpdateEffects(dt);
        DrawEffectLayer(group, mask);
    }
    DWORD render_state(D3DRENDERSTATETYPE state) const
    {
        DWORD value = 0;
        device->GetRenderState(state, &value);
        return value;
    }
    DWORD sampler_state(D3DSAMPLERSTATETYPE type) const
    {
        DWORD value = 0;
        device->GetSamplerState(0, type, &value);
        return value;
    }
    void set_states_unlike_the_batch()
    {
        device->SetRenderState(D3DRS_ZENABLE, 1);
        device->SetRenderState(D3DRS_LIGHTING, 1);
        device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
        device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_MIRROR);
    }
    void expect_states_unlike_the_batch() const
    {
        EXPECT_EQ(render_state(D3DRS_ZENABLE), 1u);
        EXPECT_EQ(render_state(D3DRS_LIGHTING), 1u);
        EXPECT_EQ(sampler_state(D3DSAMP_ADDRESSU), DWORD(D3DTADDRESS_CLAMP));
        EXPECT_EQ(sampler_state(D3DSAMP_ADDRESSV), DWORD(D3DTADDRESS_MIRROR));
    }
};

TEST_F(VertexBatchTest, a_run_of_one_texture_splits_only_where_the_buffer_is_full)
{
    D3DTexture* texture = made_texture();
    const int particles = 300;
    for (int i = 0; i < particles; ++i)
        registered(i, 0, texture);
    update_and_draw(0);

    // Each particle writes one quad; the buffer holds 1024 vertices.
    const int quads_a_batch = int(effect_batch_vertices) / 4;
    const auto& draws = renderer().draws;
    ASSERT_EQ(draws.size(), 2u);
    for (std::size_t k = 0; k < draws.size(); ++k) {
        const int quads = std::min(quads_a_batch, particles - int(k) * quads_a_batch);
        SCOPED_TRACE(k);
        EXPECT_EQ(draws[k].kind, draw_kind_t::indexed_up);
        EXPECT_EQ(draws[k].type, D3DPT_TRIANGLELIST);
        EXPECT_EQ(draws[k].primitive_count, UINT(quads * 2));
        EXPECT_EQ(draws[k].stride, 32u);
        EXPECT_EQ(draws[k].state.fvf, billboard_fvf);
        EXPECT_EQ(draws[k].state.textures[0], texture->texture);
        EXPECT_EQ(vertex_marker(draws[k], 0), float(k * quads_a_batch)) << "array order is draw order";
        ASSERT_GE(draws[k].indices.size(), 12u);
        const std::vector<std::uint32_t> two_quads(draws[k].indices.begin(), draws[k].indices.begin() + 12);
        EXPECT_EQ(two_quads, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
    }
    EXPECT_EQ(EffectVertexCount, 0u);
    texture->Release();
}

TEST_F(VertexBatchTest, texture_depth_test_and_format_changes_split_the_batch)
{
    D3DTexture* a = made_texture();
    D3DTexture* b = made_texture();
    struct particle_t {
        D3DTexture* texture;
        bool depth;
        DWORD fvf;
    };
    struct case_t {
        const char* name;
        std::vector<particle_t> particles;
        // Quads of each draw call.
        std::vector<UINT> quads;
    };
    const case_t cases[] = {
        {"alternating textures", {{a, true, billboard_fvf}, {b, true, billboard_fvf}, {a, true, billboard_fvf},
                                  {b, true, billboard_fvf}}, {1, 1, 1, 1}},
        {"depth test", {{a, true, billboard_fvf}, {a, false, billboard_fvf}, {a, false, billboard_fvf},
                        {a, true, billboard_fvf}}, {1, 2, 1}},
        {"vertex format", {{a, true, billboard_fvf}, {a, true, primitive_fvf}, {a, true, primitive_fvf}},
         {1, 2}},
        {"untextured between", {{a, true, billboard_fvf}, {nullptr, true, billboard_fvf}, {a, true, billboard_fvf}},
         {1, 1, 1}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        reset_effect_engine();
        renderer().draws.clear();
        set_states_unlike_the_batch();
        int number = 0;
        std::vector<probe_particle*> made;
        for (const particle_t& p : c.particles) {
            made.push_back(registered(number++, 4, p.texture, p.fvf));
            made.back()->depthTest = p.depth;
        }
        update_and_draw(4);
        const auto& draws = renderer().draws;
        ASSERT_EQ(draws.size(), c.quads.size());
        std::size_t first = 0;
        for (std::size_t k = 0; k < draws.size(); ++k) {
            const probe_particle& leading = *made[first];
            EXPECT_EQ(draws[k].primitive_count, c.quads[k] * 2);
            EXPECT_EQ(draws[k].stride, leading.GetStride());
            EXPECT_EQ(draws[k].state.fvf, leading.fvf);
            EXPECT_EQ(draws[k].state.textures[0], leading.texture ? leading.texture->texture : nullptr);
            EXPECT_EQ(draws[k].state.render[D3DRS_ZENABLE], leading.depthTest ? 1u : 0u);
            EXPECT_EQ(draws[k].state.render[D3DRS_LIGHTING], 0u);
            EXPECT_EQ(draws[k].state.sampler[0][D3DSAMP_ADDRESSU], DWORD(D3DTADDRESS_WRAP));
            EXPECT_EQ(draws[k].state.sampler[0][D3DSAMP_ADDRESSV], DWORD(D3DTADDRESS_WRAP));
            EXPECT_EQ(draws[k].state.world[0]._11, 1.0f);
            EXPECT_EQ(draws[k].state.world[0]._41, 0.0f) << "the identity world";
            EXPECT_EQ(vertex_marker(draws[k], 0), float(first));
            first += c.quads[k];
        }
        expect_states_unlike_the_batch();
    }
    a->Release();
    b->Release();
}

TEST_F(VertexBatchTest, a_draw_mask_matching_nothing_sets_and_restores_the_states_and_draws_nothing)
{
    registered(0, 0);
    set_states_unlike_the_batch();
    D3DXMATRIX moved;
    D3DXMatrixTranslation(&moved, 1, 2, 3);
    D3D_SetTransform(D3DTS_WORLD, &moved);
    UpdateEffects(0);
    log.events.clear();
    DrawEffectLayer(0, 2);
    EXPECT_TRUE(renderer().draws.empty());
    EXPECT_TRUE(log.events.empty()) << "nothing updated or built";
    expect_states_unlike_the_batch();
    EXPECT_EQ(D3D_GetApp()->world._41, 1.0f) << "the world the pass found";
}

TEST_F(VertexBatchTest, a_particle_registered_after_the_update_walk_gets_its_first_update_in_the_draw)
{
    registered(1, 0);
    UpdateEffects(0);
    probe_particle* late = registered(2, 0);
    log.events.clear();
    DrawEffectLayer(0, -1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"build 1", "update 2 0.000000", "build 2"}));
    EXPECT_TRUE(late->flags & particle_started);
    ASSERT_EQ(renderer().draws.size(), 1u);
    EXPECT_EQ(renderer().draws[0].primitive_count, 4u);

    // One that ends at that first update is taken out instead of drawn.
    probe_particle* ending = registered(3, 0);
    ending->finish_after = 1;
    log.events.clear();
    DrawEffectLayer(0, -1);
    EXPECT_EQ(log.events, (std::vector<std::string>{"build 1", "build 2", "update 3 0.000000", "~3"}));
}

TEST_F(VertexBatchTest, delays_time_scales_and_masks_decide_the_steps_a_particle_gets)
{
    struct case_t {
        const char* name;
        double age;
        double time_scale;
        std::int32_t pass_mask;
        // Steps given to Update over four passes of 0.1 s (the batch's own first pass gives 0).
        std::vector<double> steps;
        double final_age;
    };
    const case_t cases[] = {
        {"no delay", 0.0, 1.0, -1, {0, 0.1, 0.1, 0.1}, 0.3},
        // The delay runs out in the third pass, whose leftover stays in the age.
        {"delay", -0.15, 1.0, -1, {0, 0.1}, 0.15},
        {"time scale", 0.0, 2.0, -1, {0, 0.2, 0.2, 0.2}, 0.6},
        {"other pass mask", 0.0, 1.0, 2, {0, 0, 0, 0}, 0.0},
        // A pass for other classes leaves the delay where it was.
        {"delay in another pass mask", -0.15, 1.0, 2, {}, -0.15},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        reset_effect_engine();
        probe_particle* particle = registered(0, 0);
        particle->age = c.age;
        particle->timeScale = c.time_scale;
        EffectUpdateMaskScope mask(c.pass_mask);
        for (int pass = 0; pass < 4; ++pass)
            UpdateEffects(0.1);
        ASSERT_EQ(particle->updates.size(), c.steps.size());
        for (std::size_t k = 0; k < c.steps.size(); ++k)
            EXPECT_NEAR(particle->updates[k], c.steps[k], 1e-12) << k;
        EXPECT_NEAR(particle->age, c.final_age, 1e-12);
    }
}

TEST_F(VertexBatchTest, a_batch_whose_last_particle_ends_is_deleted_and_the_next_particle_makes_a_new_one)
{
    struct case_t {
        std::int32_t group;
        // Slot of the second batch: groups 1 and 2 never take a free slot.
        std::int32_t second_slot;
    };
    for (const case_t& c : {case_t{0, 1}, case_t{2, 2}}) {
        SCOPED_TRACE(c.group);
        reset_effect_engine();
        // Holds slot 0.
        new probe_effect(effects, "other", 9);
        probe_particle* ending = registered(0, c.group);
        ending->finish_after = 1;
        CVertexMgr* first = VertexMgrTable[std::size_t(c.group)];
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->slot, 1);
        EXPECT_EQ(EffectGroupCount[std::size_t(c.group)], 1);
        UpdateEffects(0.1);
        EXPECT_EQ(VertexMgrTable[std::size_t(c.group)], nullptr);
        EXPECT_EQ(EffectSlots[1], nullptr);
        EXPECT_EQ(EffectGroupCount[std::size_t(c.group)], 0);
        EXPECT_EQ(log.events.back(), "~0");

        registered(1, c.group);
        ASSERT_NE(VertexMgrTable[std::size_t(c.group)], nullptr);
        EXPECT_EQ(VertexMgrTable[std::size_t(c.group)]->slot, c.second_slot);
        EXPECT_EQ(VertexMgrTable[std::size_t(c.group)]->updateMask, -1);
        EXPECT_EQ(VertexMgrTable[std::size_t(c.group)]->drawMask, -1);
    }
}

TEST_F(VertexBatchTest, registration_takes_the_last_freed_entry_and_only_once)
{
    EXPECT_EQ(register_effect_primitive(nullptr), nullptr);
    EXPECT_EQ(VertexMgrTable[0], nullptr) << "a null particle makes no batch";

    probe_particle* a = registered(0, 0);
    probe_particle* b = registered(1, 0);
    probe_particle* c = registered(2, 0);
    EXPECT_EQ(register_effect_primitive(b), b);
    CVertexMgr& batch = *VertexMgrTable[0];
    EXPECT_EQ(batch.particles.size(), 3u) << "registered twice, stored once";
    EXPECT_EQ(b->index, 1);
    a->finish_after = 1;
    c->finish_after = 1;
    UpdateEffects(0);
    EXPECT_EQ(batch.freeIndices, (std::vector<std::int32_t>{0, 2}));
    probe_particle* d = registered(3, 0);
    EXPECT_EQ(d->index, 2) << "the most recently freed entry";
    EXPECT_EQ(batch.particles[2], d);
    EXPECT_EQ(batch.particles.size(), 3u);
    probe_particle* e = registered(4, 0);
    probe_particle* f = registered(5, 0);
    EXPECT_EQ(e->index, 0);
    EXPECT_EQ(f->index, 3) << "the array grows by one";
    EXPECT_EQ(batch.particles.size(), 4u);
}

TEST_F(VertexBatchTest, owner_held_particles_outlive_their_end_and_their_batch)
{
    probe_particle* held = registered(0, 0);
    held->flags |= particle_owner_held;
    held->finish_after = 1;
    registered(1, 0);
    UpdateEffects(0);
    EXPECT_FALSE(held->flags & particle_registered);
    EXPECT_TRUE(held->flags & particle_started);
    EXPECT_EQ(VertexMgrTable[0]->particles[0], nullptr);

    probe_particle* again = held;
    again->finish_after = 1000;
    EXPECT_EQ(register_effect_primitive(again), again);
    ClearEffects();
    EXPECT_EQ(VertexMgrTable[0], nullptr);
    EXPECT_EQ(log.events.back(), "~1") << "the batch deleted the other one";
    EXPECT_FALSE(held->flags & particle_registered) << "let go, so it may join a batch again";
    delete held;
}

TEST_F(VertexBatchTest, a_particle_of_a_group_without_a_batch_is_refused)
{
    auto* stray = new probe_particle(log, 7, particle_group_count);
    EXPECT_EQ(register_effect_primitive(stray), nullptr);
    EXPECT_EQ(log.events, (std::vector<std::string>{"~7"}));
    EXPECT_NE(log_text().find("register_effect_primitive: no batch for group 16"), std::string::npos);

    probe_particle held(log, 8, -1);
    held.flags |= particle_owner_held;
    EXPECT_EQ(register_effect_primitive(&held), nullptr) << "its owner deletes it";
}

} // namespace
} // namespace orvane::test
