// Characters drawn on the null device: the two passes, the blend of each part, the filter, the
// alpha-reference split, the stencil reference of each character and the states put back.
#include "articulated_fixture.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/screen_vertex.h"
#include "platform/d3d9/null_renderer.h"
#include "scene/articulated/articulated.h"
#include "scene/articulated/render_preprocess.h"

#include <cmath>
#include <cstring>

namespace orvane::test {
namespace {

using articulated::CArticulated;
using articulated::CExternalTransformRenderPreprocess3D;
using platform::d3d9::draw_record_t;

// Four 16 × 16 parts side by side, one per blend, 20 pixels apart from x = -30; the last one bent
// by a corner offset, which gives it a centre vertex.
constexpr std::string_view blends_project = R"(project blends
cellmap atlas atlas.png filter nearest
cell c 0 0 16 16
pack p
part root - type null
part mix root blend mix
part add root blend add
part sub root blend sub
part mul root blend mul
anime a frames 10
key root HIDE 0 0
key mix CELL 0 c
key mix HIDE 0 0
key mix POSX 0 -30
key mix PRIO 0 1
key add CELL 0 c
key add HIDE 0 0
key add POSX 0 -10
key add PRIO 0 2
key sub CELL 0 c
key sub HIDE 0 0
key sub POSX 0 10
key sub PRIO 0 3
key mul CELL 0 c
key mul HIDE 0 0
key mul POSX 0 30
key mul PRIO 0 4
key mul VERT 0 1,1;0,0;0,0;0,0
)";

constexpr float origin_x = 100;
const char* const part_names[] = {"mix", "add", "sub", "mul"};

class ArticulatedRender : public articulated_test {
protected:
    void SetUp() override
    {
        articulated_test::SetUp();
        write_parts(blends_project, "b");
        write_image("b/atlas.png", 16, 16);
        character = CArticulated::Create(file("b/blends.sspj").c_str());
        ASSERT_NE(character, nullptr);
        character->Advance(0);
        character->SetPosition(origin_x, 100, 0.5f);
        device = D3D_GetDevice();
        null = platform::d3d9::null_renderer_of(device);
        ASSERT_NE(null, nullptr);
        ASSERT_EQ(device->BeginScene(), S_OK);
    }
    void TearDown() override
    {
        device->EndScene();
        character.reset();
        articulated_test::TearDown();
    }

    void render(const std::vector<std::int32_t>& filter = {}, DWORD alpha_reference = 0)
    {
        CExternalTransformRenderPreprocess3D preprocess(nullptr, {0, 0, 640, 480}, alpha_reference);
        character->Render(preprocess, filter);
    }

    // The part a draw shows, by the centre of its vertices.
    static std::string part_of(const draw_record_t& draw)
    {
        float sum = 0;
        const std::size_t count = draw.vertices.size() / sizeof(TVertex);
        for (std::size_t i = 0; i < count; ++i) {
            TVertex vertex;
            std::memcpy(&vertex, draw.vertices.data() + i * sizeof(TVertex), sizeof vertex);
            sum += vertex.x;
        }
        const int offset = int(std::floor(sum / float(count) + 0.5f - origin_x));
        for (int i = 0; i < 4; ++i)
            if (offset == -30 + 20 * i)
                return part_names[i];
        return "at " + std::to_string(offset);
    }
    std::vector<std::string> parts_drawn(std::size_t from, std::size_t count) const
    {
        std::vector<std::string> names;
        for (std::size_t i = from; i < from + count && i < null->draws.size(); ++i)
            names.push_back(part_of(null->draws[i]));
        return names;
    }
    static DWORD rs(const draw_record_t& draw, D3DRENDERSTATETYPE state) { return draw.state.render[state]; }

