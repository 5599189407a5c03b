// The sample game's actor rows: one for every image its units, traps and items name, a puppet
// resource for every row and a puppet record for every unit's; its unit effect rows: one for every
// row the presentation names; its voice rows: a source for every line, and the lines a blow makes
// the party and the speaking foe say.
#include "documents/fld_text_table.h"
#include "documents/json_document.h"
#include "device/sound/voice.h"
#include "documents/row_layouts.h"
#include "interface/actors/rows/actor_puppet.h"
#include "interface/actors/effects/singly_rows.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace orvane;

namespace {

namespace fs = std::filesystem;

template <typename Row>
std::vector<Row> sample_rows(const char* data_name)
{
    const std::string path = std::string(ORVANE_SAMPLE_DATA) + "/game00/data/" + data_name + ".tsv";
    const std::vector<std::uint8_t> image =
        tools::fld_table_from_text(*tools::find_row_layout(data_name), test::read_file_bytes(path), path);
    std::vector<Row> rows((image.size() - 16) / sizeof(Row));
    std::memcpy(rows.data(), image.data() + 16, rows.size() * sizeof(Row));
    return rows;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

// The source a resource path is built from, in the folder of its kind; an effect puppet's is a
// numbered effect.
bool has_source(const Interface::actorinf_t& row)
{
    if (row.kind == 'E')
        return row.number >= 1 && row.number <= 716;
    const std::string path = lower(std::string(Interface::puppet_path(row).view()));
    const fs::path data(ORVANE_SAMPLE_DATA);
    switch (row.kind) {
    case 'S': return fs::exists(data / "game01/sprite" / (path + ".sprite"));
    case 'A': return fs::exists(data / "game00/articulated" / (path + ".parts"));
    case 'M':
        return fs::exists(data / "game00/mesh" / (path + ".mesh")) || fs::exists(data / "game00/mesh" / (path + ".boxes"));
    default: return false;
    }
}

TEST(SampleActorRows, EveryShownThingHasARowWithAResourceAndAPuppetRecord)
{
    std::map<std::int32_t, Interface::actorinf_t> rows;
    for (const Interface::actorinf_t& row : sample_rows<Interface::actorinf_t>("btActor"))
        rows.emplace(row.id, row);
    std::set<std::int32_t> unit_images;
    for (const info::unitinf_t& unit : sample_rows<info::unitinf_t>("btUnit")) {
        EXPECT_EQ(rows.count(unit.image_id()), 1u) << "unit " << unit.id << " image " << unit.image_id();
        unit_images.insert(unit.image_id());
    }

    const std::string puppets = test::read_file_bytes(std::string(ORVANE_SAMPLE_DATA) + "/game00/data/btPuppet.json");
    std::uint32_t flags = 0;
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(has_source(row)) << Interface::puppet_path(row).view();
        // Units move; items, floor objects and the sprites that only pop up stand; an effect
        // puppet has no puppet record.
        std::string key = std::string(Interface::puppet_path(row).view());
        if (row.kind != 'E' && unit_images.count(id) != 0 && (key.starts_with("UNIT\\") || key.starts_with("ENEMY\\"))) {
            key.insert(key.find('\\'), "\\");
            EXPECT_NE(puppets.find("\"" + key + "\""), std::string::npos) << key;
        }
        flags |= row.flags;
    }
    for (const std::uint32_t flag : {1u, 4u, 8u, 16u, 32u, 64u})
        EXPECT_NE(flags & flag, 0u) << flag;
}

// The rows the battle's orders and the auras ask for by number.
TEST(SampleSinglyRows, EveryRowThePresentationNamesIsThere)
{
    std::set<std::int32_t> ids;
    for (const Interface::singlyinf_t& row : sample_rows<Interface::singlyinf_t>("btSingly"))
        ids.insert(row.id);
    for (const std::int32_t id : {11, 25, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 45, 46, 50, 51, 52, 80, 81,
                                  82, 90, 91, 92, 93, 94, 95, 96})
        EXPECT_EQ(ids.count(id), 1u) << id;
}

// Each voice row names a tone source of the voice folder; the player characters and the strong
// foe (the sample's only speaking monster) say a line when a blow hurts them, the foe one when the
// party fells it. The voice kind is the key's top byte.
TEST(SampleVoiceRows, EveryLineHasASourceAndTheFightsSpeakersHaveTheirLines)
{
    const fs::path voices = fs::path(ORVANE_SAMPLE_DATA) / "game01/voice";
    std::set<std::uint32_t> keys;
    for (const sound::voiceinf_t& row : sample_rows<sound::voiceinf_t>("btVoice")) {
        const std::string name(row.name, strnlen(row.name, sizeof row.name));
        EXPECT_TRUE(fs::exists(voices / (name + ".tone"))) << name;
        keys.insert(row.key);
    }
    constexpr std::uint32_t hurt = 12, felled_by_the_other_side = 17;
    for (const auto& [unit, kind] : {std::pair{10u, hurt}, {20u, hurt}, {190u, hurt}, {190u, felled_by_the_other_side}})
        EXPECT_EQ(keys.count(unit | kind << 24), 1u) << unit << " kind " << kind;
}

} // namespace
