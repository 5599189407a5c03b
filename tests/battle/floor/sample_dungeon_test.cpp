#include "battle/kit/golden.h"
#include "battle/kit/null_device.h"
#include "battle/kit/occupied_rules.h"
#include "battle/kit/recording_field_loader.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/battle_creation.h"
#include "battle/system/state/battle_restore.h"
#include "battle/system/state/battle_state.h"
#include "battle/system/party/player_placement.h"
#include "battle/kit/saved_records.h"
#include "data/party/valets.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/runtime/clock.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/population/initial_enemies.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/initial_stops.h"
#include "battle/system/population/initial_traps.h"
#include "battle/presentation/presentation.h"
#include "battle/unit/hug.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/tables/lookups.h"
#include "battle/system/party/party_queries.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/race_choice.h"
#include "battle/system/world/system.h"
#include "battle/system/party/valet_spawn.h"
#include "device/d3d/resources/d3d_texture.h"
#include "sample_dungeon.h"
#include "images/image_source.h"
#include "meshes/box_model_source.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>

using namespace orvane;
using namespace orvane::battle;

namespace {

namespace fs = std::filesystem;

using test::SampleDungeon;
using test::SampleParty;

std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// FNV-1a over the recorded lines in order: any moved draw or model changes it.
std::uint32_t hash_of(const std::vector<std::string>& lines)
{
    std::uint32_t hash = 2166136261u;
    for (const std::string& line : lines)
        for (char c : line + "\n")
            hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// One floor: its identity, layout and environment, then the field's loads counted by file.
std::string floor_report(const system_t& system, const std::vector<std::string>& calls)
{
    const floor_info_t& floor = *system.floor_info;
    const stratum_source_t& source = *system.stratum_source;
    std::string text = "floor " + std::to_string(floor.floor_id) + " word " + hex(floor.floor_word) + " name \"" +
        std::string(get_floor_name_ex(floor.floor_id).view()) + "\"\n";
    text += "  layout " + std::string(source.kind == stratum_source_t::generated ? "by key " : "single room ") +
        std::to_string(source.kind == stratum_source_t::generated ? source.rank : 0) + ", room " +
        std::to_string(floor.layout_a) + " x " + std::to_string(floor.layout_b) + ", floor " +
        std::to_string(system.stratum_holder->floor()->width) + " x " +
        std::to_string(system.stratum_holder->floor()->height) + "\n";
    text += "  environment " + hex(*system.environment) + "\n";
    std::map<std::string, int> counts;
    for (const std::string& line : calls)
        ++counts[line.substr(0, line.find(' ', line.find(' ') + 1))];
    text += "  field loads " + std::to_string(calls.size()) + " hash " + hex(hash_of(calls)) + "\n";
    for (const auto& [what, count] : counts)
        text += "    " + what + " " + std::to_string(count) + "\n";
    return text;
}

} // namespace

// Every floor of the sample dungeon in turn, as a run meets it: the golden guards the floor
// change, the layouts, the weather draws and the field's models.
// ORVANE_REGENERATE_GOLDENS=1 writes it again.
TEST_F(SampleDungeon, EveryFloorInTurn)
{
    for (std::size_t i = 8; i <= 11; ++i)
        data::set_variable(i, std::int32_t(0x1234567 * i));
    ASSERT_EQ(init_floor(1001, 0, 0, false), 0x25000001);
    std::string text;
    int floors = 0;
    do {
        ASSERT_TRUE(initialize(false, true));
        system_t& system = *current_system();
        loader.calls.clear();
        ASSERT_TRUE(system.load_stratum(false)) << floors;
        EXPECT_EQ(system.implement->models.size() + 1, loader.calls.size()) << "every model loaded";
        text += floor_report(system, loader.calls);
        ++floors;
        release_process();
    } while (next_floor(false, false, false) && floors < 20);
    EXPECT_EQ(floors, 8);

    test::expect_golden(fs::path(ORVANE_FLOOR_GOLDENS) / "sample_dungeon_floors.txt", text);
}

// The sample's population data at work: every floor populated from its own row as the floor
// scripts do it (enemies, stops, traps, items), on a free-spot test that only keeps objects
// apart.
TEST_F(SampleDungeon, EveryFloorIsPopulatedFromItsRow)
{
    test::occupied_rules_t rules;
    logic::install_rules_port(&rules);
    for (std::size_t i = 8; i <= 11; ++i)
        data::set_variable(i, std::int32_t(0x7654321 * i));
    populate_every_floor([&](system_t& system) {
        const info::floorinf_t& row = *system.floor_info->floor_row;
        const std::int32_t id = system.floor_info->floor_id;
        std::map<std::string, int> count;
        std::set<std::int32_t> ids;
        const auto add = [&](const info::unitinf_t& race) {
            ++count[race.is_item() ? "items" : race.is_inert() ? "stops" : race.is_trap() ? "traps" : "enemies"];
            ids.insert(race.id);
        };
        for (const auto& [serial, object] : system.units)
            add(*object->race);
        for (const lower_map_t::entry_t& entry : system.lowers.entries)
            add(*entry.lower->race);
        // The rescue roll may raise the enemies by one, the boosted stop the stops; the rare
        // kinds and the fixed items come on top of the items' total.
        EXPECT_LE(count["enemies"], row.enemy_range[1] + 1) << id;
        EXPECT_LE(count["traps"], row.trap_range[1]) << id;
        EXPECT_LE(count["stops"], row.room_stop_range[1] + row.corridor_stop_range[1] + 2) << id;
        EXPECT_LE(count["items"], row.item_counts[1] + 3) << id;
        if (row.floor_type == 0) {
            EXPECT_GE(count["enemies"], 1) << id;
            EXPECT_GE(count["items"], row.item_counts[0]) << id;
        }
        EXPECT_EQ(ids.contains(1011), id == 1004) << "the boulder is the fixed stop of floor 4";
        if (id == 1006) {
            EXPECT_TRUE(ids.contains(0x07000001)) << "the lantern lies on the last floor";
        }
        if (row.is_boss_floor()) {
            EXPECT_TRUE(ids.empty()) << "the boss floor is the script's";
        }
    });
    logic::install_rules_port(nullptr);
}

namespace {

std::string cell_text(const stratum::cell_box& box)
{
    return "(" + std::to_string(box.x0) + "," + std::to_string(box.y0) + ")";
}

// One floor's population in the battle's order: units by serial with their facing and spawn
// kind, then the floor objects.
std::string population_report(const system_t& system)
{
    std::string text = "floor " + std::to_string(system.floor_info->floor_id) + "\n";
    for (const auto& [serial, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (!unit) {
            text += "  object " + hex(std::uint32_t(object->race->id)) + " at " + cell_text(object->place()) + "\n";
            continue;
        }
        text += "  unit " + hex(std::uint32_t(unit->race->id)) + " at " + cell_text(unit->area) + " facing " +
            std::to_string(unit->dir) + " spawn " + std::to_string(unit->side_flags >> 8 & 0xFF) + "\n";
    }
    for (const lower_map_t::entry_t& entry : system.lowers.entries)
        text += "  object " + hex(std::uint32_t(entry.lower->race->id)) + " at " + cell_text(entry.lower->place()) + "\n";
    return text;
}

} // namespace

// Every floor populated as the floor scripts do it, by the game's own rules (free spots and cell
// searches), for a handful of run seeds: the golden guards every draw and placement.
// ORVANE_REGENERATE_GOLDENS=1 writes it again.
TEST_F(SampleDungeon, PopulationOfEveryFloorForAFewSeeds)
{
    logic::install_game_rules();
    std::string text;
    for (const std::int32_t seed : {0x1111111, 0x2468ACE, 0x7654321}) {
        text += "seed " + hex(std::uint32_t(seed)) + "\n";
        for (std::size_t i = 8; i <= 11; ++i)
            data::set_variable(i, std::int32_t(seed * std::int32_t(i)));
        populate_every_floor([&](system_t& system) { text += population_report(system); });
    }
    logic::install_rules_port(nullptr);

    test::expect_golden(fs::path(ORVANE_FLOOR_GOLDENS) / "sample_population.txt", text);
}

namespace {

// A 16-bit A4R4G4B4 texture as an RGBA picture.
tools::rgba_image_t picture_of(const test::texels_t& texels)
{
    tools::rgba_image_t image{texels.width, int(texels.pixels.size()) / texels.width, {}};
    for (std::uint16_t texel : texels.pixels)
        for (int shift : {8, 4, 0, 12})
            image.pixels.push_back(std::uint8_t((texel >> shift & 0xF) * 17));
    return image;
}

bool any_texel(const test::texels_t& texels, std::uint16_t value)
{
    return std::find(texels.pixels.begin(), texels.pixels.end(), value) != texels.pixels.end();
}

} // namespace

// Until the presentation draws the radar, the first floor's two radar textures are written
// beside the test program (radar_map.png, open_map.png) to be looked at, and checked: the
// floor's cells in blue on the radar, and after a reveal dark floor with white walls.
TEST_F(SampleDungeon, FirstFloorRadarTexturesAreDumped)
{
    test::null_device_scope device;
    ASSERT_EQ(init_floor(1001, 0, 0, false), 0x25000001);
    ASSERT_TRUE(initialize(false, true));
    system_t& system = *current_system();
    ASSERT_TRUE(system.load_stratum(false));
    stratum::stratum_t& floor = *system.stratum_holder->floor();
    ROGUE::CRogueMap& map = *floor.map;
    ASSERT_NE(map.radar_map, nullptr);
    EXPECT_EQ(map.radar_map->width, floor.width * std::uint32_t(map.radar_cell_size));
    EXPECT_EQ(map.radar_map->height, floor.height * std::uint32_t(map.radar_cell_size));
    floor.reveal_map();

    const test::texels_t radar = test::read_texels16(map.radar_map);
    const test::texels_t open = test::read_texels16(map.open_map);
    const fs::path folder = platform::fs::module_path().parent_path();
    for (const auto& [name, texels] : {std::pair{"radar_map.png", &radar}, std::pair{"open_map.png", &open}}) {
        const auto png = tools::encode_png(picture_of(*texels));
        test::write_file_bytes(folder / name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    EXPECT_TRUE(any_texel(radar, 0xf44f)) << "blue floor cells";
    EXPECT_TRUE(any_texel(open, 0xf000)) << "dark explored floor";
    EXPECT_TRUE(any_texel(open, 0xffff)) << "white walls";
    release_process();
}

namespace {

using object_key_t = std::tuple<std::int32_t, std::int32_t, std::int32_t>; // row, x, z

object_key_t key_of(const unit::object_t& object)
{
    const stratum::cell_box place = object.place();
    return {object.race->id, place.x0, place.y0};
}

std::multiset<object_key_t> objects_of(const system_t& system)
{
    std::multiset<object_key_t> keys;
    for (const auto& [serial, object] : system.units)
        keys.insert(key_of(*object));
    for (const lower_map_t::entry_t& entry : system.lowers.entries)
        keys.insert(key_of(*entry.lower));
    return keys;
}

// The document with every "unit" id left out of the objects, for comparing two floors whose
// objects got other serials.
std::string without_serials(const std::vector<std::uint8_t>& bytes)
{
    const test::saved_tree_t document = test::decoded(bytes);
    std::string text;
    for (const ovd::member_t& member : document.tree.members()->members()) {
        text += std::string(member.key) + ":";
        const bool objects = member.key == "units" || member.key == "lowers";
        for (std::size_t i = 0; i < (objects ? member.value.size() : 1); ++i) {
            ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
            if (objects) {
                for (const ovd::member_t& field : member.value[i].members()->members())
                    if (field.key != "unit") {
                        writer.put_key(field.key);
                        ovd::write_value(writer, field.value);
                    }
            } else {
                writer.put_key("v");
                ovd::write_value(writer, member.value);
            }
            std::vector<std::uint8_t> encoded;
            writer.append_encoded(encoded);
            text += std::string(encoded.begin(), encoded.end()) + ";";
        }
        text += "\n";
    }
    return text;
}

// The sample party's floor saved and restored.
class SampleRestore : public SampleParty {
protected:
    // A restore stirs the computer's random states by the clock; at time 0 they come back as
    // saved, whichever test ran first.
    void SetUp() override
    {
        SampleParty::SetUp();
        set_clock_source([] { return 0.0; });
    }
    void TearDown() override
    {
        set_clock_source({});
        SampleParty::TearDown();
    }

    // Saves the live floor, gives it up and restores the save in a new dungeon.
    system_t* saved_and_restored()
    {
        const std::vector<std::uint8_t> saved = data::save_game_record();
        release_process();
        data::load_game_record(saved);
        EXPECT_TRUE(data::game_record().battle.encoded().size() > 0);
        return restore_saved_floor() ? current_system() : nullptr;
    }
};

} // namespace

TEST_F(SampleRestore, ASavedFloorComesBackWithNewSerialsAndTheSameDocument)
{
    system_t& saved = populated_floor();
    const std::vector<std::uint8_t> before = encode_state(saved);
    const std::multiset<object_key_t> objects = objects_of(saved);
    ASSERT_GT(saved.lowers.entries.size(), 0u);
    const std::int32_t enemy = saved.units.begin()->second->unit_id;
    const object_key_t enemy_key = key_of(*saved.units.begin()->second);
    saved.wake_queue = std::make_unique<std::deque<std::int32_t>>(std::deque<std::int32_t>{enemy, 0x2000FFFF});

    presentation.calls.clear();
    system_t* restored = saved_and_restored();
    ASSERT_NE(restored, nullptr);
    EXPECT_FALSE(data::game_record().battle.encoded().size() > 0) << "the saved floor was taken";
    EXPECT_EQ(objects_of(*restored), objects);
    EXPECT_FALSE(restored->arrival_pending);
    EXPECT_FALSE(restored->mp_regenerated);
    ASSERT_NE(restored->player_cache.lock(), nullptr);
    EXPECT_EQ(restored->player_cache.lock()->race->id, 10);
    ASSERT_NE(restored->restored_markers, nullptr);
    // "hi": the enemy's new serial; a serial no unit had becomes 0.
    std::int32_t new_enemy = 0;
    for (const auto& [serial, object] : restored->units)
        if (key_of(*object) == enemy_key)
            new_enemy = object->unit_id;
    ASSERT_NE(restored->wake_queue, nullptr);
    EXPECT_EQ(std::vector<std::int32_t>(restored->wake_queue->begin(), restored->wake_queue->end()),
              (std::vector<std::int32_t>{new_enemy, 0}));
    // Every object's actor once, in restore mode; the valets' actors made ahead once.
    const auto count = [&](const std::string& call) {
        return std::count_if(presentation.calls.begin(), presentation.calls.end(),
                             [&](const std::string& line) { return line.find(call) != std::string::npos; });
    };
    EXPECT_EQ(count(" create_actor "), std::ptrdiff_t(objects.size()));
    EXPECT_EQ(count("add_unit_actor 110"), 1);
    EXPECT_EQ(count(" set_focus_actor " + std::to_string(restored->player_cache.lock()->unit_id)), 1);
    // The floor saved again is the floor that was saved, but for the serials.
    restored->wake_queue.reset();
    EXPECT_EQ(without_serials(encode_state(*restored)), without_serials(before));
}

// The restored floor shows its loss and its darkness again, the darkness at the level it had.
TEST_F(SampleRestore, TheRestoredFloorShowsItsLossAndItsDarknessAtTheSavedLevel)
{
    system_t& saved = populated_floor();
    saved.world.loss = std::make_unique<std::int32_t>(3);
    saved.world.dkfh = std::make_unique<float>(0.35f);

    presentation.calls.clear();
    system_t* restored = saved_and_restored();
    ASSERT_NE(restored, nullptr);
    const auto made = [&](const std::string& call) {
        return std::find_if(presentation.calls.begin(), presentation.calls.end(),
                            [&](const std::string& line) { return line.ends_with(' ' + call); });
    };
    const auto loss = made("show_loss 1 1");
    const auto darkness = made("show_darkness 0.35");
    EXPECT_NE(loss, presentation.calls.end());
    EXPECT_NE(darkness, presentation.calls.end());
    EXPECT_LT(loss, darkness);
}

namespace {

// The newest unit's row, cell, facing and seeds.
std::string newest_unit(const system_t& system)
{
    const auto& unit = dynamic_cast<const unit::unit_t&>(*std::prev(system.units.end())->second);
    const auto [row, x, z] = key_of(unit);
    return std::to_string(row) + " at " + std::to_string(x) + "," + std::to_string(z) + " facing " +
        std::to_string(unit.dir) + " seeds " + hex(unit.seed_lo()) + " " + hex(unit.seed_hi());
}

// A document read, changed by `edit` member by member (it answers whether it wrote the member
// itself), and encoded again.
std::vector<std::uint8_t> edited(const std::vector<std::uint8_t>& bytes,
                                 const std::function<bool(std::string_view, const ovd::value_t&, ovd::value_writer_t&)>& edit)
{
    const test::saved_tree_t document = test::decoded(bytes);
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    for (const ovd::member_t& member : document.tree.members()->members())
        if (!edit(member.key, member.value, writer)) {
            writer.put_key(member.key);
            ovd::write_value(writer, member.value);
        }
    std::vector<std::uint8_t> out;
    writer.append_encoded(out);
    return out;
}

} // namespace

TEST_F(SampleRestore, APlacementAfterTheRestoreLandsAsWithoutTheSave)
{
    system_t& saved = populated_floor();
    const std::vector<std::uint8_t> record = data::save_game_record();
    ASSERT_TRUE(add_initial_enemies(saved, 0, 1));
    const std::string without_save = newest_unit(saved);
    release_process();
    data::load_game_record(record);
    ASSERT_TRUE(restore_saved_floor());
    ASSERT_TRUE(add_initial_enemies(*current_system(), 0, 1));
    EXPECT_EQ(newest_unit(*current_system()), without_save);
}

TEST_F(SampleRestore, AUnitWithoutARowIsSkippedAndReferencesToItBecomeEmpty)
{
    system_t& saved = populated_floor();
    const std::size_t units = saved.units.size();
    const std::vector<std::uint8_t> bytes = edited(encode_state(saved), [](std::string_view key, const ovd::value_t& value,
                                                                            ovd::value_writer_t& writer) {
        if (key != "units")
            return false;
        writer.put_key("units");
        ovd::value_writer_t list = writer.begin_nested();
        for (std::size_t i = 0; i < value.size(); ++i)
            ovd::write_value(list, value[i]);
        ovd::value_writer_t lost = list.begin_nested_object();
        lost.put_key("race"), lost.put_int32(0x7777777);
        lost.put_key("unit"), lost.put_int32(0x2000FFFE);
        lost.close();
        list.close();
        writer.put_key("hi");
        ovd::value_writer_t hi = writer.begin_nested();
        hi.put_int32(0x2000FFFE);
        return true;
    });
    release_process();
    data::game_record().battle.restore(bytes);
    ASSERT_TRUE(restore_saved_floor());
    EXPECT_EQ(current_system()->units.size(), units);
    ASSERT_NE(current_system()->wake_queue, nullptr);
    EXPECT_EQ(std::vector<std::int32_t>(current_system()->wake_queue->begin(), current_system()->wake_queue->end()),
              (std::vector<std::int32_t>{0}));
    EXPECT_NE(log_text().find("no unit row 7777777; the saved object is skipped."), std::string::npos);
}

TEST_F(SampleRestore, HugsAndMarkersComeBackOnTheNewSerials)
{
    system_t& saved = populated_floor();
    std::vector<std::shared_ptr<unit::unit_t>> enemies;
    for (const auto& [serial, object] : saved.units)
        if (auto unit = std::dynamic_pointer_cast<unit::unit_t>(object); unit && (unit->side_flags & 0xFF) == 0)
            enemies.push_back(unit);
    ASSERT_GE(enemies.size(), 2u);
    enemies[0]->hug.owned = unit::begin_hug(*enemies[1], *enemies[0]);
    const object_key_t holder_key = key_of(*enemies[0]);
    const object_key_t held_key = key_of(*enemies[1]);
    // The map marks the held unit and a serial no object has.
    const std::vector<std::uint8_t> bytes =
        edited(encode_state(saved), [&](std::string_view key, const ovd::value_t&, ovd::value_writer_t& writer) {
            if (key != "marker")
                return false;
            writer.put_key("marker");
            const std::vector<std::uint8_t> marked =
                encode_marker_list({std::uint32_t(enemies[1]->unit_id), 0x2000FFFEu});
            writer.put_bytes(marked.data(), marked.size());
            return true;
        });
    release_process();
    enemies.clear();
    data::game_record().battle.restore(bytes);
    presentation.calls.clear();
    ASSERT_TRUE(restore_saved_floor());

    std::shared_ptr<unit::unit_t> holder;
    std::shared_ptr<unit::unit_t> held;
    for (const auto& [serial, object] : current_system()->units) {
        if (key_of(*object) == holder_key)
            holder = std::dynamic_pointer_cast<unit::unit_t>(object);
        if (key_of(*object) == held_key)
            held = std::dynamic_pointer_cast<unit::unit_t>(object);
    }
    ASSERT_TRUE(holder && held);
    ASSERT_NE(holder->hug.owned, nullptr);
    EXPECT_EQ(holder->hug.owned->held.unit_id, held->unit_id);
    EXPECT_EQ(held->hug.held_in.lock(), holder->hug.owned);
    const std::string begun = " begin_hug " + std::to_string(holder->unit_id) + " " + std::to_string(held->unit_id);
    EXPECT_EQ(std::count_if(presentation.calls.begin(), presentation.calls.end(),
                            [&](const std::string& call) { return call.ends_with(begun); }),
              1);
    ASSERT_NE(current_system()->restored_markers, nullptr);
    EXPECT_EQ(*current_system()->restored_markers, std::set<std::uint32_t>{std::uint32_t(held->unit_id)});
    // The first presentation pass, still to run, hands them to the actors.
    EXPECT_NE(current_system()->pending_start, nullptr);
}

TEST_F(SampleRestore, TwoPartyMembersSavedWithOneOrderGetConsecutiveOrders)
{
    system_t& saved = populated_floor();
    // The valet stands where the player does: where it stands plays no part here.
    valet_spawn_t beside_player;
    beside_player.position = stratum::cell_pos{get_player_unit(saved)->area.x0, get_player_unit(saved)->area.y0};
    ASSERT_NE(spawn_valet(saved, 110, beside_player).unit, nullptr);
    // The party's valet saved twice under one order value, the copy with a serial of its own.
    const std::vector<std::uint8_t> bytes =
        edited(encode_state(saved), [](std::string_view key, const ovd::value_t& value, ovd::value_writer_t& writer) {
            if (key != "units")
                return false;
            writer.put_key("units");
            ovd::value_writer_t list = writer.begin_nested();
            for (std::size_t i = 0; i < value.size(); ++i) {
                ovd::write_value(list, value[i]);
                if (!value[i]["valet"].is_array())
                    continue;
                ovd::value_writer_t copy = list.begin_nested_object();
                for (const ovd::member_t& field : value[i].members()->members()) {
                    copy.put_key(field.key);
                    if (field.key == "unit")
                        copy.put_int32(0x2000FFF0);
                    else
                        ovd::write_value(copy, field.value);
                }
                copy.close();
            }
            list.close();
            return true;
        });
    release_process();
    data::game_record().battle.restore(bytes);
    ASSERT_TRUE(restore_saved_floor());
    std::vector<std::int32_t> orders;
    for (const auto& [serial, object] : current_system()->units)
        if (const auto* valet = dynamic_cast<const unit::valet_unit_t*>(object.get()))
            orders.push_back(valet->chain_order);
    ASSERT_EQ(orders.size(), 2u);
    std::sort(orders.begin(), orders.end());
    EXPECT_EQ(orders[1], orders[0] + 1);
    EXPECT_EQ(current_system()->chain.entries.size(), 2u);
}

TEST_F(SampleRestore, AFloorThatCannotBeRebuiltIsRefusedAndTheDungeonGivenUp)
{
    system_t& saved = populated_floor();
    const std::vector<std::uint8_t> document = encode_state(saved);
    release_process();
    struct case_t {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* line;
    };
    const auto without_stratum = [](std::string_view key, const ovd::value_t&, ovd::value_writer_t&) {
        return key == "stratum";
    };
    const auto stratum_of_type = [](std::int32_t type) {
        return [type](std::string_view key, const ovd::value_t&, ovd::value_writer_t& writer) {
            if (key != "stratum")
                return false;
            writer.put_key("stratum");
            ovd::value_writer_t source = writer.begin_nested_object();
            source.put_key("type"), source.put_int32(type);
            return true;
        };
    };
    const case_t cases[] = {
        {"no stratum", edited(document, without_stratum), "it has no floor description"},
        {"type 3", edited(document, stratum_of_type(3)), "its floor description is of an unknown type"},
        {"no document", {0x42, 0x00, 0x01}, "the saved floor is damaged"},
    };
    for (const case_t& c : cases) {
        data::game_record().battle.restore(c.bytes);
        EXPECT_FALSE(restore_saved_floor()) << c.what;
        EXPECT_EQ(current_system(), nullptr) << c.what;
        EXPECT_TRUE(data::game_record().battle.encoded().empty()) << c.what;
        EXPECT_NE(log_text().find(c.line), std::string::npos) << c.what;
    }
}

namespace {

// The line index of the first made command whose call starts with `call`, from `from` on; the
// end when none.
std::size_t made_at(const std::vector<std::string>& calls, const std::string& call, std::size_t from)
{
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].find(' ' + call) != std::string::npos && calls[i].find(" after ") == std::string::npos &&
            calls[i].find(" into ") == std::string::npos)
            return i;
    return calls.size();
}

} // namespace

// The sample party enters the populated first floor by the game's own rules: the player, then
// its active valet on a cell beside it. The player's making is shown in its order (the focus,
// then its HP and satiety), and the same run seeds put both on the same cells every run.
TEST_F(SampleParty, TheActiveValetLandsBesideThePlayerOnTheSameCellsEveryRun)
{
    logic::install_game_rules();
    const std::vector<std::uint8_t> record = data::save_game_record();
    std::vector<std::array<std::int32_t, 4>> cells;
    for (int run = 0; run < 2; ++run) {
        data::load_game_record(record);
        variant_streak() = {};
        const std::size_t seen = presentation.calls.size();
        system_t& system = populated_floor();
        const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
        ASSERT_NE(player, nullptr);
        const std::shared_ptr<unit::unit_t> valet = member_unit(system, 110, true);
        ASSERT_NE(valet, nullptr) << run;
        EXPECT_LE(std::max(std::abs(valet->area.x0 - player->area.x0), std::abs(valet->area.y0 - player->area.y0)), 1)
            << run;
        cells.push_back({player->area.x0, player->area.y0, valet->area.x0, valet->area.y0});

        const std::string serial = std::to_string(player->unit_id);
        const std::size_t focus = made_at(presentation.calls, "set_focus_actor " + serial, seen);
        const std::size_t hp = made_at(presentation.calls, "set_pc_hp ", focus);
        const std::size_t satiety = made_at(presentation.calls, "set_pc_tp " + serial, hp);
        EXPECT_LT(satiety, presentation.calls.size()) << run;
        release_process();
    }
    logic::install_rules_port(&rules);
    EXPECT_EQ(cells[0], cells[1]);
}
