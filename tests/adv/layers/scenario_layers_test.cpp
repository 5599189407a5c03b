#include "adv/layers/scenario_layers.h"

#include "adv/message/scenario_message_port.h"
#include "adv/layers/scenario_picture_port.h"
#include "core/layer3d_ports.h"
#include "device/sound/sound_cache.h"
#include "script/message_port.h"
#include "script/picture_port.h"
#include "script/system_ports.h"

#include "adv/gallery_recorder.h"
#include "adv/message_fixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class ScenarioLayers : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_picture_port();
        adv::install_message_port();
    }
    void TearDown() override
    {
        adv::RemoveLayers(nullptr);
        adv::last_layer_name().clear();
        script::ports::message.uninstall();
        script::ports::picture.uninstall();
        message_window_test::TearDown();
    }
    static script::picture_port& pictures() { return script::ports::picture.get(); }
    static script::message_port& messages() { return script::ports::message.get(); }

    static void colour_layer(const char* name, int priority = -1, double w = -1, double h = -1)
    {
        pictures().layer("", name, 255, 10, 20, 30, priority, w, h);
    }
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (const adv::layer_entry_t& entry : adv::layer_list())
            out.push_back(entry.name);
        return out;
    }
    static void queue(const char* name, std::vector<adv::layer_command_t> list)
    {
        adv::SetLayerCommands(adv::FindLayerPlane(name)->queue, list, 0);
    }
};

using strings = std::vector<std::string>;

