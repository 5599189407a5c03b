#include "scene/field/xfile_extend.h"
#include "settings_text_kit.h"

#include <gtest/gtest.h>

#include <functional>

namespace orvane {
namespace {

using scene::CXFileExtend;
using block_t = scene::SMaterialExtendBlock;
using loader_t = test::capturing_t<CXFileExtend>;

constexpr std::uint32_t defaults = 0x3001;

// The one block of a text that must parse without an error line.
block_t only_block(const std::string& text)
{
    loader_t loader;
    EXPECT_TRUE(loader.parse(text)) << text;
    EXPECT_TRUE(loader.lines.empty()) << text << ": " << (loader.lines.empty() ? "" : loader.lines[0]);
    EXPECT_EQ(loader.blocks.size(), 1u) << text;
    return loader.blocks.empty() ? block_t{} : loader.blocks[0];
}

TEST(MaterialText, BlocksStartWithTheirDefaults)
{
    loader_t empty;
    EXPECT_TRUE(empty.parse(""));
    EXPECT_TRUE(empty.blocks.empty());

    loader_t loader;
    ASSERT_TRUE(loader.parse("@TEXTURE stone.png\r\n@Material @layer"));
    ASSERT_EQ(loader.blocks.size(), 2u);
    EXPECT_EQ(loader.blocks[0].kind, 1);
    EXPECT_EQ(loader.blocks[0].name, "stone.png");
    EXPECT_EQ(loader.blocks[1].kind, 2);
    EXPECT_EQ(loader.blocks[1].name, "@layer") << "the name is taken whatever it is";
    const block_t& b = loader.blocks[0];
    EXPECT_EQ(b.blend, 1);
    EXPECT_EQ(b.layer, 0);
    EXPECT_EQ(b.flags, defaults);
    EXPECT_EQ(b.zenable, INT_MAX);
    EXPECT_EQ(b.zwrite, INT_MAX);
    EXPECT_EQ(b.cull, INT_MAX);
    EXPECT_EQ(b.zbias, 0);
    EXPECT_EQ(b.bump_value, 255);
    EXPECT_EQ(b.multi_scale_u, 1.0f);
    EXPECT_EQ(b.multi_scale_v, 1.0f);
    EXPECT_EQ(b.trans_value1, 4.0f);
    EXPECT_EQ(b.trans_value2, 0.4f);
    EXPECT_EQ(b.trans_value3, 0);
    EXPECT_EQ(b.renderer_value1, 1.0f);
    EXPECT_EQ(b.renderer_value2, 1.0f);
    EXPECT_EQ(b.water[0], 0.06f);
    EXPECT_EQ(b.water[1], 0.02f);
    EXPECT_TRUE(b.anime_frames.empty());
}

TEST(MaterialText, DirectivesStoreTheirValues)
{
    struct case_t {
        std::string body;
        std::function<void(const block_t&)> check;
    };
    const case_t cases[] = {
        {"@blend none", [](const block_t& b) { EXPECT_EQ(b.blend, 0); }},
        {"@blend COPYA", [](const block_t& b) { EXPECT_EQ(b.blend, 2); }},
        {"@blend alpha0", [](const block_t& b) { EXPECT_EQ(b.blend, 8); }},
        {"@blend alpha3", [](const block_t& b) { EXPECT_EQ(b.blend, 11); }},
        {"@blend sub", [](const block_t& b) { EXPECT_EQ(b.blend, 14); }},
        {"@layer 15", [](const block_t& b) { EXPECT_EQ(b.layer, 15); }},
        {"@zenable usew @zwrite only @cull cw_ccw",
         [](const block_t& b) {
             EXPECT_EQ(b.zenable, 2);
             EXPECT_EQ(b.zwrite, 2);
             EXPECT_EQ(b.cull, 12);
         }},
        {"@zenable false @zwrite true @cull ccw_cw",
         [](const block_t& b) {
             EXPECT_EQ(b.zenable, 0);
             EXPECT_EQ(b.zwrite, 1);
             EXPECT_EQ(b.cull, 13);
         }},
        {"@cull none", [](const block_t& b) { EXPECT_EQ(b.cull, 1); }},
        {"@poket", [](const block_t& b) { EXPECT_EQ(b.flags, 0x3002u); }},
        {"@clip @poket", [](const block_t& b) { EXPECT_EQ(b.flags, 0x3006u); }},
        {"@trans",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, 0x3008u);
             EXPECT_EQ(b.trans_value1, 4.0f);
             EXPECT_EQ(b.trans_value2, 0.4f);
             EXPECT_EQ(b.trans_value3, 0);
         }},
        {"@trans 2.5 51 7",
         [](const block_t& b) {
             EXPECT_EQ(b.trans_value1, 2.5f);
             EXPECT_EQ(b.trans_value2, 51.0f / 255.0f);
             EXPECT_EQ(b.trans_value3, 7);
         }},
        {"@trans .5 @layer 3",
         [](const block_t& b) {
             EXPECT_EQ(b.trans_value1, 0.5f);
             EXPECT_EQ(b.trans_value2, 0.4f);
             EXPECT_EQ(b.layer, 3) << "the keyword is read as the next directive";
         }},
        {"@water",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x10 | 0x4000000);
             EXPECT_EQ(b.water[0], 0.06f);
             EXPECT_EQ(b.water[1], 0.02f);
         }},
        {"@water 0.1",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x10 | 0x4000000);
             EXPECT_EQ(b.water[0], 0.1f);
             EXPECT_EQ(b.water[1], 0.02f);
         }},
        {"@water 0.1 0",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x10);
             EXPECT_EQ(b.water[1], 0.0f);
         }},
        {"@water 0.3 0 @water",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x10 | 0x4000000);
             EXPECT_EQ(b.water[0], 0.06f) << "a second @water starts from the defaults";
         }},
        {"@reflect", [](const block_t& b) { EXPECT_EQ(b.flags, defaults | 0x20); }},
        {"@reflect_caster 1", [](const block_t& b) { EXPECT_EQ(b.flags, defaults | 0x200); }},
        {"@reflect_caster 0", [](const block_t& b) { EXPECT_EQ(b.flags, defaults | 0x400); }},
        {"@bump b.png",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x80);
             EXPECT_EQ(b.bump_texture, "b.png");
             EXPECT_EQ(b.bump_value, 255);
         }},
        {"@bumpmap \"with blank.png\" 40",
         [](const block_t& b) {
             EXPECT_EQ(b.bump_texture, "with blank.png");
             EXPECT_EQ(b.bump_value, 40);
         }},
        {"@cubemap sky.dds",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x800);
             EXPECT_EQ(b.cubemap_name, "sky.dds");
         }},
        {"@normalmap n.png 0.75",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x100);
             EXPECT_EQ(b.normal_texture, "n.png");
             EXPECT_EQ(b.normal_value, 0.75f);
         }},
        {"@multi m.png 2",
         [](const block_t& b) {
             EXPECT_EQ(b.flags, defaults | 0x40);
             EXPECT_EQ(b.multi_texture, "m.png");
             EXPECT_EQ(b.multi_scale_u, 2.0f);
             EXPECT_EQ(b.multi_scale_v, 1.0f);
         }},
        {"@scroll 2 0.5 -0.25 3",
         [](const block_t& b) {
             EXPECT_EQ(b.scroll_mode, 2);
             EXPECT_EQ(b.scroll_speeds, (std::array<float, 3>{0.5f, -0.25f, 3.0f}));
         }},
        {"@scroll 1",
         [](const block_t& b) {
             EXPECT_EQ(b.scroll_mode, 1);
             EXPECT_EQ(b.scroll_speeds, (std::array<float, 3>{0, 0, 0}));
         }},
        {"@anime 3 0.5",
         [](const block_t& b) {
             EXPECT_EQ(b.anime_frames.size(), 3u);
             EXPECT_FALSE(b.anime_frames[0]);
             EXPECT_EQ(b.anime_speed, 0.5f);
         }},
        {"@caster 0 @receiver 0", [](const block_t& b) { EXPECT_EQ(b.flags, 0x1u); }},
        {"@caster 0 @caster 5", [](const block_t& b) { EXPECT_EQ(b.flags, defaults); }},
        {"@zbias 20", [](const block_t& b) { EXPECT_EQ(b.zbias, 16.0f); }},
        {"@zbias -1", [](const block_t& b) { EXPECT_EQ(b.zbias, 0.0f); }},
        {"@zbias 2.5", [](const block_t& b) { EXPECT_EQ(b.zbias, 2.5f); }},
        {"@trace 1 0 +2", [](const block_t& b) { EXPECT_EQ(b.flags, defaults | 0x20000 | 0x80000); }},
        {"@trace 1 1 1 @trace 0 1 0", [](const block_t& b) { EXPECT_EQ(b.flags, defaults | 0x40000); }},
        {"@effect_only @normal_light @fog_disable @light_disable",
         [](const block_t& b) { EXPECT_EQ(b.flags, defaults | 0x4000 | 0x8000 | 0x10000 | 0x100000); }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.body);
        c.check(only_block("@material m\r\n" + c.body + "\r\n"));
    }
}

