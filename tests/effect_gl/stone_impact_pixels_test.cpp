// The two kinds of impact burst side by side on the GL device, drawn with the sample's own
// pictures: sparks with their second ring on the left, stone chips on the right, 0.2 s after they
// struck; the picture matches its golden.
#include "effect/catalogue/elements/stone_impact.h"
#include "effect_gl_fixture.h"
#include "foundation/random.h"
#include "images/image_source.h"
#include "platform/fs/folders.h"

#include "../device/d3d_gl/render_target_image.h"
#include "e2e/golden_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace orvane::test {
namespace {

// The sample's picture of that name drawn from its source into bmp/effect beside the test program,
// under a passing name first so that a test program running beside this one never reads half of it.
void write_sample_picture(const std::string& name)
{
    const std::filesystem::path source = std::filesystem::path(ORVANE_SAMPLE_EFFECT_IMAGES) / (name + ".image");
    std::ifstream in(source, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<std::uint8_t> png = tools::encode_png(tools::image_from_text(text, source.string()));
    const std::filesystem::path folder = platform::fs::module_path().parent_path() / "bmp" / "effect";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / (name + ".png");
    const std::filesystem::path part = path.string() + "." + std::to_string(getpid());
    std::ofstream(part, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::filesystem::rename(part, path);
}

class StoneImpactPixels : public effect_gl_test {};

TEST_F(StoneImpactPixels, sparks_and_chips_side_by_side_at_0_2_s_match_their_golden)
{
    for (const char* name : {"ball_02", "ball_05", "circle_02", "circle_10", "stone_01", "explo_00"})
        write_sample_picture(name);
    look({0, 10, -30}, {0, 0, 0});
    RefreshEffectView();
    effect_random() = Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    efEffect::SpawnStoneImpact(D3DXVECTOR3(-9, 0, 0), 0, 0.5, 3.0f, 10.0f, true);
    efEffect::SpawnStoneImpact(D3DXVECTOR3(9, 0, 0), 1, 0.5, 3.0f, 10.0f, true);
    UpdateEffects(0);
    UpdateEffects(0.2);

    begin_scene(0xFF203040);
    for (const std::int32_t group : {0, 6, 2, 5, 8})
        DrawEffectLayer(group, -1);
    end_scene();
    e2e::expect_matches_golden(render_target_image(device), "stone_impacts");
}

} // namespace
} // namespace orvane::test
