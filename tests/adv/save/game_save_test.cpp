#include "adv/save/save_request.h"
#include "adv/save/scenario_block.h"
#include "data/record/game_variables.h"
#include "data/record/scenario_globals.h"
#include "data/saves/save_image.h"
#include "adv/save/game_save_fixture.h"

#include <cstring>

using namespace orvane;
using adv::saveload_result;

namespace {

class GameSave : public test::GameSaveFixture {
protected:
    // The scene played to its third page with the answer 3, then saved into the slot.
    void save_scene_at_third_page(int slot)
    {
        data::set_variable(3, 700);
        scene.next_answer = 3;
        play_scene(5);
        ASSERT_EQ(script::GetScriptVar("gold"), 9);
        ASSERT_EQ(adv::scenario_progress().pageCounter, 3);
        ASSERT_EQ(adv::SaveGameData(data::first_save_command + slot, false, 1), adv::saveload_done);
    }

    // Puts other values everywhere a load has to restore.
    void change_the_running_game()
    {
        data::set_variable(3, 1234);
        script::SetScriptVar("gold", 100);
        adv::scenario_progress().pageCounter = 11;
        adv::scenario_progress().choiceHistory.clear();
        ASSERT_TRUE(script::ExecScript(script::script_file_path("scene"), "elsewhere"));
    }
};

} // namespace

TEST_F(GameSave, LoadRestoresRecordVariablesCallStackAndReplaysToTheSavedPage)
{
    save_scene_at_third_page(4);
    data::slot_header_t header;
    ASSERT_TRUE(data::read_header(4, header));
    EXPECT_EQ(header.title, "Chapter one");
    EXPECT_EQ(header.label, "chapter");
    EXPECT_EQ(header.script_file, "scene");
    change_the_running_game();
    run("left_behind = 1");

    EXPECT_EQ(adv::Script::SetData(0, data::first_load_command + 4, false), adv::saveload_done);

    EXPECT_EQ(data::get_variable(3), 700);
    L = script::script_host()->state;
    EXPECT_EQ(number("left_behind or 0"), 0); // the old game's Lua state is gone
    EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:top"});
    // The variables are those of the save point (gold 0); the replay added 5 + 1 + the recorded
    // answer 3 again, and stopped at the saved page.
    EXPECT_EQ(script::GetScriptVar("gold"), 9);
    EXPECT_EQ(script::GetScriptVar("Pick"), 3);
    EXPECT_EQ(adv::scenario_progress().pageCounter, 3);
    EXPECT_EQ(adv::scenario_progress().choiceHistory, (std::vector<adv::choice_answer_t>{{3, 0}}));
    EXPECT_FALSE(adv::scenario_progress().replayActive);
    EXPECT_TRUE(adv::scenario_progress().musicForce);
    EXPECT_STREQ(data::saved_label_buffer().data(), "chapter");
    EXPECT_EQ(adv::current_save_title(), "Chapter one");

    // The scene goes on from there, and a new save holds the same save point.
    ASSERT_TRUE(script::RunScript());
    EXPECT_EQ(adv::SaveGameData(data::first_save_command + 5, false, 1), adv::saveload_done);
    change_the_running_game();
    EXPECT_EQ(adv::Script::SetData(0, data::first_load_command + 5, false), adv::saveload_done);
    EXPECT_EQ(script::GetScriptVar("gold"), 9);
    EXPECT_EQ(data::get_variable(3), 700);
}

TEST_F(GameSave, QuickSaveAndLoadUseSlotZero)
{
    EXPECT_FALSE(adv::saving_available()); // no save point yet
    play_scene(2);
    EXPECT_TRUE(adv::saving_available());
    EXPECT_FALSE(adv::loading_available(true));
    ASSERT_EQ(adv::SaveGameData(data::first_save_command, false, 1), adv::saveload_done);
    EXPECT_TRUE(std::filesystem::exists(slot_file(0)));
    EXPECT_TRUE(data::quick_save_exists());
    EXPECT_TRUE(adv::loading_available(true));
    change_the_running_game();
    EXPECT_EQ(adv::Script::SetData(0, data::first_load_command, false), adv::saveload_done);
    EXPECT_EQ(script::GetScriptVar("gold"), 6);
    EXPECT_EQ(adv::scenario_progress().pageCounter, 1);
}

TEST_F(GameSave, SavingNeedsASavePointAndARightCommand)
{
    EXPECT_EQ(adv::SaveGameData(data::first_save_command + 1, false, 1), adv::saveload_not_written);
    play_scene(1);
    EXPECT_EQ(adv::SaveGameData(data::first_load_command + 1, false, 1), adv::saveload_not_written);
    EXPECT_EQ(adv::SaveGameData(data::first_save_command + 111, false, 1), adv::saveload_not_written);
    EXPECT_FALSE(std::filesystem::exists(write_folder() / "save"));
    adv::scenario_progress().saveEnabled = false;
    EXPECT_FALSE(adv::saving_available());
    // A thumbnail without a picture leaves no file; the slot waits for the next snapshot.
    EXPECT_EQ(adv::SaveGameData(data::first_save_command + 110, false, 1), adv::saveload_done);
    EXPECT_EQ(adv::save_snapshot().pendingSaveSlots, std::vector<int>{110});
    EXPECT_FALSE(std::filesystem::exists(write_folder() / "save" / "save110.bmp"));

    // A save point passed while saving is off leaves nothing that a later save could replay.
    play_scene(1);
    adv::scenario_progress().saveEnabled = true;
    EXPECT_FALSE(adv::saving_available());
    EXPECT_EQ(adv::SaveGameData(data::first_save_command + 2, false, 1), adv::saveload_not_written);
}