TEST_F(ScenarioLayers, AColourLayerWithoutASizeFillsTheCanvasAndTakesItsNameAndPriority)
{
    colour_layer("");
    colour_layer("Sky", -1, 200, 100);
    colour_layer("Fog", 7);
    ASSERT_EQ(names(), (strings{"BG", "Sky", "Fog"}));
    const auto& list = adv::layer_list();
    const int priorities[] = {0, 1, 7};
    int n = 0;
    for (const adv::layer_entry_t& entry : list)
        EXPECT_EQ(entry.priority, priorities[n++]) << entry.name;
    const adv::CLayer* bg = adv::FindLayerPlane("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->fillWidth, 1280);
    EXPECT_EQ(bg->fillHeight, 720);
    EXPECT_EQ(bg->color, 0xFF0A141Eu);
    EXPECT_EQ(adv::FindLayerPlane("SKY")->fillWidth, 200);
    EXPECT_EQ(adv::last_layer_name(), "Fog");
}

TEST_F(ScenarioLayers, ClearRemovesByNameAllButOneOrEverything)
{
    struct case_t {
        const char* cleared;
        strings left;
    };
    const case_t cases[] = {
        {"*BG", {"BG"}},
        {"a", {"BG", "B"}},
        {"*b", {"B"}},
        {"", {}},
        {nullptr, {}},
    };
    for (const case_t& c : cases) {
        adv::RemoveLayers(nullptr);
        colour_layer("");
        colour_layer("A");
        colour_layer("B");
        pictures().clear(c.cleared);
        EXPECT_EQ(names(), c.left) << (c.cleared ? c.cleared : "(null)");
    }
}

TEST_F(ScenarioLayers, ASecondLayerOfTheSameNameReplacesTheFirst)
{
    colour_layer("A", 3);
    colour_layer("B");
    pictures().layer("", "a", 128, 0, 0, 0, 5, 10, 10);
    EXPECT_EQ(names(), (strings{"B", "a"}));
    EXPECT_EQ(adv::FindLayerPlane("A")->color, 0x80000000u);
}

TEST_F(ScenarioLayers, AHashCopiesTheLayerBgWithItsStateAndQueue)
{
    colour_layer("", -1, 300, 200);
    adv::CLayer* bg = adv::FindLayerPlane("BG");
    bg->position[0] = 40;
    bg->color = 0x7F102030;
    queue("BG", {adv::MakeLayerCommand(adv::command_alpha, adv::command_value_t::of_int(0), 2.0)});
    pictures().layer("#", "Copy", 0, 0, 0, 0, 4, -1, -1);
    const adv::CLayer* copy = adv::FindLayerPlane("Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->position[0], 40);
    EXPECT_EQ(copy->color, 0x7F102030u);
    EXPECT_EQ(copy->vertices, bg->vertices);
    EXPECT_EQ(copy->queue.commands.size(), 1u);
    EXPECT_EQ(adv::FindLayerEntry("Copy")->priority, 4);

    // A missing source leaves no layer, and the old one of that name is gone.
    pictures().layer("#Nothing", "Copy", 0, 0, 0, 0, 4, -1, -1);
    EXPECT_EQ(adv::FindLayerPlane("Copy"), nullptr);
}

TEST_F(ScenarioLayers, AMissingImageLeavesNoLayerAndOneLogLine)
{
    pictures().layer("no_such_picture", "Pic", 0, 0, 0, 0, -1, -1, -1);
    EXPECT_EQ(adv::FindLayerPlane("Pic"), nullptr);
    EXPECT_NE(log_text().find("File not found. [visual\\no_such_picture]"), std::string::npos);
}

TEST_F(ScenarioLayers, EqualPrioritiesAreOrderedByXTheLargerFirst)
{
    colour_layer("Left", 2);
    colour_layer("Right", 2);
    colour_layer("Back", 1);
    adv::FindLayerPlane("Left")->position[0] = 100;
    adv::FindLayerPlane("Right")->position[0] = 500;
    adv::SortLayers();
    EXPECT_EQ(names(), (strings{"Back", "Right", "Left"}));
}

TEST_F(ScenarioLayers, RenamePriorityAndThumbnailFindTheFirstLayerByPrefix)
{
    colour_layer("Chara1", 2);
    colour_layer("Chara2", 3);
    pictures().rename("chara", "Hero");
    EXPECT_EQ(names(), (strings{"Hero", "Chara2"}));
    EXPECT_EQ(adv::last_layer_name(), "Hero");
    pictures().block_thumbnail("", false);
    EXPECT_TRUE(adv::FindLayerEntry("Hero")->inThumbnail);
    pictures().block_thumbnail("Hero", true);
    EXPECT_FALSE(adv::FindLayerEntry("Hero")->inThumbnail);
    pictures().priority("Char", 9);
    EXPECT_EQ(adv::FindLayerEntry("Chara2")->priority, 9);
}

TEST_F(ScenarioLayers, WaitAnswersWhetherTheLayerStillAnimates)
{
    EXPECT_EQ(messages().wait("Fade", 0, false), 0);
    colour_layer("Fade");
    EXPECT_EQ(messages().wait("fade", 0, false), 1);
    EXPECT_TRUE(messages().is_exist("FADE", 3));
    EXPECT_FALSE(messages().is_exist("FADE", 4));
    queue("Fade", {adv::MakeLayerCommand(adv::command_alpha, adv::command_value_t::of_int(0), 1.0)});
    EXPECT_EQ(messages().wait("Fade", 0, false), 2);
    adv::UpdateLayers(0);
    adv::UpdateLayers(1.0);
    EXPECT_EQ(messages().wait("Fade", 0, false), 1);
}

TEST_F(ScenarioLayers, ABlockingFadeThenRemoveEndsTheLayerInTheStepTheFadeCompletes)
{
    colour_layer("A");
    queue("A", {adv::MakeLayerCommand(adv::command_alpha, adv::command_value_t::of_int(0), 0.5),
                adv::MakeLayerCommand(adv::command_remove, {}, 0)});
    adv::UpdateLayers(0); // the first step shows the start
    EXPECT_EQ(adv::FindLayerPlane("A")->color >> 24, 255u);
    adv::UpdateLayers(0.25);
    EXPECT_EQ(adv::FindLayerPlane("A")->color >> 24, 127u) << "255 × (1 - 0.25 / 0.5), truncated";
    adv::UpdateLayers(0.2);
    ASSERT_NE(adv::FindLayerPlane("A"), nullptr);
    adv::UpdateLayers(0.1);
    EXPECT_EQ(adv::FindLayerPlane("A"), nullptr);
}

TEST_F(ScenarioLayers, CommandsMoveRotateScaleColourAndReorderALayer)
{
    using value = adv::command_value_t;
    colour_layer("A", 1);
    colour_layer("B", 2);
    auto move = adv::MakeLayerCommand(adv::command_move_by, value::of_float(100), -1.0);
    move.value2 = value::of_float(-50);
    auto colour = adv::MakeLayerCommand(adv::command_colour, value::of_int(std::int32_t(0xFF0000FFu)), -1.0);
    queue("A", {move, colour, adv::MakeLayerCommand(adv::command_rotate, value::of_float(90), -1.0),
                adv::MakeLayerCommand(adv::command_priority, value::of_int(5), 0)});
    adv::UpdateLayers(0);
    adv::UpdateLayers(0.5);
    const adv::CLayer* a = adv::FindLayerPlane("A");
    EXPECT_FLOAT_EQ(a->position[0], 50);
    EXPECT_FLOAT_EQ(a->position[1], -25);
    EXPECT_FLOAT_EQ(a->baseX, 50);
    EXPECT_NEAR(a->rotation, 0.7853982f, 1e-6);
    EXPECT_EQ(a->color, 0xFF050A8Eu) << "each channel halfway, truncated";
    EXPECT_EQ(a->filter, D3DTEXF_LINEAR);
    adv::UpdateLayers(0.5);
    EXPECT_EQ(names(), (strings{"B", "A"})) << "priority 5 now, sorted at the next step";
    adv::UpdateLayers(0);
    EXPECT_EQ(names(), (strings{"B", "A"}));
    EXPECT_EQ(adv::FindLayerPlane("B")->filter, D3DTEXF_POINT) << "nothing moved";
}

TEST_F(ScenarioLayers, ATextureScrollWrapsItsCoordinates)
{
    colour_layer("A", 1, 10, 10);
    auto scroll = adv::MakeLayerCommand(adv::command_scroll, adv::command_value_t::of_float(1.5f), 0);
    queue("A", {scroll});
    adv::UpdateLayers(0);
    adv::UpdateLayers(1.0);
    const adv::CLayer* a = adv::FindLayerPlane("A");
    const TVertex* quad = reinterpret_cast<const TVertex*>(a->vertices.data());
    // u 0 and 1 moved by 1.5: 1.5 and 2.5, back by the largest one's whole part to -0.5 and 0.5.
    EXPECT_FLOAT_EQ(quad[0].tu, -0.5f);
    EXPECT_FLOAT_EQ(quad[1].tu, 0.5f);
    EXPECT_FLOAT_EQ(quad[0].tv, 0.0f);
    adv::UpdateLayers(1.0);
    quad = reinterpret_cast<const TVertex*>(a->vertices.data());
    EXPECT_FLOAT_EQ(quad[0].tu, -1.0f) << "1 and 2: the largest, 2, is above 1";
    EXPECT_FLOAT_EQ(quad[1].tu, 0.0f);
    EXPECT_EQ(a->filter, D3DTEXF_LINEAR);
}

} // namespace

namespace {

TEST_F(ScenarioLayers, ATransitionNeedsItsLayerAndARuleImage)
{
    pictures().trans("Nowhere", "wipe", 1.0);
    colour_layer("Sky");
    pictures().trans("sky", "no_such_rule", 1.0);
    const adv::layer_entry_t* sky = adv::FindLayerEntry("Sky");
    EXPECT_EQ(sky->transition.ruleTexture, nullptr);
    EXPECT_EQ(sky->plane->ruleCoords, 0) << "nothing to build without a rule";
    EXPECT_EQ(sky->transition.smooth, 1.0f);
    EXPECT_NE(log_text().find("File not found. [trans\\no_such_rule]"), std::string::npos);
    pictures().trans("Sky", "", -1);
    EXPECT_EQ(sky->transition.effect, nullptr);
    EXPECT_EQ(sky->transition.smooth, -1.0f);
}

} // namespace

namespace {

// The effect groups drawn with their draw masks, and the blending in force at the time.
class effect_recorder_t : public core::effect_port_t {
public:
    struct drawn_t {
        int group, mask;
        DWORD dest;
        bool operator==(const drawn_t&) const = default;
    };
    effect_recorder_t() { core::install_effect_port(this); }
    ~effect_recorder_t() override { core::install_effect_port(nullptr); }
    void refresh_effect_view() override { ++refreshes; }
    void draw_effect_layer(int group, int mask) override
    {
        DWORD dest = 0;
        D3D_GetDevice()->GetRenderState(D3DRS_DESTBLEND, &dest);
        drawn.push_back({group, mask, dest});
    }
    int refreshes = 0;
    std::vector<drawn_t> drawn;
};

TEST_F(ScenarioLayers, TheScenariosEffectsAreAddedOverTheLayers)
{
    effect_recorder_t effects;
    colour_layer("");
    adv::DrawLayers(1.0);
    EXPECT_EQ(effects.refreshes, 1);
    EXPECT_EQ(effects.drawn, (std::vector<effect_recorder_t::drawn_t>{{5, INT32_MIN, D3DBLEND_ONE}}));
}

} // namespace

namespace {

TEST_F(ScenarioLayers, TheSoundCommandFetchesItsSoundEffect)
{
    colour_layer("Sky");
    sound::clear_sound_cache();
    std::vector<adv::layer_command_t> list{adv::MakeLayerCommand(adv::command_sound, adv::command_value_t::of_int(8000), 0)};
    list[0].label = "se004";
    queue("Sky", std::move(list));
    adv::UpdateLayers(0.016);
    EXPECT_TRUE(sound::sound_cache_contains("se004"));
    sound::clear_sound_cache();
}

} // namespace

namespace {

TEST_F(ScenarioLayers, AnImageLayerMarksItsPictureSeenInTheGallery)
{
    test::gallery_recorder_t gallery;
    colour_layer("");
    pictures().layer("ev01", "Event", 255, 0, 0, 0, -1, -1, -1);
    pictures().layer("#", "Copy", 255, 0, 0, 0, -1, -1, -1);
    EXPECT_EQ(gallery.seen, std::vector<std::string>{"ev01"});
}

} // namespace
