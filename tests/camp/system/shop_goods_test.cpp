#include "camp/system/facilities.h"
#include "data/tables/tables.h"
#include "data_folder_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::camp::test {
namespace {

info::unitinf_t item_row(std::int32_t id, std::int32_t kind, std::int32_t use_kind)
{
    info::unitinf_t row{};
    row.id = id;
    row.kind = kind;
    row.level_word = use_kind;
    return row;
}

class ShopGoods : public testing::Test {
protected:
    ShopGoods()
        : items("btUnit",
                orvane::test::fld_table_bytes(std::vector<info::unitinf_t>{item_row(0x100, 6, 0), item_row(0x200, 11, 7)})),
          shop("btShop", orvane::test::fld_table_bytes(std::vector<info::goodsinf_t>{
                             {1, 0x100, 50, -1, 0}, {2, 0x200, 0, 3, 0}, {3, 0x999, 10, -1, 0}}))
    {
        unload();
    }
    ~ShopGoods() override { unload(); }
    static void unload()
    {
        info::unit_table().unload();
        info::shop_table().unload();
        info::exchange_table().unload();
    }

    orvane::test::data_folder_file items;
    orvane::test::data_folder_file shop;
};

TEST_F(ShopGoods, GoodsWithoutRowsAreLeftOutAndTheExpansionRowIsTheShopsOwn)
{
    // 9 has no goods row; goods 3 names an item without a row.
    shop_t money_shop(0, {2, 9, 1, 3});
    ASSERT_EQ(money_shop.goods.size(), 2u);
    ASSERT_TRUE(money_shop.expansion_row);
    EXPECT_EQ(money_shop.goods[0], money_shop.expansion_row.get());
    EXPECT_NE(money_shop.goods[0], info::find_unitinf(0x200));
    EXPECT_EQ(money_shop.goods[0]->id, 0x200);
    EXPECT_EQ(money_shop.expansion_limit, 3u);
    EXPECT_EQ(money_shop.goods[1], info::find_unitinf(0x100));
    EXPECT_EQ(money_shop.currency_kind, 0);

    // The exchange reads its own table, which has none of these goods.
    shop_t exchange(2, {1, 2});
    EXPECT_TRUE(exchange.goods.empty());
    EXPECT_FALSE(exchange.expansion_row);
    EXPECT_EQ(exchange.currency_kind, 2);
}

} // namespace
} // namespace orvane::camp::test
