#include "core/display_aspect.h"
#include "foundation/log/log.h"
#include "scene/field/field_extend.h"
#include "settings_text_kit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

namespace orvane {
namespace {

using core::SFieldSetting;
using scene::CFieldExtend;
using camera_t = graphic::raw_camera_t;
using perspective_t = graphic::_FLDPERS;

constexpr float degree = 0.017453292f;

class FieldText : public ::testing::Test {
protected:
    void SetUp() override { saved_aspect_ = core::display_aspect(); }
    void TearDown() override { core::display_aspect() = saved_aspect_; }

    // The setting a text fills; the text must parse without an error line.
    static SFieldSetting parsed(const std::string& text)
    {
        SFieldSetting setting;
        test::capturing_t<CFieldExtend> loader(setting);
        EXPECT_TRUE(loader.parse(text)) << text;
        EXPECT_TRUE(loader.lines.empty()) << text << ": " << (loader.lines.empty() ? "" : loader.lines[0]);
        return setting;
    }

    double saved_aspect_ = 0;
};

void expect_colour(const D3DCOLORVALUE& colour, float r, float g, float b, float a)
{
    EXPECT_FLOAT_EQ(colour.r, r);
    EXPECT_FLOAT_EQ(colour.g, g);
    EXPECT_FLOAT_EQ(colour.b, b);
    EXPECT_FLOAT_EQ(colour.a, a);
}

// The light direction rule: normalise (cos a cos b, sin b, sin a cos b).
D3DVECTOR direction_of(float azimuth_degrees, float elevation_degrees)
{
    const float a = azimuth_degrees * degree, b = elevation_degrees * degree;
    const float v[3] = {std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b)};
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / length, v[1] / length, v[2] / length};
}

