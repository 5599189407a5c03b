#include "data/fixture_data.h"
#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/run_records.h"
#include "data/rules/derived_passives.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::data;

namespace {

class Passives : public ::testing::Test {
protected:
    void SetUp() override { test::use_fixture_data(); }

    // One stored entry per row of the id, as an application of that id would make them.
    static void store(stored_passive_map_t& map, std::int32_t id, double value)
    {
        auto source = std::make_shared<const passive_source_t>(passive_source_t{id});
        for (const info::passiveinf_t& row : info::passive_rows(id))
            map.emplace(row.kind, stored_passive_t{id, row.source_id, &row, source, value});
    }

    // The single value a writer puts, decoded over `bytes`.
    template <typename Write>
    static ovd::value_t decoded_value(std::vector<std::uint8_t>& bytes, Write write)
    {
        ovd::value_writer_t writer;
        write(writer);
        writer.append_encoded(bytes);
        return ovd::decode(bytes.data(), bytes.data() + bytes.size(), false, nullptr)[0];
    }

    static std::vector<std::int32_t> kinds_of(const derived_passive_map_t& map)
    {
        std::vector<std::int32_t> kinds;
        for (const auto& [kind, entry] : map)
            kinds.push_back(kind);
        return kinds;
    }
};

using ids = std::vector<std::int32_t>;

} // namespace

TEST_F(Passives, CollectAndQueryOverTheThreeSources)
{
    derived_passive_map_t derived;
    add_passive_rows_of(derived, 0x2C010101);
    stored_passive_map_t stored;
    store(stored, 0x2C010101, 1.0);
    stored.emplace(1, stored_passive_t{0x7777, 0, nullptr, nullptr, 1.0}); // its row is gone
    append_conditions_t appended;
    appended.entries.emplace(1, &info::passive_rows(0x2C010102)[0]);

    const passive_counts_t counts = collect_passives(1, &derived, &stored, &appended);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts.at(&info::passive_rows(0x2C010101)[0]), 2u);
    EXPECT_EQ(counts.at(&info::passive_rows(0x2C010102)[0]), 1u);

    EXPECT_TRUE(has_passive_kind(1, nullptr, nullptr, &appended));
    EXPECT_FALSE(has_passive_kind(40, &derived, &stored, &appended));

    std::vector<std::int32_t> visited;
    auto record = [&](const info::passiveinf_t& row) {
        visited.push_back(row.id);
        return row.id == 0x2C010101;
    };
    EXPECT_TRUE(any_passive(1, &derived, &stored, &appended, record));
    EXPECT_EQ(visited, ids{0x2C010101}); // the walk ends at the first accepted row
    visited.clear();
    EXPECT_FALSE(any_passive(1, nullptr, nullptr, &appended, record));
    EXPECT_EQ(visited, ids{0x2C010102});

    int seen = 0;
    EXPECT_FALSE(filter_passives(1, derived, [&](const info::passiveinf_t&) { return ++seen, false; }));
    EXPECT_EQ(seen, 1);
}

TEST_F(Passives, ValuesAndRemovalTakeTheIdsBeforeTheChange)
{
    stored_passive_map_t map;
    store(map, 0x24000001, 3.0);
    store(map, 0x24000002, 3.0);
    map.emplace(7, stored_passive_t{0x24000777, 0, nullptr, nullptr, 1.0});
    EXPECT_EQ(passive_values(map), (ids{0x24000001, 0x24000002, 0x24000777}));
    EXPECT_EQ(passive_values(map, 0x24000002), ids{0x24000002});
    EXPECT_TRUE(passive_values(map, 0x24000099).empty());

    const passive_result_t removed = remove_passive_id(map, 0x24000002);
    EXPECT_TRUE(removed.changed);
    EXPECT_EQ(removed.previous, (ids{0x24000001, 0x24000002, 0x24000777}));
    EXPECT_EQ(passive_values(map), ids{0x24000001}); // the row-less entry went too

    const passive_result_t nothing = remove_passive_id(map, 0x24000002);
    EXPECT_FALSE(nothing.changed);
    EXPECT_TRUE(nothing.previous.empty());
}

