#include "device/d3d/d3deffect.h"
#include "device/d3d/d3dobject.h"
#include "foundation/log.h"
#include "platform/d3dx/image.h"

#include "platform/d3d9/null_device.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvane::d3d;

namespace {

class EffectObject : public orvane::test::null_device_test {
protected:
    void SetUp() override
    {
        null_device_test::SetUp();
        mesh_environment().device = device;
        orvane::test::write_file_bytes(folder / "lit.fx", orvane::test::read_file_bytes(ORVANE_TEST_EFFECTS "/lit.fx"));
        orvane::test::write_file_bytes(folder / "broken.fx", "float4 A = {1, 2;\n");
        orvane::log_enabled = 1;
        orvane::log_start();
    }
    void TearDown() override
    {
        mesh_environment() = {};
        null_device_test::TearDown();
    }
    std::string path(const char* name) const { return (folder / name).string(); }
    std::string log_text() const { return orvane::test::read_file_bytes(orvane::log_file_path()); }

    orvane::test::temp_folder folder;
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
    D3D_LostDeviceEffects();
    D3D_ResetDeviceEffects();
    first->Release();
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
