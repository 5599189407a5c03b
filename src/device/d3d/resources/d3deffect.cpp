#include "device/d3d/resources/d3deffect.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/resources/file_name_part.h"
#include "foundation/files/file_read.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"
#include "foundation/runtime/locks.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <list>

using orvane::critical_section_guard_t;

namespace {

constexpr DWORD effect_flags = D3DXSHADER_SKIPVALIDATION | D3DXFX_NOT_CLONEABLE;

std::list<D3DEffect*>& effect_list()
{
    static std::list<D3DEffect*> effects;
    return effects;
}

D3DEffect* current = nullptr;

const char* name_of(const D3DEffect* effect) { return effect->name.empty() ? "(no name)" : effect->name.c_str(); }

} // namespace

D3DEffect::D3DEffect()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    effect_list().push_back(this);
}

D3DEffect::~D3DEffect()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    if (current == this) {
        orvane::log_printf("%s: %s", "D3DEffect::destructor", name_of(this));
        End();
    }
    if (effect)
        effect->Release();
    effect_list().remove(this);
}

LONG D3DEffect::AddRef()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    return ++refcount;
}

LONG D3DEffect::Release()
{
    LONG left;
    {
        critical_section_guard_t guard(&orvane::d3d::d3d_lock());
        left = --refcount;
    }
    if (left == 0)
        delete this;
    return left;
}

HRESULT D3DEffect::Load(const char* file)
{
    if (effect) {
        effect->Release();
        effect = nullptr;
    }
    std::uint32_t size = 0;
    const orvane::file_bytes bytes = file ? orvane::read_whole_file_a(file, &size) : nullptr;
    if (!bytes)
        return E_OUTOFMEMORY;
    std::string errors;
    const HRESULT result = D3DXCreateEffect(D3D_GetDevice(), bytes.get(), size, nullptr,
                                            nullptr, effect_flags, nullptr, &effect, &errors);
    if (FAILED(result)) {
        if (!errors.empty())
            orvane::log_printf("%s", errors.c_str());
        orvane::log_printf("%s: %s \"%s\"", "D3DEffect::Load", orvane::hresult_text(result), file ? file : "(NULL)");
        return result;
    }
    path = file;
    if (name.empty())
        name = orvane::d3d::file_name_part(path);
    return S_OK;
}

HRESULT D3DEffect::Begin()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    if (current) {
        orvane::log_printf("%s: %s", "D3DEffect::Begin", name_of(current));
        current->End();
    }
    current = this;
    return effect ? effect->Begin(nullptr, 0) : E_FAIL;
}

HRESULT D3DEffect::End()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    if (current == this)
        current = nullptr;
    return effect ? effect->End() : E_FAIL;
}

HRESULT D3D_LoadEffect(D3DEffect** out, const char* path)
{
    *out = nullptr;
    auto* loaded = new D3DEffect;
    if (const HRESULT result = loaded->Load(path); FAILED(result)) {
        loaded->Release();
        return result;
    }
    *out = loaded;
    return S_OK;
}

D3DEffect* D3D_FindEffect(const char* path)
{
    if (!path)
        return nullptr;
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    const auto found = std::find_if(effect_list().begin(), effect_list().end(), [path](const D3DEffect* effect) {
        return orvane::platform::text::compare_no_case(effect->path, path) == 0;
    });
    return found == effect_list().end() ? nullptr : *found;
}

void D3D_LostDeviceEffects()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    for (D3DEffect* loaded : effect_list())
        if (loaded->effect)
            loaded->effect->OnLostDevice();
}

void D3D_ReleaseAllEffects()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    while (!effect_list().empty())
        effect_list().front()->Release();
}

void D3D_ResetDeviceEffects()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    for (D3DEffect* loaded : effect_list())
        if (loaded->effect)
            loaded->effect->OnResetDevice();
}

namespace orvane::d3d {

D3DEffect* current_effect()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    return current;
}

std::size_t live_effect_count()
{
    critical_section_guard_t guard(&orvane::d3d::d3d_lock());
    return effect_list().size();
}

} // namespace orvane::d3d