TEST_F(GameSave, SavePointInsideACalledScriptIsRefused)
{
    write_script("called", "function _called_jump_(label) end\n"
                           "function _called_loop_(label) _save('inner', '', false) end\n"
                           "function _called_exist_(label) return true end\n");
    ASSERT_TRUE(script::ExecScript(script::script_file_path("scene"), "top"));
    ASSERT_TRUE(script::RunScriptJump(script::script_file_path("called"), "top", ": CallScript:"));
    adv::scenario_progress().pageCounter = 4;
    script::RunScript();
    EXPECT_NE(log_text().find("Save: warning. save nest(2) \"called\""), std::string::npos);
    EXPECT_FALSE(adv::saving_available());
    EXPECT_EQ(adv::scenario_progress().pageCounter, 4);
}

TEST_F(GameSave, LoadThatFailsAfterTheGameWasGivenUpAnswersThree)
{
    save_scene_at_third_page(2);
    change_the_running_game();
    write_script("scene", "this is no script");

    EXPECT_EQ(adv::Script::SetData(0, data::first_load_command + 2, false), adv::saveload_state_replaced);
    EXPECT_EQ(data::get_variable(3), 700); // the saved record had already replaced the game's
    EXPECT_TRUE(stack_entries().empty());
    EXPECT_NE(log_text().find("save002: the saved scene cannot be entered again"), std::string::npos);
}

TEST_F(GameSave, SavesNameTheirScriptsBelowTheGamesFolderAndOlderFullPathsLoadTheSame)
{
    save_scene_at_third_page(3);
    data::save_image_t image;
    data::save_read_t status;
    ASSERT_TRUE(data::read_save_file(3, image, status));
    adv::scenario_block_t block;
    ASSERT_TRUE(adv::decode_scenario_block(image.find(data::scenario_section_tag)->bytes, block));
    ASSERT_EQ(block.call_stack.size(), 1u);
    EXPECT_EQ(block.call_stack[0].name, "script\\scene.scb");

    // Full paths as older saves wrote them: of this game's folder, and of a game folder elsewhere.
    const std::string here = script::script_file_path("scene");
    for (const std::string& saved : {here, std::string("/gone/old place/script\\scene.scb"),
                                     std::string("C:\\Games\\lorvik\\script\\scene.scb")}) {
        block.call_stack[0].name = saved;
        for (auto& section : image.sections)
            if (section.tag == data::scenario_section_tag)
                section.bytes = adv::encode_scenario_block(block);
        ASSERT_TRUE(data::write_save_file(3, image));
        change_the_running_game();
        EXPECT_EQ(adv::Script::SetData(0, data::first_load_command + 3, false), adv::saveload_done) << saved;
        EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:top"}) << saved;
        EXPECT_EQ(script::script_host()->stack[0].name, here) << saved;
        EXPECT_EQ(script::GetScriptVar("gold"), 9) << saved;
        // Saved again, the path is the relative one.
        ASSERT_EQ(adv::SaveGameData(data::first_save_command + 4, false, 1), adv::saveload_done);
        ASSERT_TRUE(data::read_save_file(4, image, status));
        adv::scenario_block_t again;
        ASSERT_TRUE(adv::decode_scenario_block(image.find(data::scenario_section_tag)->bytes, again));
        EXPECT_EQ(again.call_stack[0].name, "script\\scene.scb") << saved;
    }
}

TEST_F(GameSave, ASaveWhoseScriptIsGoneIsRefusedWithOneLineAndTheGameKept)
{
    save_scene_at_third_page(2);
    change_the_running_game();
    const lua_State* state = script::script_host()->state;
    std::filesystem::remove(platform::fs::module_path().parent_path() / "script" / "scene.scb");
    log_start();

    EXPECT_EQ(adv::Script::SetData(0, data::first_load_command + 2, false), adv::saveload_not_loaded);
    EXPECT_EQ(log_text(), "save002: script is not found. " + script::script_file_path("scene") + "\r\n");
    EXPECT_EQ(data::get_variable(3), 1234);
    EXPECT_EQ(script::GetScriptVar("gold"), 100);
    EXPECT_EQ(script::script_host()->state, state);
    EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:elsewhere"});
}