TEST(MaterialText, ErrorsNameTheDirectiveAndItsToken)
{
    const std::vector<test::error_case_t> cases = {
        {"@layer 1", 1, "拡張データの記述が間違ってます。", "@layer"},
        {"blend", 1, "拡張データの記述が間違ってます。", "blend"},
        {"@material", 1, "名前の指定がありません。", ""},
        {"@material m\r\n@fog", 2, "拡張データの記述が間違ってます。", "@fog"},
        {"@material m\r\nalpha", 2, "拡張データの記述が間違ってます。", "alpha"},
        {"@material m @blend shiny", 1, "ブレンドの指定が間違ってます。", "shiny"},
        {"@material m @blend", 1, "ブレンドの指定が間違ってます。", "null"},
        {"@material m\r\n@layer\r\n16", 3, "レイヤーの指定が間違ってます。", "16"},
        {"@material m @layer -1", 1, "レイヤーの指定が間違ってます。", "-1"},
        {"@material m @layer @clip", 1, "レイヤーの指定が間違ってます。", "@clip"},
        {"@material m @zenable maybe", 1, "Ｚバッファチェックの指定が間違ってます。", "maybe"},
        {"@material m @zwrite usew", 1, "Ｚバッファ書き込みの指定が間違ってます。", "usew"},
        {"@material m @cull left", 1, "カリングの指定が間違ってます。", "left"},
        {"@material m @trans x", 1, "トランスの指定が間違ってます。", "x"},
        {"@material m @trans 1 .5", 1, "トランスの指定が間違ってます。", ".5"},
        {"@material m @water wet", 1, "水面の指定が間違ってます。", "wet"},
        {"@material m @reflect_caster", 1, "特殊な映り込み対象物の指定が間違ってます。", "null"},
        {"@material m @bump @layer", 1, "バンプの指定が間違ってます。", "@layer"},
        {"@material m @bump b.png deep", 1, "バンプの指定が間違ってます。", "deep"},
        {"@material m @cubemap", 1, "キューブマップの指定が間違ってます。", "null"},
        {"@material m @normalmap n.png x", 1, "法線マップの指定が間違ってます。", "x"},
        {"@material m @multi", 1, "マルチレイヤ－の指定が間違ってます。", "null"},
        {"@material m @scroll 3", 1, "スクロールの指定が間違ってます。", "3"},
        {"@material m @scroll 1 fast", 1, "スクロールの指定が間違ってます。", "fast"},
        {"@material m @anime -1 0.5", 1, "アニメーションの指定が間違ってます。", "-1"},
        {"@material m @anime 9999999 0.5", 1, "アニメーションの指定が間違ってます。", "9999999"},
        {"@material m @anime 2", 1, "アニメーションの指定が間違ってます。", "null"},
        {"@material m @caster yes", 1, "キャスターの指定が間違ってます。", "yes"},
        {"@material m @receiver", 1, "レシーバーの指定が間違ってます。", "null"},
        {"@material m @zbias high", 1, "Ｚバイアスの指定が間違ってます。", "high"},
        {"@material m @trace 1 0", 1, "トレースの指定が間違ってます。", "null"},
        {"@material m\r\n@layer 2\r\n\r\n@zbias\r\n", 4, "Ｚバイアスの指定が間違ってます。", "null"},
    };
    test::expect_error_lines("CXFileExtend", cases, [] { return std::make_unique<loader_t>(); });
}

