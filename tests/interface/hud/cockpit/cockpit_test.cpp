// The cockpit: its construction setting the frame style, its slots released in reverse order of
// declaration when it goes (weak ones untouched), the opacity rule of the HUD's colours, and the
// presentation port's exclamation reaching the cockpit of the presentation it is given.
#include "interface/hud/hud_fixture.h"

#include "interface/commands/presentation/presentation_port.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/popups/exclamation.h"
#include "interface/hud/cockpit/opacity.h"
#include "ui/widget/globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::cockpit_t;

// Tells the log its name when it goes.
struct slot_recorder_t {
    slot_recorder_t(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    ~slot_recorder_t() { log.push_back(name); }
    std::vector<std::string>& log;
    std::string name;
};

class Cockpit : public HudTest {
protected:
    // A slot pointer of the slot's own type that keeps a recorder alive.
    template <class T>
    std::shared_ptr<T> recorded(const char* name)
    {
        auto recorder = std::make_shared<slot_recorder_t>(gone, name);
        kept.push_back(recorder);
        return std::shared_ptr<T>(std::move(recorder), static_cast<T*>(nullptr));
    }

    std::vector<std::string> gone;
    std::vector<std::shared_ptr<slot_recorder_t>> kept;
};

TEST_F(Cockpit, ItsConstructionSetsTheFrameStyle)
{
    widget::frame_style_flag = false;
    const auto cockpit = std::make_shared<cockpit_t>(*facade->impl, *mode);
    EXPECT_TRUE(widget::frame_style_flag);
    EXPECT_EQ(cockpit->owner, facade->impl.get());
    EXPECT_EQ(cockpit->core, mode.get());
    EXPECT_EQ(cockpit->dp_value, 0);
    EXPECT_EQ(cockpit->dark_levels, nullptr);
    EXPECT_NE(facade->impl->cockpit, nullptr);
}

TEST_F(Cockpit, ItsSlotsGoInReverseOrderAndWeakOnesAreLeftAlone)
{
    auto cockpit = std::make_shared<cockpit_t>(*facade->impl, *mode);
    cockpit->radar = recorded<Interface::radar_t>("radar");
    cockpit->pc_drawer = recorded<Interface::pc_drawer_t>("pc");
    cockpit->mp_drawer = recorded<Interface::mp_drawer_t>("mp");
    cockpit->tp_drawer = recorded<Interface::tp_drawer_t>("tp");
    cockpit->floor_drawer = recorded<Interface::floor_drawer_t>("floor");
    cockpit->caption_drawer = recorded<Interface::caption_drawer_t>("caption");
    const auto scope = recorded<Interface::scope_t>("scope");
    cockpit->scope_overlay = scope;
    const auto panel = recorded<Interface::vl_drawer_t>("valet");
    cockpit->valets_by_key[1] = panel;
    cockpit->valets_by_unit[7] = panel;
    cockpit->dark_levels = std::make_unique<std::unordered_map<int, float>>();
    (*cockpit->dark_levels)[3] = 0.5f;
    kept.clear(); // the slots alone hold their recorders now

    cockpit.reset();
    // The overlay and the panels held weakly are still there.
    EXPECT_EQ(gone, (std::vector<std::string>{"caption", "floor", "tp", "mp", "pc", "radar"}));
}

TEST(HudOpacity, FadesTheAlphaByTheProductAndLeavesColourAlone)
{
    struct case_t {
        double pass, opacity;
        D3DCOLOR colour, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const case_t cases[] = {
        {1.0, 0.5, 0xFF123456, 0x7F123456},  {0.5, 1.0, 0xFF123456, 0x7F123456},
        {1.0, 1.0, 0x80ABCDEF, 0x80ABCDEF},  {0.5, 2.0, 0x00ABCDEF, 0x00ABCDEF}, // exactly 1: unchanged
        {1.0, 2.0, 0x80ABCDEF, 0xFFABCDEF},  {1.0, 1.5, 0x80ABCDEF, 0xC0ABCDEF},
        {1.0, 0.0, 0xFF010203, 0x00010203},  {1.0, -1.0, 0xFF010203, 0x00010203},
        {1.0, 0.999, 0x01FFFFFF, 0x00FFFFFF}, {1.0, nan, 0xFF010203, 0x00010203},
        {1.0, 1e300, 0x01010203, 0xFF010203},
    };
    for (const case_t& one : cases) {
        graphic::context_t pass;
        pass.alpha = one.pass;
        EXPECT_EQ(Interface::apply_opacity(pass, one.colour, one.opacity), one.expected)
            << one.pass << " " << one.opacity << " " << std::hex << one.colour;
    }
}

TEST_F(Cockpit, ThePresentationPortsExclamationReachesTheCockpit)
{
    Interface::install_presentation();
    battle::presentation_port().pop_exclamation(*facade, stratum::to_grid_no({4, 2}));
    battle::install_presentation_port(nullptr);
    const Interface::exclamation_t* found = nullptr;
    for (const auto& [part, keeper] : mode->owned_nodes)
        if (const auto* one = dynamic_cast<const Interface::exclamation_t*>(part))
            found = one;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->cell, (stratum::cell_pos{4, 2}));

    // The null presentation's port shows nothing.
    const std::size_t owned = mode->owned_nodes.size();
    battle::presentation_port().pop_exclamation(*facade, 0);
    EXPECT_EQ(mode->owned_nodes.size(), owned);
}

} // namespace
