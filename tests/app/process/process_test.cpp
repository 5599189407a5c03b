#include "app/process/process.h"

#include "app/process/stack_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using orvane::test::stack_names;

} // namespace

TEST(ProcessStack, ProcessesEnterInConstructionAndLeaveInDestruction)
{
    auto script = std::make_unique<CProcess>("Script");
    auto battle = std::make_unique<CProcess>("Battle");
    auto camp = std::make_unique<CProcess>("Camp");
    EXPECT_EQ(stack_names(), "Script,Battle,Camp");
    EXPECT_EQ(CProcess::Top(), camp.get());
    EXPECT_EQ(camp->refcount, 1);
    EXPECT_TRUE(camp->update_enabled && camp->draw_enabled);
    battle.reset();
    EXPECT_EQ(stack_names(), "Script,Camp");
    EXPECT_TRUE(CProcess::IsTop("Camp"));
    EXPECT_FALSE(CProcess::IsTop("camp")); // case-sensitive
}

TEST(ProcessStack, BringToTopRotatesTheProcessesAbove)
{
    auto a = std::make_unique<CProcess>("A");
    auto b = std::make_unique<CProcess>("B");
    auto c = std::make_unique<CProcess>("C");
    EXPECT_EQ(CProcess::BringToTop(a.get()), a.get());
    EXPECT_EQ(stack_names(), "B,C,A");
    CProcess outside_check("X");
    EXPECT_EQ(CProcess::BringToTop(nullptr), nullptr);
    EXPECT_EQ(stack_names(), "B,C,A,X");
}

TEST(ProcessStack, ReleasingTheLastReferenceDeletesTheProcess)
{
    auto* process = new CProcess("P");
    process->AddRef();
    process->Release();
    EXPECT_EQ(CProcess::Top(), process);
    process->Release();
    EXPECT_EQ(CProcess::process_stack_size(), 0u);
}

TEST(ProcessStack, FindGivesThePositionAboveTheTopmostOfThatName)
{
    auto script = std::make_unique<CProcess>("Script");
    auto lower = std::make_unique<CProcess>("Battle");
    auto upper = std::make_unique<CProcess>("Battle");
    const auto& stack = CProcess::process_stack();
    EXPECT_EQ(CProcess::Find("Battle"), stack.end());
    EXPECT_EQ(*std::prev(CProcess::Find("Battle")), upper.get());
    EXPECT_EQ(CProcess::Find("battle"), stack.begin());
    EXPECT_EQ(CProcess::Find("Script"), stack.begin() + 1);
}
