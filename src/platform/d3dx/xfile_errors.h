#pragma once
#include "platform/d3d9/d3d9_types.h"

// The X-file result codes, with D3DX's numbers.
inline constexpr HRESULT D3DXFERR_BADOBJECT = make_d3d_hresult(900);
inline constexpr HRESULT D3DXFERR_BADVALUE = make_d3d_hresult(901);
inline constexpr HRESULT D3DXFERR_BADTYPE = make_d3d_hresult(902);
inline constexpr HRESULT D3DXFERR_NOTFOUND = make_d3d_hresult(903);
inline constexpr HRESULT D3DXFERR_BADFILETYPE = make_d3d_hresult(908);
inline constexpr HRESULT D3DXFERR_BADFILEVERSION = make_d3d_hresult(909);
inline constexpr HRESULT D3DXFERR_BADFILEFLOATSIZE = make_d3d_hresult(910);
inline constexpr HRESULT D3DXFERR_BADFILE = make_d3d_hresult(911);
inline constexpr HRESULT D3DXFERR_PARSEERROR = make_d3d_hresult(912);
inline constexpr HRESULT D3DXFERR_BADARRAYSIZE = make_d3d_hresult(913);
inline constexpr HRESULT D3DXFERR_BADDATAREFERENCE = make_d3d_hresult(914);
inline constexpr HRESULT D3DXFERR_NOMOREOBJECTS = make_d3d_hresult(915);