TEST(MaterialText, AFaultKeepsTheBlocksReadSoFar)
{
    loader_t loader;
    EXPECT_FALSE(loader.parse("@texture a.png @layer 2\r\n@material b @blend add @layer 99 @clip"));
    ASSERT_EQ(loader.blocks.size(), 2u);
    EXPECT_EQ(loader.blocks[0].layer, 2);
    EXPECT_EQ(loader.blocks[1].blend, 13);
    EXPECT_EQ(loader.blocks[1].flags, defaults) << "nothing after the fault";
}

TEST(MaterialText, BlocksAreFoundByKindAndNameWithoutCase)
{
    loader_t loader;
    ASSERT_TRUE(loader.parse("@texture Stone.PNG @layer 1\r\n@material stone.png @layer 2\r\n"
                             "@texture stone.png @layer 3"));
    const block_t* by_texture = loader.FindBlock(1, "STONE.png");
    ASSERT_NE(by_texture, nullptr);
    EXPECT_EQ(by_texture->layer, 1) << "the first of two";
    ASSERT_NE(loader.FindBlock(2, "stone.png"), nullptr);
    EXPECT_EQ(loader.FindBlock(2, "stone.png")->layer, 2);
    EXPECT_EQ(loader.FindBlock(2, "grass.png"), nullptr);
    EXPECT_EQ(loader.FindBlock(1, nullptr), nullptr);
}

TEST(MaterialText, CopiesAreWholeAndShareTheirTextures)
{
    loader_t loader;
    ASSERT_TRUE(loader.parse("@material m @anime 2 1 @cubemap c.dds @layer 4"));
    auto* frame = new D3DTexture();
    auto* cube = new D3DTexture();
    loader.blocks[0].anime_frames[1] = scene::texture_ref_t(frame);
    loader.blocks[0].cubemap = scene::texture_ref_t(cube);
    {
        const CXFileExtend copy = loader;
        ASSERT_EQ(copy.blocks.size(), 1u);
        EXPECT_EQ(copy.blocks[0].layer, 4);
        EXPECT_EQ(copy.blocks[0].cubemap_name, "c.dds");
        EXPECT_EQ(copy.blocks[0].anime_frames[1].get(), frame);
        EXPECT_EQ(frame->refcount, 2);
        EXPECT_EQ(cube->refcount, 2);
    }
    EXPECT_EQ(frame->refcount, 1);
    EXPECT_EQ(cube->refcount, 1);
}

} // namespace
} // namespace orvane
