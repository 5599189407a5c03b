#include "platform/sys/hresult.h"

#include <gtest/gtest.h>

TEST(Hresult, Win32CodesGainFacility7AndFailureBit)
{
    EXPECT_EQ(HRESULT_FROM_WIN32(1167), make_hresult(0x8007048F));
    EXPECT_EQ(HRESULT_FROM_WIN32(0), S_OK);
    EXPECT_EQ(HRESULT_FROM_WIN32(0x80004005), E_FAIL); // already a result code
    EXPECT_TRUE(FAILED(E_ACCESSDENIED));
    EXPECT_TRUE(SUCCEEDED(S_FALSE));
}
