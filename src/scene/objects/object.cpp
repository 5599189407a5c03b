#include "scene/objects/object.h"

#include "foundation/log/log.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <numbers>
#include <typeinfo>

namespace pellis {

bool CObject::Load(const char*)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    orvane::log_printf("%s Loading.", status == 0 && readable ? readable : typeid(*this).name());
    std::free(readable);
    return true;
}

D3DXVECTOR3 CObject::GetExtent()
{
    const float k = param.size_factor;
    return D3DXVECTOR3(k * param.footprint, k * param.height + param.lift, 0.0f);
}

void CObject::SetDirection(int direction)
{
    const int eighth = ((direction % 8) + 8) % 8;
    SetYaw(static_cast<float>(eighth * std::numbers::pi / 4));
}

int CObject::GetDirection()
{
    return YawToDirection(GetYaw());
}

void CObject::SetValue(std::size_t index, std::int32_t value)
{
    if (index >= values.size())
        values.resize(index + 1, 0);
    values[index] = value;
}

std::vector<object_ptr>& scene_objects()
{
    static std::vector<object_ptr> objects;
    return objects;
}

orvane::core::SFieldSetting& field_setting()
{
    static orvane::core::SFieldSetting setting;
    return setting;
}

object_ptr FindObject(const CObject* object)
{
    for (const object_ptr& entry : scene_objects())
        if (entry.get() == object)
            return entry;
    return {};
}

float WrapAngle(float value, float period)
{
    if (value < 0)
        value += period * (1.0f - std::trunc(value / period));
    return std::fmod(value, period);
}

int YawToDirection(float yaw)
{
    const float degrees = WrapAngle(yaw * 57.29578f, 360.0f);
    return static_cast<int>(std::trunc((degrees + 22.5f) / 45.0f)) % 8;
}

} // namespace pellis
