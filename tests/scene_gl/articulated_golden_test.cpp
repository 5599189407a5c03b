// The sample game's character drawn on the GL device at fixed times of three of its animations,
// checked against golden pictures.
#include "scene/articulated/articulated.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/render_preprocess.h"

#include "e2e/golden_check.h"

#include "../device/d3d_gl/gl_app_fixture.h"
#include "../device/d3d_gl/render_target_image.h"
#include "../scene/articulated_files.h"

namespace orvane::test {
namespace {

using articulated::CArticulated;

class ArticulatedGolden : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(320, 240);
        ASSERT_NE(device, nullptr);
        const std::filesystem::path data = ORVANE_SAMPLE_DATA "/game00/articulated";
        write_parts_files(folder / "tinker", read_file_bytes(data / "tinker.parts"));
        write_png_from_text(folder / "tinker" / "tinker.png", read_file_bytes(data / "tinker.image"));
        character = CArticulated::Create((folder / "tinker" / "tinker.sspj").string().c_str());
        ASSERT_NE(character, nullptr);
        character->SetPosition(160, 168, 0.5f);
        character->SetScale(1.5f, 1.5f);
    }
    void TearDown() override
    {
        character.reset();
        articulated::shared::PurgeCaches();
        d3d_app_gl_test::TearDown();
    }

    std::shared_ptr<CArticulated> character;
};

TEST_F(ArticulatedGolden, TheTinkerAtFixedTimesMatchesItsGoldens)
{
    struct pose_case {
        const char* animation;
        double time;
        const char* golden;
    };
    const pose_case cases[] = {
        {"STAND_00", 0.0, "tinker_stand_00_0s"},
        {"WALK_02", 0.4, "tinker_walk_02_0.4s"},
        {"ATTACK0_03", 0.5, "tinker_attack0_03_0.5s"},
    };
    for (const pose_case& c : cases) {
        ASSERT_TRUE(character->Play(character->FindAnimation(c.animation), c.time, false)) << c.animation;
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, 0xFF304050, 1.0f, 0),
                  S_OK);
        {
            articulated::CExternalTransformRenderPreprocess3D preprocess(nullptr, {0, 0, 320, 240}, 0);
            character->Render(preprocess, {});
        }
        ASSERT_EQ(device->EndScene(), S_OK);
        e2e::expect_matches_golden(render_target_image(device), c.golden);
    }
}

} // namespace
} // namespace orvane::test
