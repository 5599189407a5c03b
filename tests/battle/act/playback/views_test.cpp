#include "battle/act/playback/order_playback.h"
#include "battle/act/playback/views.h"
#include "battle/kit/rule_test.h"
#include "battle/stratum/grid.h"
#include "battle/unit/unit.h"

#include <cmath>
#include <memory>
#include <new>

using namespace orvane;
using namespace orvane::battle::act;

namespace {

// The passive kind whose rows name a unit's conditions.
constexpr std::int32_t condition_id_kind = 32;

const std::vector<std::string> one_room{
    "#######",
    "#p..e.#",
    "#.....#",
    "#######",
};

class UnitViews : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        test::legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01, .facing = 2};
        legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6, .hp = 3.0};
        floor = test::build_fixture_floor(system(), one_room, legend);
    }

    // A stored passive of its own row.
    static void give_passive(battle::unit::unit_t& unit, info::passiveinf_t& row, std::int32_t id, std::int32_t kind,
                             std::int32_t param = 0)
    {
        row.id = id;
        row.kind = kind;
        row.param = param;
        unit.stored_passives_mut().emplace(kind, data::stored_passive_t{id, 0, &row, nullptr, 0.0});
    }

    battle::unit::unit_t& player() { return floor.unit('p'); }
    battle::unit::unit_t& foe() { return floor.unit('e'); }

    test::fixture_floor_t floor;
};

TEST_F(UnitViews, AViewTakenFromAUnitNamesItAndHasEqualBoxes)
{
    info::passiveinf_t silenced{};
    give_passive(foe(), silenced, battle::unit::silenced_passive_id, 1);
    const unit_t player_view(player());
    const unit_t foe_view(foe());
    EXPECT_EQ(player_view.serial, player().unit_id);
    EXPECT_EQ(player_view.race, 10);
    EXPECT_EQ(player_view.row, player().race);
    EXPECT_EQ(player_view.flags, 0x01u);
    EXPECT_FALSE(player_view.mute);
    EXPECT_TRUE(foe_view.mute);
    EXPECT_FALSE(foe_view.hidden);
    EXPECT_EQ(foe_view.first_area, (battle::cell_area_t{4, 1, 5, 2}));
    EXPECT_EQ(foe_view.second_area, foe_view.first_area);
    EXPECT_EQ(foe_view.doa, 0);
    EXPECT_TRUE(std::isnan(foe_view.result_time));
    EXPECT_FALSE(foe_view.hp);
}

TEST_F(UnitViews, CopiesRecordIntoOneSharedHpRecord)
{
    unit_t view(foe());
    view.step = std::make_unique<step_record_t>(step_record_t{1, 2, 3});
    view.view_position();
    view.results[4] = {1, 2, 3, 4, 5, 6, 7, 8};
    view.record_hp_change(10.0, 5.0, 12.0, -5.0, 0);
    unit_t copy(view);
    copy.record_hp_change(5.0, 3.0, 11.0, -7.0, 1);
    ASSERT_EQ(copy.hp, view.hp);
    EXPECT_EQ(view.hp->before, 10.0);
    EXPECT_EQ(view.hp->after, 3.0);
    EXPECT_EQ(view.hp->maximum, 11.0);
    EXPECT_EQ(view.hp->change, -12.0);
    EXPECT_EQ(view.hp->pinch, 1);
    EXPECT_FALSE(view.hp->changed);
    // The working values start again in the copy; the results come along.
    EXPECT_EQ(copy.step, nullptr);
    EXPECT_FALSE(copy.position_valid);
    EXPECT_EQ(copy.results, view.results);

    unit_t unknown_start(foe());
    unknown_start.record_hp_change(NAN, 2.0, 12.0, -1.0, 0);
    unknown_start.record_hp_change(9.0, 1.0, 12.0, -1.0, 0);
    EXPECT_EQ(unknown_start.hp->before, 9.0);
    EXPECT_EQ(unknown_start.hp->change, -2.0);
}

TEST_F(UnitViews, TheViewPositionIsTheCentreOfTheFirstBoxComputedOnce)
{
    unit_t view(foe());
    const stratum::grid_point centre = stratum::cell_center(foe().area);
    const std::array<float, 2>* position = &view.view_position();
    EXPECT_EQ((*position)[0], centre.x);
    EXPECT_EQ((*position)[1], centre.y);
    // Cached: a later change of the box is not seen until the cache is cleared.
    view.first_area = {1, 1, 2, 2};
    EXPECT_EQ(view.view_position()[0], centre.x);
    view.position_valid = false;
    EXPECT_EQ(view.view_position()[0], stratum::cell_center({1, 1, 2, 2}).x);
    view.first_area = {stratum::unset_coord, stratum::unset_coord, stratum::unset_coord + 1, stratum::unset_coord + 1};
    view.position_valid = false;
    EXPECT_TRUE(std::isnan(view.view_position()[0]));
}