TEST_F(FieldText, AnEmptyTextKeepsEveryDefault)
{
    core::display_aspect() = 4.0 / 3.0;
    const SFieldSetting s = parsed("// nothing but a comment\r\n");
    EXPECT_EQ(s.bg_color, 0u);
    EXPECT_EQ(s.bg_scale_u, 1.0f);
    EXPECT_EQ(s.sky_size, (std::array<float, 4>{1000, 100, 1000, 9}));
    EXPECT_EQ(s.glare_directions, 0);
    EXPECT_EQ(s.camera_min[camera_t::x], -FLT_MAX);
    EXPECT_EQ(s.camera_max[camera_t::z], FLT_MAX);
    EXPECT_EQ(s.camera_min[camera_t::yaw], 0.0f);
    EXPECT_EQ(s.camera_max[camera_t::yaw], 6.2831855f);
    EXPECT_EQ(s.camera_min[camera_t::pitch], 0.34906584f);
    EXPECT_EQ(s.camera_max[camera_t::pitch], 0.69813168f);
    EXPECT_EQ(s.camera_min[camera_t::distance], 80.0f);
    EXPECT_EQ(s.camera_max[camera_t::distance], 240.0f);
    EXPECT_EQ(s.follow_rates, (std::array<float, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.camera[camera_t::pitch], 0.34906584f);
    EXPECT_EQ(s.camera[camera_t::distance], 80.0f);
    EXPECT_EQ(s.perspective[perspective_t::fov], 0.19634955f);
    EXPECT_EQ(s.perspective[perspective_t::aspect], float(4.0 / 3.0));
    EXPECT_EQ(s.perspective[perspective_t::near_z], 1.0f);
    EXPECT_EQ(s.perspective[perspective_t::far_z], 2000.0f);
    EXPECT_EQ(s.lights[0].Type, D3DLIGHT_DIRECTIONAL);
    expect_colour(s.lights[0].Diffuse, 0.7f, 0.7f, 0.7f, 1.0f);
    EXPECT_EQ(s.lights[0].Direction.x, 1.0f);
    EXPECT_EQ(s.light_enabled, (std::array<std::int32_t, 8>{}));
    EXPECT_EQ(s.ambient, 0xFF000000u);
    EXPECT_EQ(s.shadow, (std::array<float, 3>{0, 0, 0.1f}));
    EXPECT_EQ(s.shadow_map, (std::array<float, 2>{0, 0}));
    EXPECT_EQ(s.brightness, 1.0f);
    EXPECT_EQ(s.fog_follow_distance, 0.0f);
}

TEST_F(FieldText, DirectivesStoreTheirValues)
{
    struct case_t {
        std::string text;
        std::function<void(const SFieldSetting&)> check;
    };
    const case_t cases[] = {
        {"@title \"the grotto\" 1 2 3 4 5 6", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_image, ""); }},
        {"@title t 1 2 3 4 5 6 7 8 9 10 11 dropped @ambient 1 2 3",
         [](const SFieldSetting& s) { EXPECT_EQ(s.ambient, 0xFF010203u); }},
        {"@title t 1 2 3 4 5 6 7 8 9 10 11 @ambient 1 2 3",
         [](const SFieldSetting& s) { EXPECT_EQ(s.ambient, 0xFF010203u); }},
        {"@bg_image back.png 2 0.5",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.bg_image, "back.png");
             EXPECT_EQ(s.bg_scale_u, 2.0f);
             EXPECT_EQ(s.bg_scale_v, 0.5f);
             EXPECT_EQ(s.bg_color, 0xFFFFFFFFu);
         }},
        {"@bg_color 10 20 30 @bg_image b 1 1", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_color, 0xFF0A141Eu); }},
        {"@bg_image b 1 1 @bg_color 10 20 30", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_color, 0xFF0A141Eu); }},
        {"@bg_color 0 0 0 @bg_image b 1 1", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_color, 0xFF000000u); }},
        {"@bg_color 256 -1 511", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_color, 0xFF00FFFFu); }},
        {"@bg_form pipe", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_form, 1); }},
        {"@bg_form SPHERE", [](const SFieldSetting& s) { EXPECT_EQ(s.bg_form, 2); }},
        {"@bg_form landscape",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.bg_form, 3);
             EXPECT_EQ(s.bg_form_value, 0.0f);
         }},
        {"@bg_form landscape -12.5 @bg_form flat",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.bg_form, 0);
             EXPECT_EQ(s.bg_form_value, -12.5f);
         }},
        {"@sky clouds.png 0.1 -0.2",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.sky_image, "clouds.png");
             EXPECT_EQ(s.sky_scroll_u, 0.1f);
             EXPECT_EQ(s.sky_scroll_v, -0.2f);
         }},
        {"@camera 1 2 3 90 45 70",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.camera.values, (std::array<float, 6>{1, 2, 3, 90 * degree, 45 * degree, 70}));
         }},
        {"@camera_pos -10 -20 -30 10 20 30",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.camera_min.values, (std::array<float, 6>{-10, -20, -30, 0, 0.34906584f, 80}));
             EXPECT_EQ(s.camera_max.values, (std::array<float, 6>{10, 20, 30, 6.2831855f, 0.69813168f, 240}));
         }},
        {"@camera_axis 10 350",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.camera_min[camera_t::yaw], 10 * degree);
             EXPECT_EQ(s.camera_max[camera_t::yaw], 350 * degree);
         }},
        {"@camera_axis 350 10",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.camera_min[camera_t::yaw], 350 * degree);
             EXPECT_EQ(s.camera_max[camera_t::yaw], 10 * degree + 6.2831855f);
             EXPECT_FLOAT_EQ(s.camera_max[camera_t::yaw], 370 * degree);
         }},
        {"@camera_axis 1000 -30",
         [](const SFieldSetting& s) {
             const float min = 1000 * degree;
             const float max = s.camera_max[camera_t::yaw];
             EXPECT_GE(max, min);
             EXPECT_LT(max, min + 6.2831855f);
             EXPECT_NEAR(max, -30 * degree + 3 * 6.2831855f, 1e-5f) << "three turns";
         }},
        {"@camera_axis 1e30 0",
         [](const SFieldSetting& s) { EXPECT_GE(s.camera_max[camera_t::yaw], s.camera_min[camera_t::yaw]); }},
        {"@camera_axis 1e999 5",
         [](const SFieldSetting& s) {
             EXPECT_TRUE(std::isinf(s.camera_min[camera_t::yaw]));
             EXPECT_EQ(s.camera_max[camera_t::yaw], 5 * degree) << "left as written";
         }},
        {"@camera_axis 10 -nan",
         [](const SFieldSetting& s) { EXPECT_TRUE(std::isnan(s.camera_max[camera_t::yaw])); }},
        {"@camera_angle 30 60 @camera_zoom 50 150",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.camera_min[camera_t::pitch], 30 * degree);
             EXPECT_EQ(s.camera_max[camera_t::pitch], 60 * degree);
             EXPECT_EQ(s.camera_min[camera_t::distance], 50.0f);
             EXPECT_EQ(s.camera_max[camera_t::distance], 150.0f);
         }},
        {"@camera_speed 1 2 3 4 5 6 @camera_offset 0 1.5 -2",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.follow_rates, (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
             EXPECT_EQ(s.camera_offset, (std::array<float, 3>{0, 1.5f, -2}));
         }},
        {"@perspective 25 2 500 1.25",
         [](const SFieldSetting& s) { EXPECT_EQ(s.perspective.values, (std::array<float, 4>{25 * degree, 1.25f, 2, 500})); }},
        {"@light 255 255 255 0 90",
         [](const SFieldSetting& s) {
             const D3DLIGHT9& sun = s.lights[0];
             expect_colour(sun.Diffuse, 1, 1, 1, 1);
             expect_colour(sun.Specular, 1, 1, 1, 1);
             expect_colour(sun.Ambient, 0.1f, 0.1f, 0.1f, 0.1f);
             EXPECT_NEAR(sun.Direction.x, 0, 1e-6f);
             EXPECT_NEAR(sun.Direction.y, 1, 1e-6f);
             EXPECT_NEAR(sun.Direction.z, 0, 1e-6f);
             EXPECT_EQ(s.light_enabled[0], 1);
         }},
        {"@light 255 128 0 45 30",
         [](const SFieldSetting& s) {
             const D3DLIGHT9& sun = s.lights[0];
             expect_colour(sun.Diffuse, 1, 128 / 255.0f, 0, 1);
             expect_colour(sun.Ambient, 0.1f, 0.1f * 128 / 255.0f, 0, 0.1f);
             const D3DVECTOR d = direction_of(45, 30);
             EXPECT_FLOAT_EQ(sun.Direction.x, d.x);
             EXPECT_FLOAT_EQ(sun.Direction.y, d.y);
             EXPECT_FLOAT_EQ(sun.Direction.z, d.z);
         }},
        {"@light_diffuse 51 102 153",
         [](const SFieldSetting& s) {
             expect_colour(s.lights[0].Diffuse, 0.2f, 0.4f, 0.6f, 1);
             EXPECT_EQ(s.light_enabled[0], 1);
         }},
        {"@light_specular 255 0 0 @light_ambient 0 255 0",
         [](const SFieldSetting& s) {
             expect_colour(s.lights[0].Specular, 1, 0, 0, 1);
             expect_colour(s.lights[0].Ambient, 0, 1, 0, 1);
             EXPECT_EQ(s.light_enabled[0], 0) << "only the diffuse colour turns the light on";
         }},
        {"@light_dir 180 -45",
         [](const SFieldSetting& s) {
             const D3DVECTOR d = direction_of(180, -45);
             EXPECT_FLOAT_EQ(s.lights[0].Direction.x, d.x);
             EXPECT_FLOAT_EQ(s.lights[0].Direction.y, d.y);
         }},
        {"@ambient 64 64 72 @specular",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.ambient, 0xFF404048u);
             EXPECT_EQ(s.specular, 1);
         }},
        {"@fog 60 200 16 16 24",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.fog, 1);
             EXPECT_EQ(s.fog_start, 60.0f);
             EXPECT_EQ(s.fog_end, 200.0f);
             EXPECT_EQ(s.fog_color, 0xFF101018u);
         }},
        {"@glare",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.glare_intensity, 0.3f);
             EXPECT_EQ(s.glare_alpha, 0.0f);
             EXPECT_EQ(s.glare_length, 0.06f);
             EXPECT_EQ(s.glare_directions, 4);
             EXPECT_EQ(s.glare_steps, 2);
         }},
        {"@glare 0.5 0.25 @fog 1 2 3 4 5",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.glare_intensity, 0.5f);
             EXPECT_EQ(s.glare_alpha, 0.25f);
             EXPECT_EQ(s.glare_length, 0.06f);
             EXPECT_EQ(s.fog, 1) << "the keyword is read as the next directive";
         }},
        {"@glare 1 0.5 0.1 6 3",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.glare_directions, 6);
             EXPECT_EQ(s.glare_steps, 3);
         }},
        {"@shadow 0.5 0.25", [](const SFieldSetting& s) { EXPECT_EQ(s.shadow, (std::array<float, 3>{0.5f, 0.25f, 0.1f})); }},
        {"@shadow 1 2 3", [](const SFieldSetting& s) { EXPECT_EQ(s.shadow, (std::array<float, 3>{1, 2, 3})); }},
        {"@shadowmap", [](const SFieldSetting& s) { EXPECT_EQ(s.shadow_map, (std::array<float, 2>{0.7f, 0.01f})); }},
        {"@shadowmap 0.5", [](const SFieldSetting& s) { EXPECT_EQ(s.shadow_map, (std::array<float, 2>{0.5f, 0.01f})); }},
        {"@shadowmap 0.5 .2 @specular",
         [](const SFieldSetting& s) {
             EXPECT_EQ(s.shadow_map, (std::array<float, 2>{0.5f, 0.2f}));
             EXPECT_EQ(s.specular, 1);
         }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.text);
        c.check(parsed(c.text));
    }
}