    std::shared_ptr<CArticulated> character;
    IDirect3DDevice9* device = nullptr;
    platform::d3d9::null_renderer_t* null = nullptr;
};

TEST_F(ArticulatedRender, TheDepthPassStampsFrontToBackAndTheColourPassDrawsInOrder)
{
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE); // the depth pass keeps the caller's
    render();
    ASSERT_EQ(null->draws.size(), 8u);
    EXPECT_EQ(parts_drawn(0, 4), (std::vector<std::string>{"mul", "sub", "add", "mix"}));
    EXPECT_EQ(parts_drawn(4, 4), (std::vector<std::string>{"mix", "add", "sub", "mul"}));
    for (std::size_t i = 0; i < 8; ++i) {
        const draw_record_t& draw = null->draws[i];
        const bool depth = i < 4;
        EXPECT_EQ(draw.kind, platform::d3d9::draw_kind_t::indexed_up);
        EXPECT_EQ(draw.stride, 28u);
        if (part_of(draw) == "mul") {
            EXPECT_EQ(draw.primitive_count, 4u);
            EXPECT_EQ(draw.indices, (std::vector<std::uint32_t>{0, 1, 4, 1, 3, 4, 3, 2, 4, 2, 0, 4}));
        } else {
            EXPECT_EQ(draw.primitive_count, 2u);
            EXPECT_EQ(draw.indices, (std::vector<std::uint32_t>{2, 0, 1, 1, 3, 2}));
        }
        EXPECT_EQ(draw.state.fvf, TVERTEX_FVF);
        EXPECT_EQ(rs(draw, D3DRS_STENCILENABLE), 1u);
        EXPECT_EQ(rs(draw, D3DRS_STENCILREF), 1u);
        EXPECT_EQ(rs(draw, D3DRS_CULLMODE), DWORD(D3DCULL_NONE));
        EXPECT_EQ(rs(draw, D3DRS_COLORWRITEENABLE), depth ? 0u : 0xFu) << i;
        EXPECT_EQ(rs(draw, D3DRS_STENCILFUNC), DWORD(depth ? D3DCMP_ALWAYS : D3DCMP_EQUAL)) << i;
        EXPECT_EQ(rs(draw, D3DRS_STENCILPASS), DWORD(depth ? D3DSTENCILOP_REPLACE : D3DSTENCILOP_KEEP)) << i;
        EXPECT_EQ(rs(draw, D3DRS_ZENABLE), depth ? 1u : 0u) << i;
        EXPECT_EQ(rs(draw, D3DRS_ZWRITEENABLE), depth ? 1u : 0u) << i;
        EXPECT_EQ(rs(draw, D3DRS_ALPHATESTENABLE), depth ? 1u : 0u) << i;
        if (depth) { // LESSEQUAL, the device's own, made strict
            EXPECT_EQ(rs(draw, D3DRS_ZFUNC), DWORD(D3DCMP_LESS));
        }
    }
    ASSERT_EQ(null->clears.size(), 1u);
    EXPECT_EQ(null->clears[0].call.flags, DWORD(D3DCLEAR_STENCIL));
}

