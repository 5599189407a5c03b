#include "foundation/types/pre_shared.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace orvane::pre_shared;

namespace {

struct registry_entry {
    std::weak_ptr<struct widget> self;
};
std::vector<registry_entry> registry;
int destroyed = 0;

struct widget : enable_pre_shared_from_this<widget> {
    widget(const std::shared_ptr<widget>& self, int value, bool fail)
        : enable_pre_shared_from_this(self), value(value)
    {
        registry.push_back({self});
        locked_in_constructor = weak_self().lock() != nullptr;
        if (fail)
            throw std::runtime_error("refused");
    }
    ~widget() override { ++destroyed; }
    int value;
    bool locked_in_constructor = false;
};

// A class with a stricter alignment than the constructed flag in front of it.
struct alignas(32) wide_widget {
    explicit wide_widget(const std::shared_ptr<wide_widget>&) {}
    float lanes[8] = {};
};

class PreShared : public testing::Test {
protected:
    void SetUp() override
    {
        registry.clear();
        destroyed = 0;
    }
};

} // namespace

TEST_F(PreShared, SelfLocksInsideTheConstructorAndAfterwards)
{
    auto object = make_pre_shared<widget>(7, false);
    EXPECT_TRUE(object->locked_in_constructor);
    EXPECT_EQ(object->value, 7);
    EXPECT_EQ(object->shared_self(), object);
    ASSERT_EQ(registry.size(), 1u);
    EXPECT_EQ(registry[0].self.lock(), object);
    object.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(registry[0].self.expired());
}

TEST_F(PreShared, ConstructorFailureLeavesExpiredCopiesAndRunsNoDestructor)
{
    EXPECT_THROW(make_pre_shared<widget>(1, true), std::runtime_error);
    ASSERT_EQ(registry.size(), 1u);
    EXPECT_TRUE(registry[0].self.expired());
    EXPECT_EQ(destroyed, 0);
}

TEST_F(PreShared, KeepsTheObjectAligned)
{
    auto object = make_pre_shared<wide_widget>();
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(object.get()) % 32, 0u);
}

TEST_F(PreShared, DeleterFreesAnUnconstructedBlockWithoutDestroying)
{
    using layout = detail::block_layout<widget>;
    void* block = ::operator new(layout::size, std::align_val_t(layout::alignment));
    *static_cast<std::uint32_t*>(block) = 0;
    auto* object = reinterpret_cast<widget*>(static_cast<std::byte*>(block) + layout::object_offset);
    detail::_deleter_t<widget>()(object); // ASan reports a leak or a bad free if this is wrong
    EXPECT_EQ(destroyed, 0);
}
