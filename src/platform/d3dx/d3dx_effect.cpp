#include "platform/d3dx/d3dx_effect.h"

#include "platform/d3dx/image.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace effect = orvane::platform::d3dx::effect;
namespace d3d9 = orvane::platform::d3d9;

namespace {

d3d9::uniform_kind_t uniform_kind(effect::parameter_type_t type)
{
    switch (type) {
    case effect::parameter_type_t::float2: return d3d9::uniform_kind_t::float2;
    case effect::parameter_type_t::float3: return d3d9::uniform_kind_t::float3;
    case effect::parameter_type_t::float4: return d3d9::uniform_kind_t::float4;
    case effect::parameter_type_t::float4x4: return d3d9::uniform_kind_t::matrix;
    case effect::parameter_type_t::int1:
    case effect::parameter_type_t::bool1: return d3d9::uniform_kind_t::integer;
    case effect::parameter_type_t::texture: return d3d9::uniform_kind_t::sampler;
    case effect::parameter_type_t::texture_cube: return d3d9::uniform_kind_t::sampler_cube;
    default: return d3d9::uniform_kind_t::float1;
    }
}

} // namespace

ID3DXEffect::ID3DXEffect(IDirect3DDevice9* device, effect::description_t description)
    : device_(device), shaders_(std::move(description.shaders)), techniques_(std::move(description.techniques))
{
    if (device_)
        device_->AddRef();
    for (effect::parameter_t& parameter : description.parameters)
        parameters_.push_back({std::move(parameter), nullptr});
    for (const effect::technique_t& technique : techniques_) {
        auto& passes = programs_.emplace_back();
        for (const effect::pass_t& pass : technique.passes) {
            pass_program_t& program = passes.emplace_back();
            if (pass.vertex_shader >= 0 && pass.pixel_shader >= 0) {
                program.program = std::make_unique<d3d9::shader_program_t>();
                program.program->vertex_source = shaders_[pass.vertex_shader].source;
                program.program->fragment_source = shaders_[pass.pixel_shader].source;
                declare_uniforms(pass, program);
            }
        }
    }
    if (!techniques_.empty())
        technique_ = &techniques_.front();
}

ID3DXEffect::~ID3DXEffect()
{
    if (begun_)
        End();
    for (parameter_slot_t& parameter : parameters_)
        if (parameter.texture)
            parameter.texture->Release();
    if (device_)
        device_->Release();
}

ID3DXEffect::parameter_slot_t* ID3DXEffect::slot(D3DXHANDLE handle)
{
    for (parameter_slot_t& parameter : parameters_)
        if (&parameter == handle)
            return &parameter;
    return nullptr;
}

const ID3DXEffect::parameter_slot_t* ID3DXEffect::slot(D3DXHANDLE handle) const
{
    return const_cast<ID3DXEffect*>(this)->slot(handle);
}

D3DXHANDLE ID3DXEffect::GetParameterByName(D3DXHANDLE, const char* name) const
{
    for (const parameter_slot_t& parameter : parameters_)
        if (name && parameter.description.name == name)
            return &parameter;
    return nullptr;
}

D3DXHANDLE ID3DXEffect::GetParameterBySemantic(D3DXHANDLE, const char* semantic) const
{
    for (const parameter_slot_t& parameter : parameters_)
        if (semantic && !parameter.description.semantic.empty() &&
            strcasecmp(parameter.description.semantic.c_str(), semantic) == 0)
            return &parameter;
    return nullptr;
}

D3DXHANDLE ID3DXEffect::GetTechniqueByName(const char* name) const
{
    for (const effect::technique_t& technique : techniques_)
        if (name && technique.name == name)
            return &technique;
    return nullptr;
}

D3DXHANDLE ID3DXEffect::GetTechnique(UINT index) const
{
    return index < techniques_.size() ? &techniques_[index] : nullptr;
}

HRESULT ID3DXEffect::SetTechniqueByName(const char* name)
{
    const D3DXHANDLE technique = GetTechniqueByName(name);
    return technique ? SetTechnique(technique) : D3DERR_INVALIDCALL;
}

HRESULT ID3DXEffect::SetTechnique(D3DXHANDLE technique)
{
    for (std::size_t i = 0; i < techniques_.size(); ++i)
        if (&techniques_[i] == technique) {
            technique_ = technique;
            technique_index_ = i;
            return S_OK;
        }
    return D3DERR_INVALIDCALL;
}