TEST_F(UnitViews, HasCrashFollowsTheCrashRecord)
{
    subject_t subject(foe());
    EXPECT_EQ(subject.direction, -1);
    EXPECT_EQ(subject.owner, &subject);
    EXPECT_FALSE(subject.has_crash());
    subject.link = std::make_unique<crash_t>();
    EXPECT_TRUE(subject.has_crash());
    const pre_unit_t& as_view = subject;
    EXPECT_TRUE(as_view.has_crash());
    subject.hit_level = 2;
    EXPECT_TRUE(subject.is_hit());
    EXPECT_FALSE(subject.is_hit_hard());
}

TEST_F(UnitViews, MovedSubjectsOwnThemselvesAndTheSourcesAreSafeToDestroy)
{
    std::vector<subject_t> sources;
    sources.reserve(2);
    for (battle::unit::unit_t* unit : {&player(), &foe()}) {
        sources.emplace_back(*unit);
        subject_t& source = sources.back();
        source.link = std::make_unique<crash_t>();
        source.chain = std::make_shared<pileup_t>(*unit, 2, battle::cell_area_t{1, 1, 2, 2}, battle::cell_area_t{2, 1, 3, 2}, 0);
        source.change = std::make_unique<party_change_t>();
        source.results[1] = {};
        source.ids = {7};
        source.hit_level = 3;
        source.record_hp_change(3.0, 1.0, 3.0, -2.0, 1);
    }
    alignas(subject_t) unsigned char storage[2 * sizeof(subject_t)];
    auto* destination = reinterpret_cast<subject_t*>(storage);
    subject_t* end = move_subjects(sources.data(), sources.data() + 2, destination);
    ASSERT_EQ(end, destination + 2);
    for (int i = 0; i < 2; ++i) {
        const subject_t& moved = destination[i];
        const subject_t& source = sources[std::size_t(i)];
        EXPECT_EQ(moved.owner, &moved);
        EXPECT_TRUE(moved.link && moved.chain && moved.change && moved.hp);
        EXPECT_EQ(moved.results.size(), 1u);
        EXPECT_EQ(moved.ids, (std::vector<std::int32_t>{7}));
        EXPECT_EQ(moved.hit_level, 3);
        EXPECT_EQ(moved.serial, source.serial);
        EXPECT_FALSE(source.link || source.chain || source.change || source.hp);
        EXPECT_TRUE(source.results.empty());
        EXPECT_EQ(source.owner, &source);
    }
    sources.clear();
    std::destroy(destination, end);
}

TEST_F(UnitViews, APileupTakesItsBoxesDirectionAndVoice)
{
    const battle::cell_area_t before{4, 1, 5, 2}, after{5, 1, 6, 2};
    const pileup_t voiced(foe(), 2, before, after, 12);
    EXPECT_EQ(voiced.first_area, before);
    EXPECT_EQ(voiced.second_area, after);
    EXPECT_EQ(voiced.ids, (std::vector<std::int32_t>{12}));
    EXPECT_EQ(voiced.direction, 2);
    EXPECT_EQ(voiced.owner, &voiced);
    EXPECT_EQ(voiced.start, 0.0);
    EXPECT_EQ(voiced.rate, 1.0);
    EXPECT_EQ(voiced.time, 0.0);
    EXPECT_EQ(voiced.end, 0.0);
    EXPECT_FALSE(voiced.has_crash());
    EXPECT_TRUE(pileup_t(foe(), 2, before, after, 0).ids.empty());
}

TEST_F(UnitViews, TheUsersConditionsAreTakenOnlyWithTheSecondFlag)
{
    info::passiveinf_t later{}, earlier{};
    give_passive(foe(), later, 0x24000003, condition_id_kind, 0x24000003);
    give_passive(foe(), earlier, 0x24000001, condition_id_kind, 0x24000001);
    const user_t without(foe(), true, false);
    EXPECT_TRUE(without.first_flag);
    EXPECT_FALSE(without.second_flag);
    EXPECT_TRUE(without.condition_ids.empty());
    EXPECT_EQ(without.direction, 6);
    EXPECT_EQ(without.system, &system());
    const user_t with(foe(), false, true);
    EXPECT_EQ(with.condition_ids, (std::vector<std::int32_t>{0x24000001, 0x24000003}));
}

TEST_F(UnitViews, TheDefeatEntriesReadTheViews)
{
    subject_t subject(foe());
    subject.doa = 2;
    subject.second_area = {5, 1, 6, 2};
    subject.chain = std::make_shared<pileup_t>(player(), 2, subject.first_area, subject.second_area, 0);
    const doa_entry_t entry = doa_entry_t::from_subject(subject, false);
    EXPECT_EQ(entry.serial, foe().unit_id);
    EXPECT_EQ(entry.race, 20);
    EXPECT_EQ(entry.area, subject.second_area);
    EXPECT_EQ(entry.doa, 2);
    EXPECT_EQ(entry.involved, 1);
    user_t user(player(), false, false);
    user.attachment = std::make_shared<int>(0);
    EXPECT_EQ(doa_entry_t::from_user(user).attachment, user.attachment);
}

} // namespace
