// The presentation's known-unit set through the battle's seam: the sight refresh, the save and
// its restore, and the marker and alpha commands.
#include "interface/actors/actor_fixture.h"
#include "hand_floor.h"

#include "battle/stratum/floor_holder.h"

#include "foundation/log/log.h"
#include "foundation/ovd/ovd_writer.h"
#include "scene/puppet/appearance.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

using units_t = std::set<std::uint32_t>;

class MarkerSave : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        Interface::set_marker_blind(false);
    }
    Interface::implement_t& presentation() { return *facade->impl; }
    std::shared_ptr<Interface::actor_t> make(std::int32_t unit, std::int32_t display_kind)
    {
        auto made = record(unit, 5);
        made->marker_kind = display_kind;
        return presentation().actors.create_actor(made);
    }
    units_t saved() { return battle::read_marker_list(facade->encoded_markers()); }
    void run(const battle::presentation_command_ptr& command)
    {
        facade->main_container()->push(command);
        step(0.01);
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(MarkerSave, ASightRefreshKeepsEveryKnownUnitInTheSave)
{
    make(30, 1);
    make(10, 2);
    make(20, 8);  // shown in sight, never known
    make(40, 13); // always shown, never saved
    facade->refresh_sight({10, 20, 40}, false);
    EXPECT_EQ(saved(), (units_t{10}));
    facade->refresh_sight({30}, false);
    // Unit 10 left the sight but stays known, and so stays saved.
    EXPECT_EQ(saved(), (units_t{10, 30}));
    EXPECT_TRUE(presentation().actors.find_actor(10)->marker.visible);
    EXPECT_FALSE(presentation().actors.find_actor(20)->marker.visible);
    facade->refresh_sight({}, false);
    EXPECT_EQ(saved(), (units_t{10, 30}));
}

TEST_F(MarkerSave, ASaveReadsBackAscendingAndLeavesThePresentationsSetEmpty)
{
    for (const std::int32_t unit : {0x20000009, 7, 300})
        make(unit, 4);
    facade->refresh_sight({0x20000009, 7, 300}, false);
    const std::vector<std::uint8_t> bytes = facade->encoded_markers();
    EXPECT_EQ(bytes, battle::encode_marker_list({7, 300, 0x20000009}));
    units_t restored{99};
    facade->restore_markers(bytes, restored);
    EXPECT_EQ(restored, (units_t{7, 300, 0x20000009}));
    EXPECT_TRUE(presentation().markers.known.read().empty());
    EXPECT_EQ(saved(), units_t{});

    // Ids without an actor are handed on as they are.
    facade->restore_markers(battle::encode_marker_list({5, 6}), restored);
    EXPECT_EQ(restored, (units_t{5, 6}));
    facade->restore_markers({}, restored);
    EXPECT_TRUE(restored.empty());
}

TEST_F(MarkerSave, ADamagedMarkerMemberLoadsAsNone)
{
    const std::vector<std::uint8_t> whole = battle::encode_marker_list({1, 2, 3});
    // Cut inside the last element's value.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 2);
    // An element of text claiming ten bytes where two are left.
    const std::vector<std::uint8_t> overlong = {0x08, 0x14, 0x01, 0x17, 0x0A, 0x41, 0x42};
    ovd::value_writer_t object(ovd::value_writer_t::container_t::object);
    object.put_key("marker");
    object.put_int32(1);
    std::vector<std::uint8_t> other_kind;
    object.append_encoded(other_kind);

    log_start();
    for (const auto& [name, bytes] : {std::pair{"cut short", cut}, std::pair{"claiming more", overlong},
                                      std::pair{"another kind", other_kind}}) {
        SCOPED_TRACE(name);
        units_t restored{4};
        facade->restore_markers(bytes, restored);
        EXPECT_TRUE(restored.empty());
        EXPECT_TRUE(presentation().markers.known.read().empty());
    }
    const std::string text = read_file_bytes(log_file_path());
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_NE(text.find("marker list"), std::string::npos) << text;
}

TEST_F(MarkerSave, RefreshMarkersForgetsTheListedUnits)
{
    make(1, 1);
    make(2, 1);
    facade->refresh_sight({1, 2}, false);
    run(facade->refresh_markers({2, 77}));
    EXPECT_EQ(saved(), (units_t{1}));
    EXPECT_FALSE(presentation().actors.find_actor(2)->marker.known);
    EXPECT_TRUE(presentation().actors.find_actor(1)->marker.known);
}

TEST_F(MarkerSave, TheAlphaCommandTimesTheActorsAlphaWhenItRuns)
{
    const auto actor = make(1, 1);
    const auto command = facade->time_alpha(1, 0.5, 1.0, 0.0, 0.0);
    step(0.1);
    EXPECT_EQ(puppet::combine_opacity(actor->puppet->node_ptr->opacity_list), 1.0f);
    run(command);
    step(0.1);
    EXPECT_EQ(puppet::combine_opacity(actor->puppet->node_ptr->opacity_list), 0.5f);
    run(facade->time_alpha(9, 0.5, 1.0, 0.0, 0.0)); // no actor: nothing
}

TEST_F(MarkerSave, MarkersTakeTheirRoomsFromTheDungeonsFloor)
{
    const auto actor = make(1, 1);
    EXPECT_EQ(actor->marker.room, -1); // no floor yet
    stratum::floor_holder_t holder;
    ASSERT_TRUE(holder.create(nullptr, nullptr, [](ROGUE::CRogueMap& map) {
        draw_hand_floor(map, {"#########", "#11+++22#", "#11###22#", "#########"},
                        {{{ROGUE::Block::east, 3, 1}}, {{ROGUE::Block::west, 5, 1}}});
    }));
    presentation().floors = &holder;
    const std::array<std::int32_t, 3> cells[] = {{1, 2, 0}, {4, 1, -1}, {6, 2, 1}}; // x, y, room
    for (const auto& [x, y, room] : cells) {
        actor->set_cell(x, y);
        EXPECT_EQ(actor->marker.room, room) << x;
    }
    presentation().floors = nullptr;
    stratum::set_grid_size(0, 0);
}

} // namespace
