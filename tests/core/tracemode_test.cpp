#include "core/core.h"
#include "core/view_rect.h"
#include "fake_ports.h"
#include "core/graphic_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

namespace {

struct drawn_line {
    float x, y;
    std::string text;
    bool operator==(const drawn_line&) const = default;
};

struct recording_font : tracemode::font_t {
    explicit recording_font(std::vector<drawn_line>& out) : out(out) {}
    void draw_line(float x, float y, const char* text) override { out.push_back({x, y, text}); }
    std::vector<drawn_line>& out;
};

struct fake_draw_port : core::draw_port_t {
    fake_draw_port() { core::install_draw_port(this); }
    ~fake_draw_port() override { core::install_draw_port(nullptr); }

    std::shared_ptr<tracemode::font_t> make_debug_font() override
    {
        ++fonts_made;
        return font_fails ? nullptr : std::make_shared<recording_font>(lines);
    }
    void draw_debug_band(const tracemode::band_vertex_t (&band)[4]) override
    {
        bands.emplace_back(std::begin(band), std::end(band));
    }

    bool font_fails = false;
    int fonts_made = 0;
    std::vector<drawn_line> lines;
    std::vector<std::vector<tracemode::band_vertex_t>> bands;
};

// A core with fake ports; the view is the 1280 x 720 canvas placed at (10, 20).
class Tracemode : public testing::Test {
protected:
    void SetUp() override
    {
        core::view_rect() = {10, 20, 1290, 740};
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }
    void TearDown() override { core::view_rect() = {}; }

    // One input pass with the Applications key held while `typed` ends the buffer.
    void type_with_key(const std::string& typed, bool key = true)
    {
        shell.typed = typed;
        input.keys[221] = key;
        inputter::state_t state;
        state.window_active = true;
        core->debug_overlay->on_input(state);
    }
    void draw()
    {
        graphic::context_t context;
        core->draws.for_each([&](draw::node_t& node) { node.draw(context); });
    }
    bool text_layer_drawn()
    {
        bool found = false;
        core->draws.for_each([&](draw::node_t& node) { found |= &node == core->debug_overlay->text.get(); });
        return found;
    }

    test::fake_input_port input;
    test::fake_shell_port shell;
    fake_draw_port port;
    std::shared_ptr<core::core_t> core;
};

} // namespace

TEST_F(Tracemode, OverlayCommandNeedsTheApplicationsKeyAndTheActiveWindow)
{
    type_with_key("tracemode", false);
    EXPECT_FALSE(core->debug_overlay->enabled);
    EXPECT_EQ(shell.typed, "tracemode");

    shell.typed = "tracemode";
    input.keys[221] = true;
    inputter::state_t inactive;
    core->debug_overlay->on_input(inactive);
    EXPECT_FALSE(core->debug_overlay->enabled);
    EXPECT_TRUE(shell.sounds.empty());
}

TEST_F(Tracemode, OverlayCommandSwitchesOnThenOffWithSounds)
{
    type_with_key("abcTraceMode");
    EXPECT_TRUE(core->debug_overlay->enabled);
    EXPECT_TRUE(shell.typed.empty());
    EXPECT_TRUE(core->debug_overlay->text->visible);
    EXPECT_TRUE(text_layer_drawn());

    type_with_key("tracemode");
    EXPECT_FALSE(core->debug_overlay->enabled);
    EXPECT_FALSE(core->debug_overlay->text->visible);
    EXPECT_FALSE(text_layer_drawn());
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se002"}));
}

TEST_F(Tracemode, OverlayIsReachedThroughTheCoreInputDispatch)
{
    shell.typed = "tracemode";
    input.keys[221] = true;
    core->advance_frame(nullptr, false, 0.01);
    EXPECT_TRUE(core->debug_overlay->enabled);
}

TEST_F(Tracemode, LayerCommandsOnlyWhileTheOverlayIsOn)
{
    type_with_key("tvisible");
    EXPECT_EQ(shell.typed, "tvisible");
    EXPECT_TRUE(core->debug_overlay->text->switched_on);

    type_with_key("tracemode");
    type_with_key("TVISIBLE");
    EXPECT_TRUE(shell.typed.empty());
    EXPECT_FALSE(core->debug_overlay->text->switched_on);
    EXPECT_FALSE(core->debug_overlay->text->visible);
    EXPECT_FALSE(text_layer_drawn());

    type_with_key("tvisible");
    EXPECT_TRUE(core->debug_overlay->text->visible);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001", "se002", "se001"}));

    // A layer switched off stays hidden across the overlay switch.
    type_with_key("tvisible");
    type_with_key("tracemode");
    type_with_key("tracemode");
    EXPECT_FALSE(core->debug_overlay->text->visible);
}

