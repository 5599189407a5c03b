#pragma once
// A particle that notes its updates and builds into a shared log, writes four vertices marked
// with its number, and has the vertex format it is given; and a fixture on the null device that
// starts and ends every test with no effect, no batch and the view at its start.
#include "d3d_app_fixture.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_view.h"
#include "effect/toolkit/vertex_mgr.h"
#include "foundation/runtime/random.h"
#include "platform/d3d9/null_renderer.h"
#include "probe_effect.h"

#include <cstring>
#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {

struct particle_log_t {
    std::vector<std::string> events;
};

class probe_particle : public CBillboard {
public:
    probe_particle(particle_log_t& log, int number, std::int32_t group, DWORD fvf = billboard_fvf)
        : CBillboard(SBillboardDesc({0, 0, 0}, 1, 1, 0, 0xFFFFFFFF, {0, 0, 1, 1}), 1.0, group),
          log(log),
          number(number),
          fvf(fvf)
    {
    }
    ~probe_particle() override { log.events.push_back("~" + std::to_string(number)); }

    bool Update(double dt) override
    {
        log.events.push_back("update " + std::to_string(number) + " " + std::to_string(dt));
        updates.push_back(dt);
        return int(updates.size()) < finish_after;
    }
    int BuildVertices(void* out) override
    {
        log.events.push_back("build " + std::to_string(number));
        const UINT stride = GetStride();
        for (int corner = 0; corner < 4; ++corner) {
            const float marker = float(number);
            std::memset(static_cast<std::byte*>(out) + corner * stride, 0, stride);
            std::memcpy(static_cast<std::byte*>(out) + corner * stride, &marker, sizeof marker);
        }
        return 4;
    }
    DWORD GetFVF() const override { return fvf; }
    UINT GetStride() const override { return fvf == primitive_fvf ? 28 : 32; }

    particle_log_t& log;
    int number;
    DWORD fvf;
    std::vector<double> updates;
    int finish_after = 1000;
};

class ParticleTest : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        reset_effect_engine();
        GetEffectView() = {};
    }
    void TearDown() override
    {
        reset_effect_engine();
        GetEffectView() = {};
        d3d_app_test::TearDown();
    }

    platform::d3d9::null_renderer_t& renderer() const { return *platform::d3d9::null_renderer_of(device); }
    // A 640 x 480 view of 60 degrees from the eye, and the effect view taken from it.
    static void look(const D3DXVECTOR3& eye, const D3DXVECTOR3& at)
    {
        const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
        D3D_SetViewport(&viewport);
        D3D_SetPerspective(std::numbers::pi_v<float> / 3, 4.0f / 3.0f, 1, 100);
        D3D_SetCamera(eye, at, {0, 1, 0});
        RefreshEffectView();
    }
    // The effects' generator at a fixed state.
    static void seed_effect_random()
    {
        effect_random() = Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    }
    // A texture of its own, one reference held by the test until it gives it to a particle.
    D3DTexture* made_texture(UINT width = 4, UINT height = 4) const
    {
        D3DTexture* texture = nullptr;
        EXPECT_EQ(D3D_CreateTexture(&texture, width, height, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED), S_OK);
        return texture;
    }
    probe_particle* registered(int number, std::int32_t group, D3DTexture* texture = nullptr,
                               DWORD fvf = billboard_fvf)
    {
        auto* particle = new probe_particle(log, number, group, fvf);
        if (texture) {
            texture->AddRef();
            particle->texture = texture;
        }
        EXPECT_EQ(register_effect_primitive(particle), particle);
        return particle;
    }

    particle_log_t log;
};

} // namespace orvane::test
