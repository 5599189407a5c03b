#include "app/startup/pad_settings.h"

#include "foundation/settings/registry.h"

#include <array>
#include <cstring>

namespace orvane::app {

pad_settings_t read_pad_settings()
{
    return {reg_read_main_dword("PadEnable", 1) != 0, reg_read_main_dword("PadState", 0) != 0};
}

pad_identity_t read_pad_identity(bool chosen)
{
    pad_identity_t identity;
    if (!chosen)
        return identity;
    identity.kind = pad_identity_kind::none;
    std::array<std::uint8_t, sizeof(GUID)> stored{};
    std::uint32_t size = 0;
    if (!reg_read_value("main", "PadIdentity", stored.data(), stored.size(), &size))
        return identity;
    if (size == sizeof identity.port) {
        std::memcpy(&identity.port, stored.data(), sizeof identity.port);
        identity.kind = pad_identity_kind::xinput_port;
    } else if (size == sizeof(GUID)) {
        std::memcpy(&identity.instance, stored.data(), sizeof(GUID));
        identity.kind = pad_identity_kind::instance;
    }
    return identity;
}

} // namespace orvane::app
