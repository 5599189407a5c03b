#include "app/window/capabilities.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/log/system_report.h"
#include "foundation/settings/registry.h"

namespace orvane::app {

namespace {

constexpr std::uint32_t vista_or_later = 0x1;
constexpr std::uint32_t windows_8_or_later = 0x4;

std::uint32_t os_flags()
{
    const system_info_t* info = system_info();
    return info ? info->os_flags : 0;
}

bool shader_enabled_with(DWORD D3DCAPS9::*version, DWORD at_least)
{
    const D3DApp* application = D3D_GetApp();
    if (reg_read_main_dword("ShaderEnable", 1) == 0 || !application || !application->device)
        return false;
    // The low 16 bits hold major and minor; the high ones only tell vertex from pixel.
    return (application->caps.*version & 0xFFFF) >= (at_least & 0xFFFF);
}

} // namespace

bool can_disable_composition()
{
    const std::uint32_t flags = os_flags();
    return (flags & vista_or_later) != 0 && (flags & windows_8_or_later) == 0;
}

// No 9-on-12 layer exists here, whatever the system reports.
bool can_use_d3d9on12() { return false; }

bool can_use_vs20() { return shader_enabled_with(&D3DCAPS9::VertexShaderVersion, D3DVS_VERSION(2, 0)); }

bool can_use_ps20() { return shader_enabled_with(&D3DCAPS9::PixelShaderVersion, D3DPS_VERSION(2, 0)); }

} // namespace orvane::app