HRESULT ID3DXEffect::SetFloatArray(D3DXHANDLE handle, const float* values, UINT count)
{
    parameter_slot_t* parameter = slot(handle);
    if (!parameter || !values || effect::is_texture(parameter->description.type))
        return D3DERR_INVALIDCALL;
    std::vector<float>& held = parameter->description.value;
    const std::size_t used = std::min<std::size_t>(count, held.size());
    std::copy(values, values + used, held.begin());
    ++parameter->sets;
    return S_OK;
}

HRESULT ID3DXEffect::SetValue(D3DXHANDLE handle, const void* data, UINT bytes)
{
    parameter_slot_t* parameter = slot(handle);
    if (!parameter || !data || effect::is_texture(parameter->description.type))
        return D3DERR_INVALIDCALL;
    std::vector<float>& held = parameter->description.value;
    if (bytes > held.size() * sizeof(float))
        return D3DERR_INVALIDCALL;
    std::memcpy(held.data(), data, bytes);
    ++parameter->sets;
    return S_OK;
}

HRESULT ID3DXEffect::GetValue(D3DXHANDLE handle, void* data, UINT bytes) const
{
    const parameter_slot_t* parameter = slot(handle);
    if (!parameter || !data || effect::is_texture(parameter->description.type))
        return D3DERR_INVALIDCALL;
    const std::vector<float>& held = parameter->description.value;
    if (bytes > held.size() * sizeof(float))
        return D3DERR_INVALIDCALL;
    std::memcpy(data, held.data(), bytes);
    return S_OK;
}

HRESULT ID3DXEffect::SetFloat(D3DXHANDLE parameter, float value) { return SetFloatArray(parameter, &value, 1); }

HRESULT ID3DXEffect::SetVector(D3DXHANDLE parameter, const D3DXVECTOR4* vector)
{
    return vector ? SetFloatArray(parameter, &vector->x, 4) : D3DERR_INVALIDCALL;
}

HRESULT ID3DXEffect::SetMatrix(D3DXHANDLE parameter, const D3DXMATRIX* matrix)
{
    return matrix ? SetFloatArray(parameter, &matrix->_11, 16) : D3DERR_INVALIDCALL;
}

HRESULT ID3DXEffect::SetInt(D3DXHANDLE parameter, INT value)
{
    return SetFloat(parameter, static_cast<float>(value));
}

HRESULT ID3DXEffect::SetBool(D3DXHANDLE parameter, BOOL value) { return SetFloat(parameter, value ? 1.0f : 0.0f); }

HRESULT ID3DXEffect::SetTexture(D3DXHANDLE handle, IDirect3DBaseTexture9* texture)
{
    parameter_slot_t* parameter = slot(handle);
    if (!parameter || !effect::is_texture(parameter->description.type))
        return D3DERR_INVALIDCALL;
    if (texture)
        texture->AddRef();
    if (parameter->texture)
        parameter->texture->Release();
    parameter->texture = texture;
    return S_OK;
}

HRESULT ID3DXEffect::GetFloatArray(D3DXHANDLE handle, float* values, UINT count) const
{
    const parameter_slot_t* parameter = slot(handle);
    if (!parameter || !values)
        return D3DERR_INVALIDCALL;
    const std::vector<float>& held = parameter->description.value;
    const std::size_t used = std::min<std::size_t>(count, held.size());
    std::copy(held.begin(), held.begin() + std::ptrdiff_t(used), values);
    return S_OK;
}

void ID3DXEffect::declare_uniforms(const effect::pass_t& pass, pass_program_t& program)
{
    for (std::size_t index = 0; index < parameters_.size(); ++index) {
        const parameter_slot_t& parameter = parameters_[index];
        d3d9::shader_uniform_t uniform;
        uniform.name = parameter.description.name;
        uniform.kind = uniform_kind(parameter.description.type);
        uniform.value = parameter.description.value;
        uniform.elements = parameter.description.elements;
        if (effect::is_texture(parameter.description.type)) {
            const auto bound = std::find_if(pass.textures.begin(), pass.textures.end(),
                                            [&](const auto& binding) { return binding.parameter == index; });
            if (bound == pass.textures.end())
                continue; // only the samplers the pass binds are declared
            uniform.stage = static_cast<int>(bound->stage);
        }
        program.program->uniforms.push_back(std::move(uniform));
        program.sources.push_back(index);
        program.committed_sets.push_back(parameter.sets);
    }
}

