#include "adv/layers/picture_patch.h"
#include "adv/save/scenario_progress.h"
#include "core/view_rect.h"
#include "device/d3d/resources/d3d_texture.h"

#include "adv/fake_sprite.h"
#include "adv/gallery_recorder.h"
#include "adv/layers/picture_fixture.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace orvane;

namespace {

class PicturePort : public test::picture_test {
protected:
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove(adv::PatchMarkerPath(), ignored);
        test::picture_test::TearDown();
    }

    static D3DCOLOR texel(const adv::CLayer& layer, int x, int y)
    {
        D3DLOCKED_RECT locked{};
        IDirect3DTexture9* texture = layer.texture->plain_texture();
        EXPECT_EQ(texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY), S_OK);
        const auto* row = static_cast<const std::byte*>(locked.pBits) + std::ptrdiff_t(y) * locked.Pitch;
        D3DCOLOR colour = 0;
        std::memcpy(&colour, row + std::ptrdiff_t(x) * 4, 4);
        texture->UnlockRect(0);
        return colour;
    }
    // The layer's texture white again (a managed texture is filled through a lock).
    static void whiten(const adv::CLayer& layer)
    {
        D3DLOCKED_RECT locked{};
        IDirect3DTexture9* texture = layer.texture->plain_texture();
        ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
        for (UINT y = 0; y < layer.texture->tex_height; ++y)
            std::memset(static_cast<std::byte*>(locked.pBits) + std::ptrdiff_t(y) * locked.Pitch, 0xFF,
                        std::size_t(layer.texture->tex_width) * 4);
        texture->UnlockRect(0);
    }
    // The texels of the layer's texture that are not white.
    static std::vector<std::pair<int, int>> patched(const adv::CLayer& layer)
    {
        std::vector<std::pair<int, int>> out;
        for (UINT y = 0; y < layer.texture->tex_height; ++y)
            for (UINT x = 0; x < layer.texture->tex_width; ++x)
                if (texel(layer, int(x), int(y)) != 0xFFFFFFFF)
                    out.emplace_back(int(x), int(y));
        return out;
    }
    static std::vector<std::pair<int, int>> square(int left, int top, int right, int bottom)
    {
        std::vector<std::pair<int, int>> out;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                out.emplace_back(x, y);
        return out;
    }
    // A white background layer "BG" of that size and a red 4 × 4 difference picture.
    void background(int width, int height)
    {
        write_picture("visual\\" + tag() + "bg", width, height);
        write_picture("visual\\" + tag() + "d", 4, 4, 0xFFFF0000);
        pictures().layer((tag() + "bg").c_str(), "", 0, 0, 0, 0, -1, -1, -1);
        ASSERT_NE(adv::FindLayerPlane("BG"), nullptr);
    }
    void patch(int x, int y, const char* layer = "") { pictures().patch((tag() + "d").c_str(), layer, x, y); }
    static void put_marker() { test::write_file_bytes(adv::PatchMarkerPath(), "x"); }
    static bool marker_left() { return std::filesystem::exists(adv::PatchMarkerPath()); }
    static std::size_t count(const std::string& text, const std::string& what)
    {
        std::size_t n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
};

using cells = std::vector<std::pair<int, int>>;

TEST_F(PicturePort, APatchPastesIntoTheLastLayerAndIsCutToItsTexture)
{
    test::gallery_recorder_t gallery;
    background(16, 16);
    put_marker();
    patch(2, 3);
    EXPECT_EQ(patched(*adv::FindLayerPlane("BG")), square(2, 3, 6, 7));
    EXPECT_EQ(texel(*adv::FindLayerPlane("BG"), 2, 3), 0xFFFF0000u);
    EXPECT_FALSE(marker_left()) << "written, then deleted";
    EXPECT_EQ(gallery.seen, (std::vector<std::string>{tag() + "bg", tag() + "d"}));

    struct case_t {
        int x, y;
        cells added;
    };
    const case_t cases[] = {
        {14, -2, square(14, 0, 16, 2)},
        {-3, 13, square(0, 13, 1, 16)},
        {16, 0, {}},
        {0, -4, {}},
        {2147483647, 2147483647, {}},
        {-2147483647 - 1, 0, {}},
    };
    for (const case_t& c : cases) {
        whiten(*adv::FindLayerPlane("BG"));
        patch(c.x, c.y, "BG");
        EXPECT_EQ(patched(*adv::FindLayerPlane("BG")), c.added) << c.x << ", " << c.y;
    }
    EXPECT_EQ(count(log_text(), "_patch: the picture misses the layer"), 4u);
}

