#include "foundation/types/scratch_list.h"

#include <gtest/gtest.h>

namespace {

struct entry_t {
    int value = 0;
};

TEST(ScratchList, ABorrowerInsideAnotherGetsItsOwnListAndTheLargestStorageIsKeptForTheNext)
{
    const entry_t* outer_storage = nullptr;
    {
        orvane::scratch_list_t<entry_t> outer;
        outer->assign(100, entry_t{1});
        outer_storage = outer->data();
        {
            orvane::scratch_list_t<entry_t> inner;
            EXPECT_TRUE(inner->empty());
            inner->push_back({2});
            EXPECT_NE(inner->data(), outer_storage);
        }
        EXPECT_EQ(outer->size(), 100u);
        EXPECT_EQ((*outer)[99].value, 1);
    }
    orvane::scratch_list_t<entry_t> next;
    EXPECT_TRUE(next->empty());
    EXPECT_EQ(next->data(), outer_storage);
}

} // namespace