// Copies the values set since the last commit into the program's uniforms, marking those that
// differ, in storage the uniforms already hold.
void ID3DXEffect::commit_uniforms(pass_program_t& program)
{
    for (std::size_t i = 0; i < program.sources.size(); ++i) {
        const parameter_slot_t& parameter = parameters_[program.sources[i]];
        if (parameter.sets == program.committed_sets[i])
            continue;
        program.committed_sets[i] = parameter.sets;
        d3d9::shader_uniform_t& uniform = program.program->uniforms[i];
        const std::vector<float>& value = parameter.description.value;
        // Compared as bytes: an integer array's words are no floats. Both are of the declared size.
        if (std::memcmp(value.data(), uniform.value.data(), value.size() * sizeof(float)) == 0)
            continue;
        std::copy(value.begin(), value.end(), uniform.value.begin());
        uniform.changed = true;
    }
}

HRESULT ID3DXEffect::Begin(UINT* passes, DWORD flags)
{
    if (!technique_ || !device_)
        return D3DERR_INVALIDCALL;
    const effect::technique_t& technique = techniques_[technique_index_];
    if (passes)
        *passes = static_cast<UINT>(technique.passes.size());
    restore_ = !(flags & D3DXFX_DONOTSAVESTATE);
    saved_states_.clear();
    if (restore_)
        for (const effect::pass_t& pass : technique.passes)
            for (const effect::state_assignment_t& assignment : pass.states) {
                const bool saved = std::any_of(saved_states_.begin(), saved_states_.end(),
                                               [&](const auto& s) { return s.first == assignment.state; });
                DWORD value = 0;
                if (!saved && SUCCEEDED(device_->GetRenderState(assignment.state, &value)))
                    saved_states_.emplace_back(assignment.state, value);
            }
    begun_ = true;
    return S_OK;
}

HRESULT ID3DXEffect::BeginPass(UINT index)
{
    if (!begun_ || index >= techniques_[technique_index_].passes.size())
        return D3DERR_INVALIDCALL;
    const effect::pass_t& pass = techniques_[technique_index_].passes[index];
    pass_ = static_cast<int>(index);
    for (const effect::state_assignment_t& assignment : pass.states)
        device_->SetRenderState(assignment.state, assignment.value);
    return CommitChanges();
}

HRESULT ID3DXEffect::CommitChanges()
{
    if (pass_ < 0)
        return D3DERR_INVALIDCALL;
    const effect::pass_t& pass = techniques_[technique_index_].passes[static_cast<std::size_t>(pass_)];
    // Textures set since the pass began reach their stages too. A stage several parameters name
    // takes the first of them that holds a texture.
    for (std::size_t i = 0; i < pass.textures.size(); ++i) {
        const DWORD stage = pass.textures[i].stage;
        const auto first = std::find_if(pass.textures.begin(), pass.textures.end(),
                                        [&](const auto& binding) { return binding.stage == stage; });
        if (first != pass.textures.begin() + std::ptrdiff_t(i))
            continue;
        IDirect3DBaseTexture9* texture = nullptr;
        for (auto binding = first; binding != pass.textures.end() && !texture; ++binding)
            if (binding->stage == stage)
                texture = parameters_[binding->parameter].texture;
        device_->SetTexture(stage, texture);
    }
    pass_program_t& program = programs_[technique_index_][static_cast<std::size_t>(pass_)];
    if (program.program)
        commit_uniforms(program);
    return device_->SetShaderProgram(program.program.get());
}

HRESULT ID3DXEffect::EndPass()
{
    if (pass_ < 0)
        return D3DERR_INVALIDCALL;
    pass_ = -1;
    return device_->SetShaderProgram(nullptr);
}

HRESULT ID3DXEffect::End()
{
    if (!begun_)
        return D3DERR_INVALIDCALL;
    if (pass_ >= 0)
        EndPass();
    if (restore_)
        for (const auto& [state, value] : saved_states_)
            device_->SetRenderState(state, value);
    saved_states_.clear();
    begun_ = false;
    return S_OK;
}

HRESULT ID3DXEffect::OnLostDevice()
{
    for (auto& passes : programs_)
        for (pass_program_t& program : passes)
            if (program.program)
                program.program->backend.reset();
    return S_OK;
}

HRESULT ID3DXEffect::OnResetDevice() { return S_OK; }

HRESULT D3DXCreateEffect(IDirect3DDevice9* device, const void* data, UINT size, const void*, void*, DWORD, void*,
                         ID3DXEffect** out, std::string* errors)
{
    if (!out || !data)
        return D3DERR_INVALIDCALL;
    *out = nullptr;
    effect::description_t description;
    std::string error;
    const HRESULT result =
        effect::read_effect({static_cast<const char*>(data), size}, "(memory)", description, error);
    if (FAILED(result)) {
        if (errors)
            *errors = error;
        return result;
    }
    *out = new ID3DXEffect(device, std::move(description));
    return S_OK;
}
