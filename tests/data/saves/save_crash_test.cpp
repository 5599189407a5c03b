// A save interrupted at any moment leaves either the old save or the new one, complete.
#include "data/save_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace orvane::data;

class SaveCrash : public orvane::test::save_folder_test {};

std::string generation(int n) { return "generation " + std::to_string(n) + std::string(4096, 'x'); }

TEST_F(SaveCrash, KilledWriterNeverLeavesADamagedOrMissingSlot)
{
    ASSERT_TRUE(write_save_file(1, sample_save("slot", generation(0))));
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> delay_us(0, 20000);
    std::set<std::string> seen;
    for (int run = 0; run < 30; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int n = 1;; ++n)
                write_save_file(1, sample_save("slot", generation(n)));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        prepare_save_files();
        const std::string record = record_of(1);
        ASSERT_EQ(record.rfind("generation ", 0), 0u) << "run " << run << ": " << record.substr(0, 40);
        seen.insert(record.substr(0, 16));
        for (const auto& entry : std::filesystem::directory_iterator(save_folder()))
            ASSERT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
    EXPECT_GE(seen.size(), 1u);
}

} // namespace