TEST_F(PicturePort, WithLimitDifferenceCgAPatchFrom512OnDoesNothing)
{
    background(1024, 8);
    struct case_t {
        bool limited;
        int x, y;
        bool pasted;
    };
    const case_t cases[] = {
        {true, 512, 0, false}, {true, 0, 600, false}, {true, 508, 0, true}, {false, 512, 0, true},
    };
    for (const case_t& c : cases) {
        settings.limit_difference_cg = c.limited;
        whiten(*adv::FindLayerPlane("BG"));
        put_marker();
        patch(c.x, c.y);
        EXPECT_EQ(patched(*adv::FindLayerPlane("BG")).empty(), !c.pasted) << c.x << ", " << c.y;
        EXPECT_EQ(marker_left(), !c.pasted) << "the marker is only touched by a paste";
    }
}

TEST_F(PicturePort, APatchWithoutItsLayerOrWithABadPictureLeavesTheTextureAsItWas)
{
    background(16, 16);
    put_marker();
    patch(0, 0, "Nowhere");
    EXPECT_TRUE(marker_left()) << "nothing to paste into";

    std::string cut = png(4, 4, 0xFFFF0000);
    cut.resize(cut.size() - 20);
    std::string huge = png(1, 1, 0xFFFF0000);
    huge[16] = 0, huge[17] = 0, huge[18] = 0x4E, huge[19] = 0x20; // IHDR width 20000
    for (const std::string& damaged : {cut, huge, std::string("not a picture")}) {
        write_picture("visual\\" + tag() + "d", damaged);
        patch(0, 0);
        EXPECT_TRUE(patched(*adv::FindLayerPlane("BG")).empty());
    }
    EXPECT_EQ(count(log_text(), "_patch: damaged picture \"visual\\" + tag() + "d\""), 3u);
    EXPECT_FALSE(marker_left());
}

TEST_F(PicturePort, ASpriteIsNamedPlacedAndStartedAsTheScriptAsks)
{
    test::fake_sprite_port_t sprites;
    auto data = sprites.add("BIRD");
    data->labels = {"FLY"};
    core::apply_letterbox(2000, 1080); // scale 1.5, 40 pixels in
    pictures().sprite("bird", "", 0.5, 0.25, "FLY", true);
    pictures().sprite("Bird", nullptr, 0, 0, "FLY", false);
    pictures().sprite("bird", "Named", 0, 0, "", false);
    EXPECT_EQ(layer_names(), (std::vector<std::string>{"sp0000", "sp0001", "Named"}));
    EXPECT_EQ(sprites.created, (std::vector<std::string>{"BIRD", "BIRD", "BIRD"}));
    const adv::CSprite* first = adv::FindLayerSprite("sp0000");
    EXPECT_FLOAT_EQ(first->sprite().x, 0.5f * 1280 * 1.5f + 40);
    EXPECT_FLOAT_EQ(first->sprite().y, 0.25f * 720 * 1.5f);
    EXPECT_EQ(first->baseX, first->sprite().x);
    EXPECT_EQ(data->plays, (std::vector<std::string>{"FLY/24", "FLY/8"}));
    EXPECT_EQ(adv::last_layer_name(), "Named");

    pictures().sprite("nothing", "", 0, 0, "", false);
    EXPECT_EQ(adv::FindLayerSprite("sp0002"), nullptr);
    EXPECT_EQ(adv::last_layer_name(), "sp0002");
}