// 0x24000001 has a kind-56 row at rate 0.5; 0x24000004 one at rate 1.0 but is never slowed;
// 0x24000005 has fixed turns; 0x24000009 has no condition row.
TEST_F(Passives, CountdownOfConditions)
{
    const passive_counts_t rates = collect_passives(56, nullptr, [] {
        static stored_passive_map_t map;
        map.clear();
        store(map, 0x2C000010, 0.0);
        store(map, 0x2C000011, 0.0);
        store(map, 0x2C000011, 0.0); // count 2
        return &map;
    }(), nullptr);

    struct case_t {
        std::int32_t id;
        double value;
        bool slowed;
        double after; // NaN: removed
    };
    const double gone = std::nan("");
    const case_t cases[] = {
        {0x24000001, 2.0, false, 0.5},  // 1.0 + 1 x 0.5
        {0x24000001, 2.0, true, 1.25},  // the whole step halved
        {0x24000001, 0.7, true, -0.05}, // slowed: 0.75 a tick
        {0x24000009, 0.95, true, -0.05}, // no condition row: exactly 1.0 even when slowed
        {0x24000001, 1.4, false, gone}, // -0.1 is not kept
        {0x24000004, 5.0, true, 2.0},   // 1.0 + 2 x 1.0, not halved
        {0x24000005, 0.0, false, 0.0},  // fixed turns never count
        {0x24000009, 0.95, false, -0.05},
        {0x24000009, 0.85, false, gone},
    };
    for (const case_t& c : cases) {
        stored_passive_map_t map;
        store(map, c.id, c.value);
        const passive_result_t result = count_down_conditions(map, rates, c.slowed);
        if (std::isnan(c.after)) {
            EXPECT_TRUE(map.empty()) << std::hex << c.id;
            EXPECT_TRUE(result.changed);
            EXPECT_EQ(result.previous, ids{c.id});
        } else {
            ASSERT_EQ(map.size(), 1u) << std::hex << c.id;
            EXPECT_NEAR(map.begin()->second.value, c.after, 1e-9) << std::hex << c.id;
            EXPECT_FALSE(result.changed);
        }
    }

    stored_passive_map_t rowless;
    rowless.emplace(3, stored_passive_t{0x24000001, 0, nullptr, nullptr, 10.0});
    EXPECT_TRUE(count_down_conditions(rowless, rates, false).changed);
    EXPECT_TRUE(rowless.empty());
}

TEST_F(Passives, TransferableEntriesMove)
{
    for (bool keep_protected : {false, true}) {
        stored_passive_map_t source;
        stored_passive_map_t destination;
        store(source, 0x24000001, 1.0);
        store(source, 0x24000002, 2.0);
        store(source, 0x24000003, 3.0);
        EXPECT_TRUE(move_transferable_passives(source, destination, keep_protected));
        EXPECT_EQ(passive_values(source), keep_protected ? (ids{0x24000001, 0x24000003}) : ids{0x24000001});
        EXPECT_EQ(passive_values(destination), keep_protected ? ids{0x24000002} : (ids{0x24000002, 0x24000003}));
    }
    stored_passive_map_t plain;
    stored_passive_map_t none;
    store(plain, 0x24000001, 1.0);
    EXPECT_FALSE(move_transferable_passives(plain, none, false));
}