TEST_F(Tracemode, UnknownLayerKeyIsConsumedWithoutEffect)
{
    type_with_key("tracemode");
    type_with_key("xvisible");
    EXPECT_TRUE(shell.typed.empty());
    EXPECT_EQ(shell.sounds.size(), 1u);
    EXPECT_TRUE(core->debug_overlay->text->visible);
}

TEST_F(Tracemode, ExpiredLayersAreSkipped)
{
    struct counting_layer : tracemode::node_t {
        void show() override { ++shows; }
        int shows = 0;
    };
    auto layer = std::make_shared<counting_layer>();
    core->debug_overlay->layers['a'] = layer;
    core->debug_overlay->layers['b'] = std::make_shared<counting_layer>(); // already gone
    type_with_key("tracemode");
    EXPECT_EQ(layer->shows, 1);
    type_with_key("bvisible");
    EXPECT_TRUE(shell.typed.empty()); // consumed as an unknown key
    EXPECT_EQ(shell.sounds.size(), 1u);
}

TEST_F(Tracemode, CheckKeyMappingNeedsTheKeyAndTheVisibleTextLayer)
{
    input.keys[221] = true;
    EXPECT_FALSE(input_info::check_key_mapping(*core));
    type_with_key("tracemode");
    EXPECT_TRUE(input_info::check_key_mapping(*core));
    input.keys[221] = false;
    EXPECT_FALSE(input_info::check_key_mapping(*core));
    type_with_key("tvisible");
    EXPECT_FALSE(input_info::check_key_mapping(*core));
}

TEST_F(Tracemode, ThreeSuppliersStackUpwardsOverTheBand)
{
    std::vector<std::shared_ptr<void>> handles;
    for (const char* text : {"first", "second", "third"})
        handles.push_back(core->debug.raw_push([text](string_t& s) { s = text; }));
    type_with_key("tracemode");
    draw();

    const float bottom = 740;
    EXPECT_EQ(port.lines, (std::vector<drawn_line>{{11, bottom - 14, "first"},
                                                   {11, bottom - 28, "second"},
                                                   {11, bottom - 42, "third"}}));
    EXPECT_EQ(core->debug_overlay->text->height(), 42);
    ASSERT_EQ(port.bands.size(), 1u);
    const auto& band = port.bands[0];
    EXPECT_FLOAT_EQ(band[0].x, 9.5f);
    EXPECT_FLOAT_EQ(band[0].y, bottom - 42 - 1.5f);
    EXPECT_FLOAT_EQ(band[1].x, 1289.5f);
    EXPECT_FLOAT_EQ(band[1].y, bottom - 42 - 1.5f);
    EXPECT_FLOAT_EQ(band[2].y, bottom - 0.5f);
    EXPECT_FLOAT_EQ(band[3].x, 9.5f);
    for (const auto& v : band) {
        EXPECT_EQ(v.colour, 0x80000000u);
        EXPECT_EQ(v.rhw, 1.0f);
    }
}

TEST_F(Tracemode, ReleasedAndEmptySuppliersGiveNoLine)
{
    auto kept = core->debug.raw_push([](string_t& s) { s = "kept"; });
    auto released = core->debug.raw_push([](string_t& s) { s = "released"; });
    auto empty = core->debug.raw_push([](string_t& s) { s = string_t(); });
    auto dummy = core->debug.raw_push({});
    EXPECT_NE(dummy, nullptr);
    released.reset();
    type_with_key("tracemode");
    draw();
    EXPECT_EQ(port.lines, (std::vector<drawn_line>{{11, 726, "kept"}}));
    EXPECT_EQ(core->debug_overlay->text->height(), 14);
}

TEST_F(Tracemode, SuppliersAreNotAskedWhileTheOverlayIsOff)
{
    int asked = 0;
    auto handle = core->debug.raw_push([&](string_t& s) {
        ++asked;
        s = "line";
    });
    draw();
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(port.bands.empty());
}

TEST_F(Tracemode, NothingToShowDrawsNoBand)
{
    type_with_key("tracemode");
    draw();
    auto empty = core->debug.raw_push([](string_t&) {});
    draw();
    EXPECT_TRUE(port.bands.empty());
    EXPECT_EQ(core->debug_overlay->text->height(), 0);
}

TEST_F(Tracemode, FailedFontSkipsOnlyTheTextAndIsTriedAgain)
{
    auto handle = core->debug.raw_push([](string_t& s) { s = "line"; });
    type_with_key("tracemode");
    port.font_fails = true;
    draw();
    EXPECT_EQ(port.bands.size(), 1u);
    EXPECT_TRUE(port.lines.empty());

    port.font_fails = false;
    draw();
    EXPECT_EQ(port.lines.size(), 1u);
    EXPECT_EQ(port.fonts_made, 2);

    // Hiding drops the font; the next showing makes a new one.
    type_with_key("tracemode");
    EXPECT_EQ(core->debug_overlay->text->height(), 0);
    type_with_key("tracemode");
    draw();
    EXPECT_EQ(port.fonts_made, 3);
}