TEST_F(PicturePort, PlayMovieClearsTheSceneAndAnswersFalse)
{
    for (const bool replaying : {false, true}) {
        pictures().layer("", "", 255, 0, 0, 0, -1, -1, -1);
        pictures().layer("", "Fog", 255, 0, 0, 0, -1, -1, -1);
        ASSERT_EQ(layer_names().size(), 2u);
        adv::scenario_progress().replayActive = replaying;
        EXPECT_FALSE(pictures().playmovie("op"));
        EXPECT_TRUE(layer_names().empty());
    }
}

TEST_F(PicturePort, TheModelCommandsLogThatThereIsNoModelLibrary)
{
    test::gallery_recorder_t gallery;
    const std::string layer_error = sjis("エラー：Live2がリンクされていないため _l2d_layer は未実装です。");
    const std::string stand_error = sjis("エラー：Live2がリンクされていないため _l2d_stand は未実装です。");
    pictures().l2d_layer("model", "", 0);
    pictures().l2d_layer("#copy", "Chara", 0);
    EXPECT_EQ(count(log_text(), layer_error), 2u);
    EXPECT_EQ(gallery.seen, std::vector<std::string>{"model"});
    EXPECT_EQ(adv::last_layer_name(), "Chara");
    EXPECT_TRUE(layer_names().empty()) << "nothing is loaded";

    pictures().l2d_stand("model", 1, 0, 1.0);
    EXPECT_EQ(count(log_text(), stand_error), 1u);
    EXPECT_EQ(adv::last_layer_name(), "model");
}

TEST_F(PicturePort, AModelStandWithAnEmptyNameFadesAndRemovesTheModelStandsOnly)
{
    pictures().layer("", "", 255, 0, 0, 0, -1, -1, -1);
    adv::AddLayerEntry(adv::layer_model_stand, "s_model", nullptr, 100);
    adv::AddLayerEntry(adv::layer_stand, "s_person", nullptr, 100);
    pictures().l2d_stand("", 1, 0, -1);
    EXPECT_EQ(layer_names(), (std::vector<std::string>{"BG", "s_person", "FADE"}));
    EXPECT_EQ(adv::FindLayerPlane("FADE")->queue.commands[0].duration, 0.3);
    EXPECT_EQ(log_text().find(sjis("エラー")), std::string::npos) << "the one call that logs nothing";
    EXPECT_EQ(adv::last_layer_name(), "");
}

TEST_F(PicturePort, ClearPriorityRenameAndCurtainAsTheScriptsUseThem)
{
    adv::scenario_state().backgroundColor = 0xFF336699;
    adv::save_snapshot().snapshotRequested = false;
    pictures().layer("", "Fog", 255, 0, 0, 0, 4, -1, -1);
    pictures().clear("Nothing");
    EXPECT_EQ(adv::scenario_state().backgroundColor, 0xFF336699u);
    EXPECT_TRUE(adv::save_snapshot().snapshotRequested) << "a clear asks for a save snapshot";
    pictures().clear("");
    EXPECT_EQ(adv::scenario_state().backgroundColor, 0xFF000000u);
    EXPECT_TRUE(layer_names().empty());

    pictures().layer("", "Fog", 255, 0, 0, 0, 4, -1, -1);
    pictures().priority("fo", -1);
    EXPECT_EQ(adv::FindLayerEntry("Fog")->priority, 4) << "a negative priority is not taken";
    EXPECT_EQ(adv::last_layer_name(), "fo");
    pictures().priority("Mist", 7);
    pictures().rename("Mist", "Cloud");
    EXPECT_EQ(adv::last_layer_name(), "fo") << "no such layer: nothing changes";

    struct case_t {
        int screenWidth;
        double seconds;
        bool lowCancel;
        double curtain;
        bool skipping;
    };
    const case_t cases[] = {
        {1280, 1.0, false, 0, false}, {1440, -1, false, 0.5, false}, {1440, 2.0, true, 2.0, true},
    };
    for (const case_t& c : cases) {
        core::apply_letterbox(c.screenWidth, 720);
        adv::scenario_state() = {};
        adv::scenario_state().skipActive = adv::scenario_state().skipToggle = 1;
        settings.msg_skip_low_cancel = c.lowCancel;
        pictures().curtain(true, c.seconds);
        EXPECT_EQ(adv::scenario_state().curtainSeconds, c.curtain) << c.screenWidth;
        EXPECT_EQ(adv::scenario_state().curtainClosing, c.curtain > 0);
        EXPECT_EQ(bool(adv::scenario_state().skipActive), c.skipping);
        EXPECT_EQ(bool(adv::scenario_state().skipToggle), c.skipping);
    }
}

} // namespace

