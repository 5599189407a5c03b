// Effect files as the effect loader reads them: a file is refused with a message line or gives
// an effect whose techniques and passes can all be run.
#include "platform/d3dx/d3dx_effect.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ID3DXEffect* effect = nullptr;
    std::string errors;
    if (FAILED(D3DXCreateEffect(nullptr, data, static_cast<UINT>(size), nullptr, nullptr, 0, nullptr, &effect,
                                &errors))) {
        if (effect || errors.empty())
            std::abort();
        return 0;
    }
    for (UINT t = 0; D3DXHANDLE technique = effect->GetTechnique(t); ++t)
        if (FAILED(effect->SetTechnique(technique)))
            std::abort();
    effect->Release();
    return 0;
}