TEST_F(GameSave, DamagedOrMissingSavesLoadNothing)
{
    save_scene_at_third_page(1);
    const std::string file = test::read_file_bytes(slot_file(1));
    const std::vector<std::uint8_t> good(file.begin(), file.end());
    data::save_image_t image;
    data::save_read_error error;
    ASSERT_TRUE(data::decode_save_image(good, image, error));

    auto with_section = [&](const data::section_tag_t& tag, std::vector<std::uint8_t> bytes) {
        data::save_image_t changed = image;
        for (auto& section : changed.sections)
            if (section.tag == tag)
                section.bytes = bytes;
        return data::encode_save_image(changed);
    };
    auto without_section = [&](const data::section_tag_t& tag) {
        data::save_image_t changed = image;
        std::erase_if(changed.sections, [&](const data::save_section_t& section) { return section.tag == tag; });
        return data::encode_save_image(changed);
    };
    std::vector<std::uint8_t> wrong_header = good;
    wrong_header[0] ^= 0xFF;
    std::vector<std::uint8_t> flipped_body = good;
    flipped_body.back() ^= 0x01;
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    struct damage_t {
        const char* name;
        std::vector<std::uint8_t> bytes; // empty: no file
        const char* logged;
    };
    const damage_t cases[] = {
        {"missing", {}, "no save to load"},
        {"cut short", {good.begin(), good.end() - 9}, "cut short"},
        {"wrong header", wrong_header, "not a save file"},
        {"damaged body", flipped_body, "damaged"},
        {"bad record", with_section(data::record_section_tag, garbage), "record"},
        {"bad variables", with_section(data::script_section_tag, garbage), "damaged script variables"},
        {"bad scenario state", with_section(data::scenario_section_tag, garbage), "damaged scenario state"},
        {"no call stack", with_section(data::scenario_section_tag, adv::encode_scenario_block({})),
         "damaged scenario state"},
        {"no variables", without_section(data::script_section_tag), "a section is missing"},
    };
    change_the_running_game();
    const lua_State* state = script::script_host()->state;
    for (const damage_t& damage : cases) {
        log_start();
        std::filesystem::remove(slot_file(1));
        if (!damage.bytes.empty())
            test::write_file_bytes(slot_file(1), std::string(damage.bytes.begin(), damage.bytes.end()));
        EXPECT_EQ(adv::Script::SetData(0, data::first_load_command + 1, false), adv::saveload_not_loaded)
            << damage.name;
        EXPECT_NE(log_text().find(damage.logged), std::string::npos) << damage.name << ": " << log_text();
        EXPECT_EQ(data::get_variable(3), 1234) << damage.name;
        EXPECT_EQ(script::GetScriptVar("gold"), 100) << damage.name;
        EXPECT_EQ(adv::scenario_progress().pageCounter, 11) << damage.name;
        EXPECT_EQ(script::script_host()->state, state) << damage.name;
        EXPECT_EQ(stack_entries(), std::vector<std::string>{"scene:elsewhere"}) << damage.name;
    }
    EXPECT_EQ(adv::Script::SetData(0, data::first_save_command + 1, false), adv::saveload_not_loaded);
}

TEST_F(GameSave, NewestSaveIsTheMostRecentSlot)
{
    EXPECT_EQ(adv::most_recent_save_slot(), -1);
    for (auto [slot, stamp] : {std::pair{3, 100ull}, {105, 300ull}, {50, 200ull}}) {
        data::save_image_t image;
        image.header.time_stamp = stamp;
        ASSERT_TRUE(data::write_save_file(slot, image));
    }
    EXPECT_EQ(adv::most_recent_save_slot(), 105);
}

TEST_F(GameSave, SaveRequestsFromTheDungeon)
{
    play_scene(1);
    data::save_location_text() = "B2F";
    struct request_case {
        const char* name;
        bool now, snapshot, with_location;
        adv::dungeon_save_state_t dungeon;
        bool save_enabled;
        const char* title; // of the automatic save; null: none written
    };
    const request_case cases[] = {
        {"later", false, false, false, {true, false}, true, nullptr},
        {"blocked by the floor", true, true, true, {true, true}, true, nullptr},
        {"no dungeon, saving off", true, false, false, {false, false}, false, nullptr},
        {"no dungeon", true, false, true, {false, false}, true, "top"},
        {"dungeon without location", true, false, false, {true, false}, true, "top"},
        {"dungeon with location", true, true, true, {true, false}, true, "*B2F"},
        {"dungeon while the scenario blocks saving", true, false, true, {true, false}, false, "top"},
    };
    for (const request_case& c : cases) {
        data::slot_header_table()[data::first_auto_save_slot] = {};
        adv::save_snapshot().snapshotRequested = false;
        adv::scenario_progress().saveEnabled = c.save_enabled;
        adv::request_save(c.now, c.snapshot, c.with_location, c.dungeon);
        EXPECT_EQ(adv::save_request_pending(), !c.now) << c.name;
        data::slot_header_t header;
        EXPECT_EQ(data::read_header(data::first_auto_save_slot, header), c.title != nullptr) << c.name;
        if (c.title) {
            EXPECT_EQ(header.title, c.title) << c.name;
        }
        EXPECT_EQ(adv::save_snapshot().snapshotRequested, c.title && c.snapshot) << c.name;
    }
}
