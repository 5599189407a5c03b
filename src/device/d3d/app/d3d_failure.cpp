#include "device/d3d/app/d3d_failure.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/log/error_text.h"
#include "foundation/log/log.h"

namespace orvane::d3d {

void log_failure(const char* method, HRESULT result)
{
    log_printf("%s: %s", method, hresult_text(result));
}

void log_failure(const char* method, HRESULT result, const char* name)
{
    log_printf("%s: %s \"%s\"", method, hresult_text(result), name);
}

HRESULT supported_format(const D3DApp& app, D3DRESOURCETYPE type, D3DFORMAT& format)
{
    while (FAILED(app.direct3d->CheckDeviceFormat(app.adapter, D3DDEVTYPE_HAL, app.present_params.BackBufferFormat, 0,
                                                   type, format))) {
        switch (format) {
        case D3DFMT_A8R8G8B8:
            format = D3DFMT_A4R4G4B4;
            break;
        case D3DFMT_X8R8G8B8:
            format = D3DFMT_R5G6B5;
            break;
        case D3DFMT_R5G6B5:
            return D3DERR_NOTAVAILABLE;
        default:
            format = D3DFMT_X8R8G8B8;
            break;
        }
    }
    return S_OK;
}

} // namespace orvane::d3d