TEST_F(FieldText, PerspectiveWithoutAspectTakesTheScreenAtParseTime)
{
    for (const double aspect : {16.0 / 9.0, 4.0 / 3.0}) {
        core::display_aspect() = aspect;
        const SFieldSetting s = parsed("@perspective 25 1 2000\r\n");
        EXPECT_EQ(s.perspective.values, (std::array<float, 4>{25 * degree, float(aspect), 1, 2000}));
    }
}

TEST_F(FieldText, ErrorsNameTheDirectiveAndItsToken)
{
    const std::vector<test::error_case_t> cases = {
        {"@blend alpha", 1, "拡張データの記述が間違ってます。", "@blend"},
        {"@texture t.png", 1, "拡張データの記述が間違ってます。", "@texture"},
        {"flat", 1, "拡張データの記述が間違ってます。", "flat"},
        {"@title t 1 2 3 4 5", 1, "タイトルの指定が間違ってます。", "null"},
        {"@title @fog", 1, "タイトルの指定が間違ってます。", "@fog"},
        {"@title t 1 2 3 4 5 6 seven", 1, "タイトルの指定が間違ってます。", "seven"},
        {"@bg_image b.png 1", 1, "バックグラウンド画像の指定が間違ってます。", "null"},
        {"@bg_color 1 2 x", 1, "バックグラウンド色の指定が間違ってます。", "x"},
        {"@bg_form cube", 1, "バックグラウンド形状の指定が間違ってます。", "cube"},
        {"@bg_form landscape low", 1, "バックグラウンド形状の指定が間違ってます。", "low"},
        {"@sky s.png 1 @fog", 1, "空の指定が間違ってます。", "@fog"},
        {"@camera 1 2 3 4 5", 1, "カメラの指定が間違ってます。", "null"},
        {"@camera_pos 1 2 3 4 5 z", 1, "カメラ位置範囲の指定が間違ってます。", "z"},
        {"@camera_axis 1", 1, "カメラ方角範囲の指定が間違ってます。", "null"},
        {"@camera_angle a 1", 1, "カメラ仰角範囲の指定が間違ってます。", "a"},
        {"@camera_zoom 1", 1, "カメラズーム範囲の指定が間違ってます。", "null"},
        {"@camera_speed 1 1 1 1 1", 1, "カメラ速度の指定が間違ってます。", "null"},
        {"@camera_offset 1 1 q", 1, "カメラオフセットの指定が間違ってます。", "q"},
        {"@perspective 25 1", 1, "パースの指定が間違ってます。", "null"},
        {"@perspective 25 1 2000 wide", 1, "パースの指定が間違ってます。", "wide"},
        {"@light 255 255 255 0", 1, "ライトの指定が間違ってます。", "null"},
        {"@light_diffuse 1 2", 1, "ライトのディフューズの指定が間違ってます。", "null"},
        {"@light_specular r 2 3", 1, "ライトのスペキュラの指定が間違ってます。", "r"},
        {"@light_ambient 1 2 .3", 1, "ライトのアンビエントの指定が間違ってます。", ".3"},
        {"@light_dir 1", 1, "ライトの方向の指定が間違ってます。", "null"},
        {"@ambient 1 2", 1, "アンビエントの指定が間違ってます。", "null"},
        {"@fog 1 2 3 4", 1, "フォグの指定が間違ってます。", "null"},
        {"@glare bright", 1, "グレアの指定が間違ってます。", "bright"},
        {"@glare 1 1 1 .5", 1, "グレアの指定が間違ってます。", ".5"},
        {"@shadow 1", 1, "影の指定が間違ってます。", "null"},
        {"@shadow 1 2 dark", 1, "影の指定が間違ってます。", "dark"},
        {"@shadowmap 0.5 dark", 1, "拡張データの記述が間違ってます。", "dark"},
        {"@camera 0 0 0 0 50 70\r\n@perspective 25 1 2000\r\n@light 255 240 220 45\r\n", 3, "ライトの指定が間違ってます。",
         "null"},
    };
    test::expect_error_lines("CFieldExtend", cases, [] {
        struct field_loader_t : core::SFieldSetting, test::capturing_t<CFieldExtend> {
            field_loader_t() : test::capturing_t<CFieldExtend>(static_cast<core::SFieldSetting&>(*this)) {}
        };
        return std::make_unique<field_loader_t>();
    });
}

