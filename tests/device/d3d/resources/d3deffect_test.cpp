#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3deffect.h"
#include "platform/d3dx/image.h"

#include "device/d3d/d3d_app_fixture.h"

#include <gtest/gtest.h>

using namespace orvane::d3d;

namespace {

class EffectObject : public orvane::test::d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        orvane::test::write_file_bytes(folder / "lit.fx", orvane::test::read_file_bytes(ORVANE_TEST_EFFECTS "/lit.fx"));
        orvane::test::write_file_bytes(folder / "broken.fx", "float4 A = {1, 2;\n");
    }
    std::string path(const char* name) const { return file(name); }
};

} // namespace

TEST_F(EffectObject, LoadFindBeginAndEnd)
{
    D3DEffect* first = nullptr;
    ASSERT_EQ(D3D_LoadEffect(&first, path("lit.fx").c_str()), S_OK);
    EXPECT_EQ(first->name, "lit.fx");
    EXPECT_EQ(D3D_FindEffect(path("LIT.FX").c_str()), first);
    EXPECT_EQ(first->refcount, 1);

    D3DEffect* second = nullptr;
    ASSERT_EQ(D3D_LoadEffect(&second, path("lit.fx").c_str()), S_OK);
    second->name = "second";
    ASSERT_EQ(first->Begin(), S_OK);
    // A Begin while another effect is current ends that one first.
    ASSERT_EQ(second->Begin(), S_OK);
    EXPECT_EQ(current_effect(), second);
    EXPECT_NE(log_text().find("D3DEffect::Begin: lit.fx"), std::string::npos);
    // Releasing the current effect ends it.
    second->Release();
    EXPECT_EQ(current_effect(), nullptr);
    EXPECT_NE(log_text().find("D3DEffect::destructor: second"), std::string::npos);
    // A device reset reaches the effect, and the device's shutdown releases it.
    ASSERT_EQ(D3D_GetApp()->Reset(nullptr), S_OK);
    EXPECT_EQ(live_effect_count(), 1u);
    D3DApp::Release();
    EXPECT_EQ(live_effect_count(), 0u);
}

TEST_F(EffectObject, ASyntaxErrorLogsTheMessageThenTheLoadLine)
{
    D3DEffect* loaded = reinterpret_cast<D3DEffect*>(1);
    EXPECT_EQ(D3D_LoadEffect(&loaded, path("broken.fx").c_str()), D3DXERR_INVALIDDATA);
    EXPECT_EQ(loaded, nullptr);
    const std::string log = log_text();
    const std::size_t message = log.find("(memory)(1): error: expected ','\r\n");
    const std::size_t load_line = log.find("D3DEffect::Load: ");
    ASSERT_NE(message, std::string::npos) << log;
    ASSERT_NE(load_line, std::string::npos);
    EXPECT_LT(message, load_line);
    EXPECT_EQ(live_effect_count(), 0u);
    EXPECT_EQ(D3D_LoadEffect(&loaded, path("missing.fx").c_str()), E_OUTOFMEMORY);
}