namespace {

// A picture layer's pivot and position are in the screen pixels its quad is drawn in, in every
// window: a whole-canvas picture then stands at the screen rectangle's centre, where a capture of
// the screen stands, and one made after such a capture at the same priority is drawn over it.
TEST_F(PicturePort, APictureLayerIsPlacedInScreenPixelsInEveryWindow)
{
    struct window_case_t {
        int width, height;
        core::view_rect_t screen; // the 1280 x 720 canvas on that screen
    };
    const window_case_t cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {640, 360, {0, 0, 640, 360}},
        {960, 540, {0, 0, 960, 540}},
        {1440, 1080, {0, 135, 1440, 945}},
        {1920, 1200, {0, 60, 1920, 1140}},
    };
    const std::string picture = "visual\\" + tag();
    write_picture(picture, 1280, 720);
    const core::view_rect_t saved_rect = core::view_rect();
    const double saved_scale = core::view_scale();
    for (const window_case_t& c : cases) {
        core::apply_letterbox(c.width, c.height);
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        const float centre_x = float(c.screen.left + c.screen.right) / 2,
                    centre_y = float(c.screen.top + c.screen.bottom) / 2;
        // A layer standing where a capture of the screen stands, made first.
        pictures().layer("", "Shot", 255, 0, 0, 0, 0, -1, -1);
        adv::CLayer* shot = adv::FindLayerPlane("Shot");
        shot->position[0] = centre_x;
        shot->position[1] = centre_y;

        pictures().layer(tag().c_str(), "", 255, 0, 0, 0, -1, -1, -1);
        adv::CLayer* layer = adv::FindLayerPlane("BG");
        ASSERT_NE(layer, nullptr) << where;
        EXPECT_FLOAT_EQ(layer->position[0], centre_x) << where;
        EXPECT_FLOAT_EQ(layer->position[1], centre_y) << where;
        EXPECT_FLOAT_EQ(layer->pivot[0], float(c.screen.right - c.screen.left) / 2) << where;
        EXPECT_FLOAT_EQ(layer->pivot[1], float(c.screen.bottom - c.screen.top) / 2) << where;
        ASSERT_EQ(layer->Transform(true), S_OK) << where;
        EXPECT_FLOAT_EQ(layer->bounds[0], float(c.screen.left) - 0.5f) << where;
        EXPECT_FLOAT_EQ(layer->bounds[1], float(c.screen.top) - 0.5f) << where;
        EXPECT_FLOAT_EQ(layer->bounds[2], float(c.screen.right) - 0.5f) << where;
        EXPECT_FLOAT_EQ(layer->bounds[3], float(c.screen.bottom) - 0.5f) << where;
        adv::SortLayers();
        EXPECT_EQ(layer_names(), (std::vector<std::string>{"Shot", "BG"})) << where;
        adv::RemoveLayers(nullptr);
    }
    core::view_rect() = saved_rect;
    core::view_scale() = saved_scale;
}

} // namespace