TEST_F(FieldText, AFaultKeepsWhatWasReadBeforeIt)
{
    SFieldSetting setting;
    test::capturing_t<CFieldExtend> loader(setting);
    EXPECT_FALSE(loader.parse("@ambient 1 2 3\r\n@fog 1 2 x\r\n@specular"));
    EXPECT_EQ(setting.ambient, 0xFF010203u);
    EXPECT_EQ(setting.fog, 0);
    EXPECT_EQ(setting.specular, 0);
}

TEST_F(FieldText, LoadNeedsTheFileAndLogsNothingWithoutIt)
{
    test::temp_folder folder;
    const std::string path = (folder.path() / "field_env.txt").string();
    log_enabled = 1;
    log_start();
    SFieldSetting setting;
    EXPECT_FALSE(CFieldExtend::Load(setting, path.c_str()));
    EXPECT_EQ(test::read_file_bytes(log_file_path()), "");

    test::write_file_bytes(path, "@ambient 1 2 3\r\n@fog 1\r\n");
    EXPECT_FALSE(CFieldExtend::Load(setting, path.c_str()));
    EXPECT_EQ(setting.ambient, 0xFF010203u);
    EXPECT_EQ(test::read_file_bytes(log_file_path()),
              test::error_line("CFieldExtend", 2, "フォグの指定が間違ってます。", "null", path) + "\r\n");

    test::write_file_bytes(path, "@specular\r\n");
    EXPECT_TRUE(CFieldExtend::Load(setting, path.c_str()));
    EXPECT_EQ(setting.specular, 1);
}

} // namespace
} // namespace orvane