TEST_F(ArticulatedRender, EachBlendSetsItsStatesAndTheMulStageFadesToWhite)
{
    struct blend_case {
        const char* part;
        DWORD separate, op, source, dest, op_alpha, source_alpha, dest_alpha, stage1_colour;
    };
    const blend_case cases[] = {
        {"mix", FALSE, D3DBLENDOP_ADD, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, 0, 0, 0, D3DTOP_DISABLE},
        {"add", FALSE, D3DBLENDOP_ADD, D3DBLEND_SRCALPHA, D3DBLEND_ONE, 0, 0, 0, D3DTOP_DISABLE},
        {"sub", TRUE, D3DBLENDOP_REVSUBTRACT, D3DBLEND_SRCALPHA, D3DBLEND_ONE, D3DBLENDOP_REVSUBTRACT, D3DBLEND_ZERO,
         D3DBLEND_DESTALPHA, D3DTOP_DISABLE},
        {"mul", TRUE, D3DBLENDOP_ADD, D3DBLEND_ZERO, D3DBLEND_SRCCOLOR, D3DBLENDOP_ADD, D3DBLEND_INVSRCALPHA,
         D3DBLEND_ONE, D3DTOP_BLENDCURRENTALPHA},
    };
    device->SetRenderState(D3DRS_TEXTUREFACTOR, 0x80808080);
    render();
    ASSERT_EQ(null->draws.size(), 8u);
    for (std::size_t i = 0; i < 4; ++i) {
        const draw_record_t& draw = null->draws[4 + i];
        const blend_case& c = cases[i];
        ASSERT_EQ(part_of(draw), c.part);
        EXPECT_EQ(rs(draw, D3DRS_ALPHABLENDENABLE), 1u) << c.part;
        EXPECT_EQ(rs(draw, D3DRS_SEPARATEALPHABLENDENABLE), c.separate) << c.part;
        EXPECT_EQ(rs(draw, D3DRS_BLENDOP), c.op) << c.part;
        EXPECT_EQ(rs(draw, D3DRS_SRCBLEND), c.source) << c.part;
        EXPECT_EQ(rs(draw, D3DRS_DESTBLEND), c.dest) << c.part;
        if (c.separate) {
            EXPECT_EQ(rs(draw, D3DRS_BLENDOPALPHA), c.op_alpha) << c.part;
            EXPECT_EQ(rs(draw, D3DRS_SRCBLENDALPHA), c.source_alpha) << c.part;
            EXPECT_EQ(rs(draw, D3DRS_DESTBLENDALPHA), c.dest_alpha) << c.part;
        }
        const auto& stage1 = draw.state.stage[1];
        EXPECT_EQ(stage1[D3DTSS_COLOROP], c.stage1_colour) << c.part;
        if (c.stage1_colour == D3DTOP_BLENDCURRENTALPHA) {
            EXPECT_EQ(stage1[D3DTSS_COLORARG1], D3DTA_CURRENT);
            EXPECT_EQ(stage1[D3DTSS_COLORARG2], D3DTA_TFACTOR);
            EXPECT_EQ(stage1[D3DTSS_ALPHAOP], DWORD(D3DTOP_SELECTARG1));
            EXPECT_EQ(stage1[D3DTSS_ALPHAARG1], D3DTA_CURRENT);
            EXPECT_EQ(stage1[D3DTSS_RESULTARG], D3DTA_CURRENT);
            EXPECT_EQ(draw.state.stage[2][D3DTSS_COLOROP], DWORD(D3DTOP_DISABLE));
            EXPECT_EQ(rs(draw, D3DRS_TEXTUREFACTOR), 0xFFFFFFFFu);
        }
    }
    // The depth pass blends as a mix, whatever the part's blend.
    EXPECT_EQ(rs(null->draws[0], D3DRS_DESTBLEND), DWORD(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(null->draws[0].state.stage[1][D3DTSS_COLOROP], DWORD(D3DTOP_DISABLE));
}

TEST_F(ArticulatedRender, AFilterOfMixAndMulSkipsTheAddAndSubParts)
{
    render({1, 4});
    EXPECT_EQ(parts_drawn(0, 8), (std::vector<std::string>{"mul", "mix", "mix", "mul"}));
}

TEST_F(ArticulatedRender, AHiddenTransparentOrOffDepthCharacterDrawsNothing)
{
    struct hidden_case {
        const char* what;
        void (*hide)(CArticulated&);
    };
    const hidden_case cases[] = {
        {"alpha 0", [](CArticulated& c) { c.SetAlpha(0); }},
        {"colour alpha byte 0", [](CArticulated& c) { c.SetColor(0x00FFFFFF); }},
        {"not visible", [](CArticulated& c) { c.SetVisible(false); }},
        {"depth -0.1", [](CArticulated& c) { c.SetPosition(origin_x, 100, -0.1f); }},
        {"depth 1.1", [](CArticulated& c) { c.SetPosition(origin_x, 100, 1.1f); }},
    };
    for (const hidden_case& c : cases) {
        character->SetAlpha(1);
        character->SetColor(0xFFFFFFFF);
        character->SetVisible(true);
        character->SetPosition(origin_x, 100, 0.5f);
        c.hide(*character);
        null->draws.clear();
        render();
        EXPECT_TRUE(null->draws.empty()) << c.what;
    }
}

TEST_F(ArticulatedRender, ANonZeroAlphaReferenceDrawsTheDepthPassTwice)
{
    render({}, 0);
    EXPECT_EQ(null->draws.size(), 8u) << "reference 0: each part once per pass";

    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_ALPHAREF, 9);
    null->draws.clear();
    render({}, 247);
    // The colour pass writes no depth, so only the depth pass splits.
    ASSERT_EQ(null->draws.size(), 12u);
    for (std::size_t i = 0; i < 8; i += 2) {
        const draw_record_t& opaque = null->draws[i];
        const draw_record_t& rest = null->draws[i + 1];
        EXPECT_EQ(part_of(opaque), part_of(rest));
        EXPECT_EQ(rs(opaque, D3DRS_ALPHAREF), 247u);
        EXPECT_EQ(rs(opaque, D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATEREQUAL));
        EXPECT_EQ(rs(opaque, D3DRS_ZWRITEENABLE), 1u);
        EXPECT_EQ(rs(rest, D3DRS_ALPHAFUNC), DWORD(D3DCMP_LESS));
        EXPECT_EQ(rs(rest, D3DRS_ZWRITEENABLE), 0u);
    }
    DWORD value = 0;
    device->GetRenderState(D3DRS_ALPHAFUNC, &value);
    EXPECT_EQ(value, DWORD(D3DCMP_GREATEREQUAL));
    device->GetRenderState(D3DRS_ALPHAREF, &value);
    EXPECT_EQ(value, 9u);
}

TEST_F(ArticulatedRender, EveryCapturedStateIsPutBackAfterRendering)
{
    device->SetRenderState(D3DRS_TEXTUREFACTOR, 0x12345678);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_STENCILREF, 9);
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_MIRROR);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device->SetFVF(0x112);
    const platform::d3d9::device_state_t before = device->state();
    render();
    ASSERT_EQ(null->draws.size(), 8u);
    EXPECT_EQ(rs(null->draws[0], D3DRS_ZFUNC), DWORD(D3DCMP_GREATER));
    const platform::d3d9::device_state_t& after = device->state();
    EXPECT_EQ(after.render, before.render);
    EXPECT_EQ(after.sampler, before.sampler);
    EXPECT_EQ(after.stage, before.stage);
    EXPECT_EQ(after.fvf, before.fvf);
    EXPECT_EQ(after.textures, before.textures);
    EXPECT_EQ(after.indices, before.indices);
}

