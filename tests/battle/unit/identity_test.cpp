// Expected ids and seeds are worked out here from their formulas, not by the code under test.
#include "unit_fixture.h"

#include <cfloat>

using namespace orvane;
using namespace orvane::battle::unit;

namespace {

using UnitIdentity = test::UnitTest;

std::uint32_t rotate_left(std::uint32_t word, std::uint32_t by)
{
    return by == 0 ? word : (word << by) | (word >> (32 - by));
}

TEST_F(UnitIdentity, IdsTakeTheLowBitsOfTheSharedCounter)
{
    const std::vector<std::pair<std::int32_t, std::uint32_t>> cases = {
        {1, 0x20000001}, {0xFFFFFF, 0x20FFFFFF}, {0x1000000, 0x20000000}, {0x1000001, 0x20000001},
        {-1, 0x20FFFFFF}, {0x7FFFFFFF, 0x20FFFFFF},
    };
    for (const auto& [start, id] : cases) {
        std::int32_t counter = start;
        EXPECT_EQ(std::uint32_t(next_unit_id(counter)), id) << start;
        EXPECT_EQ(std::uint32_t(counter), std::uint32_t(start) + 1) << start;
    }
}

TEST_F(UnitIdentity, UnitsAndFloorObjectsShareTheCounterAndRepeatOnlyAfterTwoToThe24)
{
    const auto unit = std::make_shared<player_unit_t>(unit_init(race(10), side_player));
    const auto trap = load_lower(nullptr, counter, race(-100), {});
    EXPECT_EQ(unit->unit_id, 0x20000001);
    EXPECT_EQ(trap->unit_id, 0x20000002);
    counter += (1 << 24) - 2;
    EXPECT_EQ(next_unit_id(counter), 0x20000001);
}

TEST_F(UnitIdentity, SeedsComeFromTheSourceByTheUnitId)
{
    struct seed_case_t {
        seed_source_t source;
        std::uint32_t unit_id;
    };
    const std::vector<seed_case_t> cases = {
        {{0x12345678, 0x9ABCDEF0, 0x0F0F0F0F, 0x80000001}, 0x20000001},
        {{0x12345678, 0x9ABCDEF0, 0x0F0F0F0F, 0x80000001}, 0x20000007},
        {{1, 2, 3, 4}, 0x20FFFFFF},
        {{0xDEADBEEF, 0, 0xFFFFFFFF, 0x13579BDF}, 0x2000001F},
        {{0, 0, 0, 0}, 0x20000010},
        // Only the words the id picks are zero.
        {{0, 5, 0, 0}, 0x20000008},
    };
    for (const seed_case_t& c : cases) {
        const std::uint32_t q = c.unit_id / 7;
        std::uint32_t hi = rotate_left(c.source[q % 4], q % 32);
        std::uint32_t lo = rotate_left(c.source[c.unit_id % 4], c.unit_id % 31);
        if (hi == 0 && lo == 0) {
            lo = 0xCBBF7A44;
            hi = 0x0139408D;
        }
        const auto pair = derive_unit_seeds(c.source, std::int32_t(c.unit_id));
        EXPECT_EQ(pair[0], lo) << std::hex << c.unit_id;
        EXPECT_EQ(pair[1], hi) << std::hex << c.unit_id;
    }
    // Both words zero: the published seed.
    EXPECT_EQ(derive_unit_seeds({0, 0, 0, 0}, 0x20000010), (std::array<std::uint32_t, 2>{0xCBBF7A44, 0x0139408D}));
    const auto unit = std::make_shared<player_unit_t>(make_unit_init(nullptr, counter, race(10), 0, 0, 0, 1, {}));
    EXPECT_EQ(unit->seeds.value(), 88172645463325252ull);
}

TEST_F(UnitIdentity, APredecessorHandsOnItsControllersAttachmentGeneralAndHug)
{
    const auto before = fresh_enemy(race(20));
    before->ai().countdown = 7;
    before->attachment = std::make_shared<int>(3);
    before->general = 12;
    before->hug.owned = std::make_shared<hug_t>();
    const object_init_t init = make_unit_init(nullptr, counter, race(13), 1, 1, 0, 0, source, before.get());
    EXPECT_EQ(init.ai, before->ai_controller);
    EXPECT_EQ(init.attachment, before->attachment);
    EXPECT_EQ(init.general, 12);
    EXPECT_EQ(init.hug, before->hug.owned);
    const object_init_t plain = make_unit_init_plain(nullptr, counter, race(13), source);
    EXPECT_EQ(plain.side_flags, 16u);
    EXPECT_EQ(plain.dir, 0);
    EXPECT_EQ(plain.ai, nullptr);
}

TEST_F(UnitIdentity, LabelsOfNamelessRacesUseTheBaseRaceAlsoAfterARaceChange)
{
    name_race(20, "Slime");
    const auto named = fresh_enemy(race(20));
    EXPECT_STREQ(named->label().chars(), "Slime");
    const auto nameless = fresh_enemy(race(13));
    EXPECT_STREQ(nameless->label().chars(), "R(13)");
    EXPECT_TRUE(nameless->set_race(race(40)));
    EXPECT_STREQ(nameless->label().chars(), "R(13)");
    // A named current race gives its name.
    EXPECT_TRUE(nameless->set_race(race(20)));
    EXPECT_STREQ(nameless->label().chars(), "Slime");
}

TEST_F(UnitIdentity, EventKindsOfLivingDeadAndSilencedUnits)
{
    info::unitinf_t speaking = race(20);
    speaking.place_flags |= 0x20;
    const auto unit = fresh_enemy(speaking);
    struct event_case_t {
        double hp;
        bool silenced;
        std::int32_t kind;
        bool accepted;
    };
    const std::vector<event_case_t> cases = {
        {0.0, false, 16, true}, {0.0, false, 17, true}, {0.5, false, 22, false}, {0.0, false, 5, false},
        {1.0, false, 22, true}, {1.0, false, 5, true},  {1.0, true, 22, true},   {1.0, true, 5, false},
        {0.0, true, 16, true},
    };
    for (const event_case_t& c : cases) {
        unit->set_hp(c.hp, false);
        data::stored_passive_map_t& stored = unit->stored_passives_mut();
        stored.clear();
        if (c.silenced)
            stored.insert({50, {silenced_passive_id, 0, info::passive_rows(silenced_passive_id).data(), nullptr, 1.0}});
        EXPECT_EQ(unit->accepts_event(c.kind), c.accepted) << c.hp << " " << c.silenced << " " << c.kind;
        const event_requests_t expected = c.accepted ? event_requests_t{{20, 0, c.kind}} : event_requests_t{};
        EXPECT_EQ(unit->event_requests(c.kind), expected) << c.kind;
    }
    // A race that does not answer events makes no request.
    const auto quiet = fresh_enemy(race(20));
    EXPECT_TRUE(quiet->event_requests(16).empty());
}

TEST_F(UnitIdentity, HitPointsBelowOneClampToZero)
{
    const auto unit = fresh_enemy(race(40), 10);
    const double maximum = unit->get_max_hp();
    ASSERT_EQ(maximum, 100.0);
    const std::vector<std::tuple<double, double, double>> cases = {
        // hp, clamp_to_hp(50), effective_hp
        {0.99, 0.0, 0.0}, {0.0, 0.0, 0.0}, {-4.0, 0.0, 0.0}, {1.0, 1.0, 1.0}, {30.5, 30.5, 30.5}, {80.0, 50.0, 80.0},
    };
    for (const auto& [hp, clamped, effective] : cases) {
        unit->set_hp(hp, false);
        EXPECT_EQ(unit->clamp_to_hp(50.0), clamped) << hp;
        EXPECT_EQ(unit->effective_hp(), effective) << hp;
    }
}

TEST_F(UnitIdentity, CurrentLevelAgreesWithLevelInEveryClass)
{
    data::change_player_level_record().level = 6;
    data::get_or_add_valet(20)->level.level = 4;
    std::vector<std::shared_ptr<unit_t>> units = {
        std::make_shared<player_unit_t>(unit_init(race(10), side_player)),
        std::make_shared<valet_unit_t>(unit_init(race(20), 0x02)),
        fresh_enemy(race(40), 9),
        std::make_shared<bogey_unit_t>(unit_init(race(10))),
    };
    const std::vector<std::int32_t> levels = {6, 4, 9, 6};
    for (std::size_t i = 0; i < units.size(); ++i) {
        EXPECT_EQ(units[i]->level(), levels[i]) << i;
        EXPECT_EQ(units[i]->current_level(), units[i]->level()) << i;
    }
}

TEST_F(UnitIdentity, InertEnemiesAndTheControllerMark)
{
    const auto enemy = fresh_enemy(race(20));
    EXPECT_FALSE(enemy->is_inert());
    enemy->stored_passives_mut().insert(
        {50, {inert_passive_id, 0, nullptr, nullptr, 1.0}}); // without a row it does not count
    EXPECT_FALSE(enemy->has_inert_passive());
    enemy->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{inert_passive_id}), 1.0);
    EXPECT_TRUE(enemy->has_inert_passive());
    EXPECT_TRUE(enemy->is_inert_by_passive());
    EXPECT_TRUE(enemy->is_inert());
    EXPECT_TRUE(enemy->cannot_act());
    enemy->clear_stored_passives();
    info::unitinf_t inert = race(20);
    inert.place_flags |= 0x02;
    EXPECT_TRUE(fresh_enemy(inert)->is_inert());
    EXPECT_TRUE(fresh_enemy(inert)->cannot_act());
    EXPECT_TRUE(fresh_enemy(inert)->is_durable_inert());
    inert.flags69 |= 0x40;
    EXPECT_FALSE(fresh_enemy(inert)->is_durable_inert());

    // Without a kind-28 passive the mark is cleared; with one it stays.
    enemy->ai().mark = 5;
    EXPECT_EQ(enemy->check_controller_mark(), 0);
    enemy->ai().mark = 5;
    enemy->add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000031}), 1.0);
    EXPECT_EQ(enemy->check_controller_mark(), 5);
    const auto player = std::make_shared<player_unit_t>(unit_init(race(10), side_player));
    EXPECT_EQ(&player->controller(), static_cast<battle::logic::log_t*>(&player->pc()));
}

TEST_F(UnitIdentity, LeavingTheFloorHandsTheAttachmentsToTheActor)
{
    ASSERT_TRUE(battle::initialize(false, true));
    battle::system_t* system = battle::current_system();
    auto init = make_unit_init(system, counter, race(10), 0, 0, 0, side_player, source);
    init.attachment = std::make_shared<int>(1);
    const auto player = std::make_shared<player_unit_t>(init);
    player->pc().attachment = std::make_shared<int>(2);
    player->hand_over_to_actor();
    const auto lower = load_lower(system, counter, race(-100), {});
    lower->hand_over_to_actor(); // nothing attached
    const auto id = std::to_string(player->unit_id);
    EXPECT_EQ(presentation.calls_of("keep_alive"),
              (std::vector<std::string>{"keep_alive " + id, "keep_alive " + id}));
    ASSERT_EQ(presentation.made.back()->kept_alive.size(), 2u);
    EXPECT_EQ(presentation.made.back()->kept_alive[0], player->pc().attachment);
    EXPECT_EQ(presentation.made.back()->kept_alive[1], player->attachment);
}

} // namespace
