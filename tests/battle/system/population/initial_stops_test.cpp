// The stops a floor starts with: the room and corridor runs, the terrain's permissions, the
// fixed stops and the count.
#include "battle/system/population/initial_stops.h"
#include "battle/system/population_fixture.h"

using namespace orvane;

namespace {

constexpr std::int32_t standing_object = 2047; // the level's fixed stop

class InitialStops : public test::PopulationTest {
protected:
    void SetUp() override
    {
        PopulationTest::SetUp();
        // Without a floor row the terrain allows every stop.
        system().floor_info->floor_row = nullptr;
        build_corridors();
    }

    // Two rooms joined by a corridor of 12 cells.
    void build_corridors()
    {
        system().units.clear();
        system().lowers = {};
        const std::string wall = "##########################";
        const std::string room = "#.....##############.....#";
        test::build_fixture_floor(system(), {wall, room, room, "#.....++++++++++++++.....#", room, room, wall}, {});
    }

    // The stop units and objects of the floor by row id.
    std::map<std::int32_t, int> stops() const
    {
        std::map<std::int32_t, int> rows = objects_by_row();
        for (const auto& [serial, object] : system().units)
            ++rows[object->race->id];
        return rows;
    }

    static std::int32_t total(const std::map<std::int32_t, int>& rows)
    {
        std::int32_t n = 0;
        for (const auto& [id, count] : rows)
            n += count;
        return n;
    }

    std::map<std::int32_t, int> run(std::int8_t minimum, std::int8_t maximum, bool corridors, bool with_fixed,
                                    bool* created = nullptr)
    {
        build_corridors();
        battle::stop_run_t run;
        run.minimum = minimum;
        run.maximum = maximum;
        run.corridors_only = corridors;
        run.rooms_only = !corridors;
        run.with_fixed = with_fixed;
        bool made = false;
        battle::add_initial_stops(system(), run, made);
        if (created)
            *created = made;
        return stops();
    }
};

TEST_F(InitialStops, CorridorRunsNeverPlaceTheRoomOnlyStops)
{
    for (int round = 0; round < 3; ++round) {
        const auto corridor = run(10, 10, true, false);
        EXPECT_EQ(corridor, (std::map<std::int32_t, int>{{1011, 10}})) << round;
        const auto rooms = run(12, 12, false, false);
        EXPECT_EQ(total(rooms), 12);
        EXPECT_TRUE(rooms.contains(1013) && rooms.contains(1014)) << round;
    }
}

TEST_F(InitialStops, TheFixedStopsComeEvenWithoutDraws)
{
    struct case_t {
        std::int8_t minimum, maximum;
        bool with_fixed;
        std::int32_t stops;
    };
    for (const case_t& c : {case_t{2, 2, false, 2}, case_t{2, 2, true, 3}, case_t{0, 0, true, 1},
                            case_t{-4, -1, true, 1}, case_t{0, 0, false, 0}, case_t{5, 2, false, 5}}) {
        bool created = false;
        const auto placed = run(c.minimum, c.maximum, false, c.with_fixed, &created);
        EXPECT_EQ(total(placed), c.stops) << int(c.minimum) << " " << int(c.maximum) << " " << c.with_fixed;
        EXPECT_EQ(placed.contains(standing_object), c.with_fixed);
        EXPECT_EQ(created, c.stops > 0);
    }
}

TEST_F(InitialStops, PoisonRainKeepsStop1014Away)
{
    system().world.poison_rain = std::make_unique<std::int32_t>(3);
    for (int round = 0; round < 3; ++round)
        EXPECT_FALSE(run(12, 12, false, false).contains(1014)) << round;
}

TEST_F(InitialStops, TheFloorsRunsNeedTheReferenceRow)
{
    reference.room_stop_range[0] = reference.room_stop_range[1] = 0;
    reference.corridor_stop_range[0] = reference.corridor_stop_range[1] = 2;
    build_corridors();
    // Only the corridor run and the fixed stop make something.
    EXPECT_TRUE(battle::add_floor_stops(system()));
    EXPECT_EQ(stops(), (std::map<std::int32_t, int>{{1011, 2}, {standing_object, 1}}));
    system().trap_reference = nullptr;
    build_corridors();
    EXPECT_FALSE(battle::add_floor_stops(system()));
    EXPECT_TRUE(stops().empty());
}

} // namespace