TEST_F(ArticulatedRender, PointSampledPartsLandOnWholePixels)
{
    character->SetPosition(origin_x + 0.3f, 100.2f, 0.5f);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    render();
    ASSERT_EQ(null->draws.size(), 8u);
    TVertex vertex;
    ASSERT_EQ(part_of(null->draws[1]), "sub");
    std::memcpy(&vertex, null->draws[1].vertices.data(), sizeof vertex);
    // sub's left edge at 110.3 - 8 = 102.3, its top at 92.2.
    EXPECT_EQ(vertex.x, 101.5f);
    EXPECT_EQ(vertex.y, 91.5f);

    // Linear filtering (the device's, here) draws them where they are.
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    character->SetPosition(origin_x + 0.3f, 100.2f, 0.5f);
    null->draws.clear();
    render();
    ASSERT_EQ(null->draws.size(), 8u);
    std::memcpy(&vertex, null->draws[1].vertices.data(), sizeof vertex);
    EXPECT_NEAR(vertex.x, 102.3f, 1e-4f);
    EXPECT_NEAR(vertex.y, 92.2f, 1e-4f);
}

// One preprocessor around many characters: each gets the next stencil reference, and the
// stencil is cleared over the bounds again when the reference wraps within the format's bits.
TEST_F(ArticulatedRender, TheStencilReferenceStepsUntilTheFormatWrapsIt)
{
    struct format_case {
        D3DFORMAT format;
        DWORD mask;
        std::size_t clears;
    };
    const format_case cases[] = {
        {D3DFMT_D24S8, 0xFF, 2},
        {D3DFMT_D24X4S4, 0x0F, 2},
        {D3DFMT_D16, 1, 0}, // no stencil: each clear fails, every character takes reference 1
    };
    for (const format_case& c : cases) {
        IDirect3DSurface9* depth = nullptr;
        ASSERT_EQ(device->CreateDepthStencilSurface(640, 480, c.format, D3DMULTISAMPLE_NONE, 0, FALSE, &depth, nullptr),
                  S_OK);
        ASSERT_EQ(device->SetDepthStencilSurface(depth), S_OK);
        null->clears.clear();
        std::vector<DWORD> references;
        {
            CExternalTransformRenderPreprocess3D preprocess(nullptr, {10.7f, 20.2f, 700, 30}, 0);
            for (DWORD i = 0; i < c.mask + 2; ++i) {
                null->draws.clear();
                character->Render(preprocess, {});
                ASSERT_FALSE(null->draws.empty());
                references.push_back(rs(null->draws[0], D3DRS_STENCILREF));
            }
        }
        std::vector<DWORD> expected;
        for (DWORD i = 0; i < c.mask; ++i)
            expected.push_back(i + 1);
        expected.push_back(1);
        expected.push_back(c.mask == 1 ? 1 : 2);
        EXPECT_EQ(references, expected) << c.format;
        ASSERT_EQ(null->clears.size(), c.clears) << c.format;
        for (const auto& clear : null->clears) {
            EXPECT_EQ(clear.call.flags, DWORD(D3DCLEAR_STENCIL));
            ASSERT_EQ(clear.call.areas.size(), 1u);
            const RECT& area = clear.call.areas[0];
            EXPECT_EQ((std::array<LONG, 4>{area.left, area.top, area.right, area.bottom}),
                      (std::array<LONG, 4>{8, 18, 640, 32}));
        }
        device->SetDepthStencilSurface(nullptr);
        depth->Release();
    }
}

} // namespace
} // namespace orvane::test
