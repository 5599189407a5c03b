// The camp's record menu on the sample game (script camp_record), and a list menu over a plugin
// that answers no rows.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "data/record/game_record.h"
#include "data/saves/save_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace orvane;

namespace {

using e2e::run_suite;
using e2e::tap;
using e2e::until_the_script_quits;

// What the game wrote into slot 5 in the first run.
constexpr char saved_slot[] = "save005.dat";

// Races the party has records of: 3 (experience 150, level 4 on the sample's level table;
// youriki 8; youkon 1 + 0 + 2) and 4 (experience 20, level 2; youkon 1).
void add_race_records(const std::filesystem::path& save_file)
{
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(save_file, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + save_file.string());
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    data::save_image_t image;
    data::save_read_error error = data::save_read_error::none;
    if (!data::decode_save_image(bytes, image, error))
        throw std::runtime_error(save_file.string() + ": " + data::save_read_error_text(error));
    const auto record = std::find_if(image.sections.begin(), image.sections.end(), [](const auto& section) {
        return section.tag == data::record_section_tag;
    });
    if (record == image.sections.end())
        throw std::runtime_error(save_file.string() + ": no game record");
    data::load_game_record(record->bytes);
    data::race_records_t& races = data::game_record().oyriki.change();
    races[3] = {150, 8, 0, 0, 1, 0, 2};
    races[4] = {20, 0, 0, 0, 0, 1, 0};
    record->bytes = data::save_game_record();
    data::reset_game_record();
    const std::vector<std::uint8_t> written = data::encode_save_image(image);
    std::ofstream(save_file, std::ios::binary)
        .write(reinterpret_cast<const char*>(written.data()), std::streamsize(written.size()));
}

// The first run: Return at 30 opens the belongings of the general camp, whose list shows only
// its empty row (a screenshot at 40); Return at 50 chooses the empty row, which closes the list,
// Escape at 60 closes the camp, and Return at 80 and 100 leave the page; Return at 140 dismisses
// the notice that the game was saved.
std::string empty_bag_recording()
{
    return until_the_script_quits(500) + tap(30, "Return") + tap(40, "PrintScreen") + tap(50, "Return") +
           tap(60, "Escape") + tap(80, "Return") + tap(100, "Return") + tap(140, "Return");
}

// The second run, whose loaded game opens the barn at once: Down three times from 30 to the
// record command, Return at 50 opens the record menu and Return at 60 its companion list (a
// screenshot at 70); Escape at 80 closes it; Down at 90 and Return at 96 open the race list (a
// screenshot at 130, in the next second of the clock, which names the screenshots); Escape at
// 140, 150 and 160 close the list, the record menu and the barn, and Return at 180 and 200 leave
// the page.
std::string records_recording()
{
    std::string recording = until_the_script_quits(600);
    for (const long down : {30, 36, 42})
        recording += tap(down, "Down");
    recording += tap(50, "Return") + tap(60, "Return") + tap(70, "PrintScreen") + tap(80, "Escape") +
                 tap(90, "Down") + tap(96, "Return") + tap(130, "PrintScreen");
    for (const long escape : {140, 150, 160})
        recording += tap(escape, "Escape");
    return recording + tap(180, "Return") + tap(200, "Return");
}

TEST(CampRecords, TheRecordMenuListsTheCompanionsAndTheRacesOfTheSavedGame)
{
    e2e::sample_install_t install;
    e2e::use_small_window(install);
    const auto first = run_suite(install, "camp_record", empty_bag_recording());
    e2e::expect_normal_run(install, first);
    e2e::expect_script_passed(e2e::read_script_report(first.log_lines));
    const std::filesystem::path save = install.write_folder() / "save" / saved_slot;
    ASSERT_TRUE(std::filesystem::exists(save)) << e2e::joined(first.log_lines);
    add_race_records(save);

    const auto second = run_suite(install, "camp_record", records_recording());
    e2e::expect_normal_run(install, second);
    e2e::expect_script_passed(e2e::read_script_report(second.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(),
                                    {"camp_empty_belongings", "camp_record_companions", "camp_record_races"});
    install.keep_output_of_failure();
}

// Under the sanitizers the first run, on the game's own record.
INSTANTIATE_TEST_SUITE_P(CampRecords, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"camp_record", empty_bag_recording(), e2e::whole_recording}),
                         e2e::road_name);

} // namespace
