#pragma once
// ID3DXEffect-shaped effects over the program's own effect files (effect_format.h): parameters
// found by name or semantic, techniques, and passes that set their render states, textures and
// shader program on the device. Begin without D3DXFX_DONOTSAVESTATE saves what the technique's
// passes change and End puts it back.
#include "platform/d3d9/device.h"
#include "platform/d3d9/shader_program.h"
#include "platform/d3dx/d3dx_math.h"
#include "platform/d3dx/effect_format.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using D3DXHANDLE = const void*;

inline constexpr DWORD D3DXFX_DONOTSAVESTATE = 0x1;
inline constexpr DWORD D3DXSHADER_SKIPVALIDATION = 0x2;
inline constexpr DWORD D3DXFX_NOT_CLONEABLE = 0x800;

class ID3DXEffect : public IUnknown {
public:
    ID3DXEffect(IDirect3DDevice9* device, orvane::platform::d3dx::effect::description_t description);

    D3DXHANDLE GetParameterByName(D3DXHANDLE parent, const char* name) const;
    D3DXHANDLE GetParameterBySemantic(D3DXHANDLE parent, const char* semantic) const;
    D3DXHANDLE GetTechniqueByName(const char* name) const;
    D3DXHANDLE GetTechnique(UINT index) const;
    HRESULT SetTechnique(D3DXHANDLE technique);
    // D3DX takes a name where a handle stands; here the name has a call of its own.
    HRESULT SetTechniqueByName(const char* name);
    D3DXHANDLE GetCurrentTechnique() const { return technique_; }

    HRESULT SetFloat(D3DXHANDLE parameter, float value);
    HRESULT SetFloatArray(D3DXHANDLE parameter, const float* values, UINT count);
    HRESULT SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector);
    HRESULT SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* matrix);
    HRESULT SetInt(D3DXHANDLE parameter, INT value);
    HRESULT SetBool(D3DXHANDLE parameter, BOOL value);
    HRESULT SetTexture(D3DXHANDLE parameter, IDirect3DBaseTexture9* texture);
    HRESULT GetFloatArray(D3DXHANDLE parameter, float* values, UINT count) const;
    // Raw bytes from the parameter's first value (an array's whole storage); more than it holds
    // is refused.
    HRESULT SetValue(D3DXHANDLE parameter, const void* data, UINT bytes);
    HRESULT GetValue(D3DXHANDLE parameter, void* data, UINT bytes) const;

    HRESULT Begin(UINT* passes, DWORD flags);
    HRESULT BeginPass(UINT pass);
    // Hands changed parameter values to the pass in force.
    HRESULT CommitChanges();
    HRESULT EndPass();
    HRESULT End();

    // Backend objects go with a lost device and are made again when next needed.
    HRESULT OnLostDevice();
    HRESULT OnResetDevice();

private:
    ~ID3DXEffect() override;
    struct parameter_slot_t {
        orvane::platform::d3dx::effect::parameter_t description;
        IDirect3DBaseTexture9* texture = nullptr;
        std::uint64_t sets = 0; // counts the value's sets, so a commit skips values not set since the last
    };
    // A pass's program, with the parameter each of its uniforms takes its value from.
    struct pass_program_t {
        std::unique_ptr<orvane::platform::d3d9::shader_program_t> program;
        std::vector<std::size_t> sources;
        std::vector<std::uint64_t> committed_sets; // the parameter's `sets` at each uniform's last commit
    };
    parameter_slot_t* slot(D3DXHANDLE handle);
    const parameter_slot_t* slot(D3DXHANDLE handle) const;
    void declare_uniforms(const orvane::platform::d3dx::effect::pass_t& pass, pass_program_t& program);
    void commit_uniforms(pass_program_t& program);

    IDirect3DDevice9* device_;
    std::vector<parameter_slot_t> parameters_;
    std::vector<orvane::platform::d3dx::effect::shader_t> shaders_;
    std::vector<orvane::platform::d3dx::effect::technique_t> techniques_;
    // One program per pass with shaders, technique after technique.
    std::vector<std::vector<pass_program_t>> programs_;
    D3DXHANDLE technique_ = nullptr;
    std::size_t technique_index_ = 0;
    bool begun_ = false;
    int pass_ = -1;
    bool restore_ = false;
    std::vector<std::pair<D3DRENDERSTATETYPE, DWORD>> saved_states_;
};

// Reads an effect file. A file that does not read gives D3DXERR_INVALIDDATA and, when `errors`
// is given, the reader's message line in it.
HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const void* data, UINT size, const void* defines, void* include,
                         DWORD flags, void* pool, ID3DXEffect** out, std::string* errors);