TEST_F(Passives, SavedMapsBindRowsAndShareSources)
{
    stored_passive_map_t map;
    store(map, 0x24000001, 2.5);
    store(map, 0x2C010101, 1.0);
    std::vector<std::uint8_t> bytes;
    const ovd::value_t encoded = decoded_value(bytes, [&](ovd::value_writer_t& w) { encode_passive_map(w, map); });

    stored_passive_map_t decoded;
    decode_passive_map(decoded, encoded);
    ASSERT_EQ(decoded.size(), 2u);
    const auto& condition = decoded.find(50)->second;
    EXPECT_EQ(condition.row, &info::passive_rows(0x24000001)[0]);
    EXPECT_DOUBLE_EQ(condition.value, 2.5);
    ASSERT_TRUE(condition.source);
    EXPECT_EQ(condition.source->id, 0x24000001);

    // Id 0 and malformed entries are skipped; an unknown id keeps its entry without a row.
    std::vector<std::uint8_t> odd_bytes;
    const ovd::value_t odd = decoded_value(odd_bytes, [](ovd::value_writer_t& w) {
        ovd::value_writer_t entries = w.begin_nested();
        for (std::vector<std::int32_t> entry : {ids{0, 0, 1}, ids{5}, ids{0x24000999, 0, 4}}) {
            ovd::value_writer_t triple = entries.begin_nested();
            for (std::int32_t v : entry)
                triple.put_int32(v);
            triple.close();
        }
        entries.close();
    });
    decode_passive_map(decoded, odd);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded.begin()->second.row, nullptr);
    EXPECT_EQ(decoded.begin()->second.id, 0x24000999);
}

TEST_F(Passives, PartyPassivesSurviveTheRecord)
{
    store(change_party_record().passives, 0x24000001, 4.0);
    const std::vector<std::uint8_t> saved = save_game_record();
    reset_game_record();
    load_game_record(saved);
    const stored_passive_map_t& passives = party_record().passives;
    ASSERT_EQ(passives.size(), 1u);
    EXPECT_EQ(passives.begin()->second.row, &info::passive_rows(0x24000001)[0]);
    EXPECT_DOUBLE_EQ(passives.begin()->second.value, 4.0);
}

// Race 10 rows: kind 1 always, kind 20 with skill 1000 held, kind 21 without it.
TEST_F(Passives, RacePassivesFollowTheSkillListAndTheChangedRace)
{
    const info::unitinf_t& race10 = *info::find_unitinf(10);
    const std::int32_t with_skill[] = {1000};
    struct case_t {
        std::span<const std::int32_t> skills;
        bool changed;
        ids kinds;
    };
    const case_t cases[] = {
        {{}, false, {1, 21}},
        {with_skill, false, {1, 20}},
        {with_skill, true, {1, 20, 30}},
    };
    for (const case_t& c : cases) {
        shared_derived_map_t slot;
        EXPECT_EQ(kinds_of(*derive_race_passives(slot, race10, c.skills, c.changed)), c.kinds);
    }
    // Unit 40 refuses the changed-race rows (byte 72 bit 2).
    shared_derived_map_t refused;
    EXPECT_TRUE(derive_race_passives(refused, *info::find_unitinf(40), {}, true)->empty());

    // A filled slot is kept as it is.
    shared_derived_map_t slot = std::make_shared<derived_passive_map_t>();
    EXPECT_TRUE(derive_race_passives(slot, race10, {}, true)->empty());
}

TEST_F(Passives, ValetPassivesAddTheYoukonLinesHeld)
{
    get_or_add_valet(10);
    add_valet_youkon(10, 1, 2);
    add_valet_youkon(10, 2, 5); // only one line exists for slot 2
    shared_derived_map_t slot;
    const derived_passive_map_t& map = *derive_valet_passives(slot, *info::find_unitinf(10), {}, false);
    EXPECT_EQ(kinds_of(map), (ids{1, 1, 1, 21, 40}));
    ASSERT_EQ(map.count(1), 3u);
    for (const auto& [kind, entry] : map)
        EXPECT_EQ(entry.second, 1u);
}

// Item 800 has one kind-1 row.
TEST_F(Passives, SelectTheRowsOfAnItem)
{
    const item_t shield(info::find_unitinf(800), 2);
    const derived_passive_map_t all = derived_passive_map_t::select(shield, 0, 1);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->first, 1);
    EXPECT_EQ(all.begin()->second.second, 1u);
    EXPECT_EQ(all.begin()->second.first.row, &info::passive_rows(800)[0]);
    EXPECT_TRUE(derived_passive_map_t::select(shield, 10, 1).empty());
    EXPECT_TRUE(derived_passive_map_t::select(item_t{}, 0, 1).empty());
}
