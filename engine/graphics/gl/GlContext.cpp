/*
 * Carries out clears, buffer updates and draws on OpenGL, deferring state changes until they are
 * needed. State is held in cells that know their current and last applied values; a draw walks the
 * cells in a fixed order and sends the changed ones, while a clear applies only the frame buffer.
 * Code that disturbs OpenGL state behind a cell marks it unapplied, so the next draw sends it
 * again. Where the device lacks uniform buffers, sampler objects or separate attribute formats,
 * the same cells drive fallback paths.
 */
#include "engine/graphics/gl/GlContext.h"

#include "engine/base/Exception.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/gl/GlAttributeBinding.h"
#include "engine/graphics/gl/GlBuffers.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlFrameBuffer.h"
#include "engine/graphics/gl/GlProgramCache.h"
#include "engine/graphics/gl/GlShaders.h"
#include "engine/graphics/gl/GlStateTables.h"
#include "engine/graphics/gl/GlStates.h"
#include "engine/graphics/gl/GlTextures.h"

#include <algorithm>
#include <cstring>

namespace Corvane::Graphics
{
namespace
{
// A cell that was never set yields a value-initialized result, such as zero for an enum and false
// for a bool, so callers needn't test for it.
template <typename Value> Value CurrentValue(const ContextStateCell<Value>& cell)
{
    return cell.GetCurrent() != nullptr ? cell.GetCurrent()->GetValue() : Value();
}

// Returns null both for an empty cell and for an object of another class, so callers treat the two
// alike. The result is a plain pointer that relies on the cell still holding the object.
template <typename Target, typename Value> Target* CurrentAs(const ContextStateCell<ptr<Value>>& cell)
{
    return dynamic_cast<Target*>(CurrentValue(cell).get());
}

void Upload(GLenum target, GLuint name, const void* data, int32_t size, int64_t capacity)
{
    if (size < 0 || size > capacity)
        throw new Exception("Size of data to set into OpenGL buffer is too big");
    glBindBuffer(target, name);
    // Replaces the whole store instead of writing into it, so draws already queued keep reading
    // the old contents and the call needn't wait for them.
    glBufferData(target, size, data, GL_DYNAMIC_DRAW);
}

GLenum IndexType(int32_t indexSize)
{
    switch (indexSize)
    {
    case 1:
        return GL_UNSIGNED_BYTE;
    case 2:
        return GL_UNSIGNED_SHORT;
    case 4:
        return GL_UNSIGNED_INT;
    default:
        return 0;
    }
}

// Bytes a plain uniform reads.
int64_t UniformBytes(DataType type, int32_t count)
{
    auto value = static_cast<int32_t>(type);
    // Booleans are sent through the integer calls, which read 4 bytes per component, so they are
    // sized that way here: two Bool3 values take 3 * 4 * 2 = 24 bytes.
    int32_t size = value >= static_cast<int32_t>(DataType::Bool) && value <= static_cast<int32_t>(DataType::Bool4)
                       ? (value - static_cast<int32_t>(DataType::Bool) + 1) * 4
                       : DataTypes::GetSize(type);
    // Widened to 64 bits so that a large count can't overflow before the caller compares it with
    // the buffer size. A negative count reads nothing.
    return static_cast<int64_t>(size) * std::max(count, 0);
}

// The bytes are passed on unconverted, so they must already be laid out as the call for the type
// expects. Matrices go without transposing, which means column by column.
void SendUniform(const GlUniformBinding& uniform, const uint8_t* bytes)
{
    auto floats = reinterpret_cast<const GLfloat*>(bytes);
    auto uints = reinterpret_cast<const GLuint*>(bytes);
    auto ints = reinterpret_cast<const GLint*>(bytes);
    GLint location = uniform.location;
    GLsizei count = uniform.count;
    switch (uniform.dataType)
    {
    case DataType::Float:
        return glUniform1fv(location, count, floats);
    case DataType::Float2:
        return glUniform2fv(location, count, floats);
    case DataType::Float3:
        return glUniform3fv(location, count, floats);
    case DataType::Float4:
        return glUniform4fv(location, count, floats);
    case DataType::Float3x3:
        return glUniformMatrix3fv(location, count, GL_FALSE, floats);
    case DataType::Float4x4:
        return glUniformMatrix4fv(location, count, GL_FALSE, floats);
    case DataType::Uint:
        return glUniform1uiv(location, count, uints);
    case DataType::Uint2:
        return glUniform2uiv(location, count, uints);
    case DataType::Uint3:
        return glUniform3uiv(location, count, uints);
    case DataType::Uint4:
        return glUniform4uiv(location, count, uints);
    case DataType::Int:
    case DataType::Bool:
        return glUniform1iv(location, count, ints);
    case DataType::Int2:
    case DataType::Bool2:
        return glUniform2iv(location, count, ints);
    case DataType::Int3:
    case DataType::Bool3:
        return glUniform3iv(location, count, ints);
    case DataType::Int4:
    case DataType::Bool4:
        return glUniform4iv(location, count, ints);
    }
}
} // namespace

GlContext::GlContext(const ptr<GlDevice>& device) : device(device), programCache(new GlInternalProgramCache(device))
{
    // OpenGL takes counterclockwise triangles as front by default. This makes clockwise ones the
    // front, which is what the cull modes below refer to. The context must already be current
    // here.
    glFrontFace(GL_CW);
}

GlContext::~GlContext() = default;

void GlContext::ClearColor(int32_t index, const std::array<float, 4>& color)
{
    // Clears act on the bound frame buffer, so a pending change has to be applied first or the
    // previous target would be cleared. No other state is applied.
    ApplyFrameBuffer();
    glClearBufferfv(GL_COLOR, index, color.data());
}

void GlContext::ClearDepth(float depth)
{
    ApplyFrameBuffer();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    // The depth mask also governs clears: with writes off, the clear would leave the depth buffer
    // unchanged.
    glDepthMask(GL_TRUE);
    // The three calls above bypassed the depth cells. Marking both makes the next draw restore its
    // own function, mask and test switch.
    depthTestFuncCell.MarkUnapplied();
    depthWriteCell.MarkUnapplied();
    glClearBufferfv(GL_DEPTH, 0, &depth);
}

void GlContext::ClearStencil(uint8_t stencil)
{
    ApplyFrameBuffer();
    GLint value = stencil;
    glClearBufferiv(GL_STENCIL, 0, &value);
}

void GlContext::ClearDepthStencil(float depth, uint8_t stencil)
{
    ApplyFrameBuffer();
    // Clears both parts in one call, which suits buffers that pack depth and stencil together.
    glClearBufferfi(GL_DEPTH_STENCIL, 0, depth, stencil);
}

void GlContext::SetUniformBufferData(const ptr<UniformBuffer>& buffer, const void* data, int32_t size)
{
    auto* glBuffer = dynamic_cast<GlUniformBuffer*>(buffer.get());
    if (glBuffer == nullptr)
        throw new Exception("Wrong uniform buffer type");
    // No cell is marked: a slot refers to the buffer by name, so it sees the new store without
    // being bound again.
    if (glBuffer->GetName() != 0)
        return Upload(GL_UNIFORM_BUFFER, glBuffer->GetName(), data, size, glBuffer->GetByteSize());
    if (size < 0 || size > glBuffer->GetByteSize())
        throw new Exception("Size of data to set into OpenGL buffer is too big");
    // The pointer may be null when the size is 0, and memcpy doesn't allow that. A shorter update
    // leaves the remaining bytes as they were.
    if (size > 0)
        std::memcpy(glBuffer->GetData().data(), data, static_cast<size_t>(size));
    // The slot still holds the same buffer, so its cell may not count as changed. This flag is
    // what gets the uniforms sent again at the next draw.
    glBuffer->SetDirty(true);
}

void GlContext::SetVertexBufferData(const ptr<VertexBuffer>& buffer, const void* data, int32_t size)
{
    auto* glBuffer = dynamic_cast<GlVertexBuffer*>(buffer.get());
    if (glBuffer == nullptr)
        throw new Exception("Wrong vertex buffer type");
    // The array-buffer target isn't part of a vertex array, and attributes keep the buffer they
    // were given, so no cell has to be marked. The capacity is multiplied in 64 bits to avoid
    // overflow.
    Upload(GL_ARRAY_BUFFER, glBuffer->GetName(), data, size,
           static_cast<int64_t>(glBuffer->GetVertexCount()) * glBuffer->GetStride());
}

void GlContext::SetIndexBufferData(const ptr<IndexBuffer>& buffer, const void* data, int32_t size)
{
    auto* glBuffer = dynamic_cast<GlIndexBuffer*>(buffer.get());
    if (glBuffer == nullptr)
        throw new Exception("Wrong index buffer type");
    // Through a target of no vertex array, which keeps the bound array's index buffer the cell's.
    Upload(GL_COPY_WRITE_BUFFER, glBuffer->GetName(), data, size,
           static_cast<int64_t>(glBuffer->GetIndexCount()) * glBuffer->GetIndexSize());
    // The upload bound the buffer into whichever vertex array is bound.
    indexBufferCell.MarkUnapplied();
}

void GlContext::Draw(int32_t count)
{
    // An instance count of -1 selects the plain draw calls; 0 or more selects the instanced ones.
    DrawTriangles(count, -1);
}

void GlContext::DrawInstanced(int32_t instanceCount, int32_t count)
{
    // Without the clamp, a negative instance count would be taken for a plain draw and show one
    // copy instead of none.
    DrawTriangles(count, std::max(instanceCount, 0));
}

void GlContext::DrawTriangles(int32_t count, int32_t instanceCount)
{
    ApplyState();
    if (auto* indices = CurrentAs<GlIndexBuffer>(indexBufferCell))
    {
        // A negative count means everything: all indices here, or all vertices of slot 0 when no
        // index buffer is set. Without a buffer in slot 0 either, it becomes 0.
        if (count < 0)
            count = indices->GetIndexCount();
        GLenum type = IndexType(indices->GetIndexSize());
        // With an index buffer bound, the pointer argument is a byte offset, so null starts at the
        // first index.
        if (instanceCount >= 0)
            glDrawElementsInstanced(GL_TRIANGLES, count, type, nullptr, instanceCount);
        else
            glDrawElements(GL_TRIANGLES, count, type, nullptr);
        return;
    }
    if (count < 0)
    {
        auto* vertices = CurrentAs<GlVertexBuffer>(vertexBufferCells[0]);
        count = vertices != nullptr ? vertices->GetVertexCount() : 0;
    }
    if (instanceCount >= 0)
        glDrawArraysInstanced(GL_TRIANGLES, 0, count, instanceCount);
    else
        glDrawArrays(GL_TRIANGLES, 0, count);
}

// The order matters. The program comes before the uniform buffers because switching programs can
// make them due again, and the attribute binding comes before the vertex and index buffers because
// those are recorded in the vertex array it binds.
void GlContext::ApplyState()
{
    ApplyFrameBuffer();
    ApplySamplers();
    ApplyProgram();
    ApplyUniformBuffers();
    ApplyAttributeBinding();
    ApplyVertexBuffers();
    ApplyIndexBuffer();
    ApplyRaster();
    ApplyDepth();
    ApplyBlend();
}

void GlContext::ApplyFrameBuffer()
{
    if (!frameBufferCell.IsChanged())
        return;
    auto* frameBuffer = CurrentAs<GlFrameBuffer>(frameBufferCell);
    if (frameBuffer == nullptr)
        throw new Exception("No OpenGL frame buffer is set");
    const auto* applied = frameBufferCell.GetApplied();
    // The default frame buffer has name 0. When it is already applied and not dirty, applying it
    // again is skipped; one with a name of its own is applied whenever the cell reports a change.
    bool sameDefault = applied != nullptr && applied->GetValue().get() == frameBuffer && frameBuffer->GetName() == 0 &&
                       !frameBuffer->IsDirty();
    if (!sameDefault)
        frameBuffer->Apply();
    frameBufferCell.MarkApplied();
}

void GlContext::ApplySamplers()
{
    bool samplerObjects = device->Has(GlDevice::SamplerObjects);
    for (int32_t i = 0; i < SamplerSlots; ++i)
    {
        ContextStateCell<SamplerValue>& cell = samplerCells[static_cast<size_t>(i)];
        if (!cell.IsChanged())
            continue;
        SamplerValue value = CurrentValue(cell);
        auto* texture = dynamic_cast<GlTexture*>(value.texture.get());
        // Texture binding acts on the active unit, so the unit has to be chosen first. Slot 3 uses
        // GL_TEXTURE0 + 3.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        if (texture != nullptr)
            glBindTexture(texture->GetInternal()->GetTarget(), texture->GetInternal()->GetName());
        else
            glBindTexture(GL_TEXTURE_2D, 0);
        // Without sampler objects a texture samples with its own parameters.
        if (samplerObjects)
        {
            auto* sampler = dynamic_cast<GlSamplerState*>(value.samplerState.get());
            // A bound sampler object overrides the texture's own parameters; 0 hands sampling back
            // to them.
            glBindSampler(static_cast<GLuint>(i), sampler != nullptr ? sampler->GetName() : 0);
        }
        cell.MarkApplied();
    }
}

void GlContext::ApplyProgram()
{
    if (!vertexShaderCell.IsChanged() && !pixelShaderCell.IsChanged())
        return;
    ptr<GlInternalProgram> program = programCache->GetProgram(CurrentAs<GlVertexShader>(vertexShaderCell),
                                                              CurrentAs<GlPixelShader>(pixelShaderCell));
    // Different shader settings can still lead to the program already in use, in which case
    // nothing is sent.
    if (program != currentProgram)
    {
        glUseProgram(program->GetName());
        currentProgram = program;
        if (!device->Has(GlDevice::UniformBuffers))
        {
            // Plain uniforms are stored in the program, so a newly used one may hold old values.
            // Marking every slot makes its uniforms be sent again, even from buffers that haven't
            // changed.
            for (ContextStateCell<ptr<UniformBuffer>>& cell : uniformBufferCells)
                cell.MarkUnapplied();
        }
    }
    vertexShaderCell.MarkApplied();
    pixelShaderCell.MarkApplied();
}

void GlContext::ApplyUniformBuffers()
{
    if (device->Has(GlDevice::UniformBuffers))
    {
        for (int32_t s = 0; s < UniformBufferSlots; ++s)
        {
            ContextStateCell<ptr<UniformBuffer>>& cell = uniformBufferCells[static_cast<size_t>(s)];
            if (!cell.IsChanged())
                continue;
            auto* buffer = CurrentAs<GlUniformBuffer>(cell);
            // Binds to the numbered slot, which the program's uniform blocks read from, not just
            // to the general target.
            glBindBufferBase(GL_UNIFORM_BUFFER, static_cast<GLuint>(s), buffer != nullptr ? buffer->GetName() : 0);
            cell.MarkApplied();
        }
        return;
    }
    if (currentProgram == nullptr)
        return;
    const std::vector<GlUniformBinding>& uniforms = currentProgram->GetUniforms();
    // The emulated path walks the program's uniforms instead of the slots, since a slot's bytes
    // matter only where a uniform reads them.
    for (const GlUniformBinding& uniform : uniforms)
    {
        ContextStateCell<ptr<UniformBuffer>>& cell = uniformBufferCells[static_cast<size_t>(uniform.slot)];
        auto* buffer = CurrentAs<GlUniformBuffer>(cell);
        // A slot without a buffer leaves its uniforms as they were.
        if (buffer == nullptr || (!cell.IsChanged() && !buffer->IsDirty()))
            continue;
        // Checked before sending, as OpenGL would read past the end of the block. With 64 bytes, a
        // Float4 at offset 48 ends exactly at 64 and passes; at 52 it throws.
        if (uniform.offset < 0 ||
            uniform.offset + UniformBytes(uniform.dataType, uniform.count) > buffer->GetByteSize())
            throw new Exception("Uniform lies outside its uniform buffer");
        SendUniform(uniform, buffer->GetData().data() + uniform.offset);
    }
    // Done in a second pass because several uniforms can share a slot. Marking the slot after its
    // first uniform would make the others look up to date and be skipped.
    for (const GlUniformBinding& uniform : uniforms)
    {
        ContextStateCell<ptr<UniformBuffer>>& cell = uniformBufferCells[static_cast<size_t>(uniform.slot)];
        cell.MarkApplied();
        if (auto* buffer = CurrentAs<GlUniformBuffer>(cell))
            buffer->SetDirty(false);
    }
}

void GlContext::ApplyAttributeBinding()
{
    if (!attributeBindingCell.IsChanged())
        return;
    auto* binding = CurrentAs<GlAttributeBinding>(attributeBindingCell);
    // The attribute cell is deliberately not marked applied here. The vertex-buffer step still has
    // to see the change and marks the cell once it is done.
    glBindVertexArray(binding != nullptr ? binding->GetVertexArray() : 0);
    // The index buffer and the vertex-buffer bindings belong to the vertex array just bound.
    indexBufferCell.MarkUnapplied();
    for (ContextStateCell<ptr<VertexBuffer>>& cell : vertexBufferCells)
        cell.MarkUnapplied();
}

void GlContext::ApplyVertexBuffers()
{
    // Without separate formats, a buffer can't be attached alone; each attribute has to be pointed
    // at it with its full format.
    if (!device->Has(GlDevice::VertexAttribBinding))
        return ApplyVertexPointers();
    for (int32_t j = 0; j < VertexBufferSlots; ++j)
    {
        ContextStateCell<ptr<VertexBuffer>>& cell = vertexBufferCells[static_cast<size_t>(j)];
        if (!cell.IsChanged())
            continue;
        auto* buffer = CurrentAs<GlVertexBuffer>(cell);
        if (buffer != nullptr)
            glBindVertexBuffer(static_cast<GLuint>(j), buffer->GetName(), 0, buffer->GetStride());
        else
            glBindVertexBuffer(static_cast<GLuint>(j), 0, 0, 0);
        cell.MarkApplied();
    }
    attributeBindingCell.MarkApplied();
}

void GlContext::ApplyVertexPointers()
{
    // Kept for the whole method: a new binding brings other offsets and formats, so each slot is
    // visited even if its buffer stayed the same.
    bool bindingChanged = attributeBindingCell.IsChanged();
    auto* binding = CurrentAs<GlAttributeBinding>(attributeBindingCell);
    bool instancedArrays = (device->GetInstancingCaps() & Device::InstancedArrays) != 0;
    GLuint highest = 0;
    for (int32_t j = 0; j < VertexBufferSlots; ++j)
    {
        ContextStateCell<ptr<VertexBuffer>>& cell = vertexBufferCells[static_cast<size_t>(j)];
        if (!bindingChanged && !cell.IsChanged())
            continue;
        auto* buffer = CurrentAs<GlVertexBuffer>(cell);
        if (binding != nullptr && j < static_cast<int32_t>(binding->GetSlots().size()) && buffer != nullptr)
        {
            const GlAttributeSlot& slot = binding->GetSlots()[static_cast<size_t>(j)];
            // The pointer calls below take whatever buffer is bound to this target at that moment,
            // so it must be bound before them.
            glBindBuffer(GL_ARRAY_BUFFER, buffer->GetName());
            for (const GlAttribute& attribute : slot.attributes)
            {
                // With a buffer bound, OpenGL reads the pointer argument as a byte offset, hence
                // the cast from a number.
                auto offset = reinterpret_cast<const void*>(static_cast<uintptr_t>(attribute.offset));
                glEnableVertexAttribArray(attribute.index);
                if (attribute.integer)
                    glVertexAttribIPointer(attribute.index, attribute.components, attribute.type, buffer->GetStride(),
                                           offset);
                else
                    glVertexAttribPointer(attribute.index, attribute.components, attribute.type, attribute.normalized,
                                          buffer->GetStride(), offset);
                // The divisor call exists only with instanced arrays. Here it is set per
                // attribute, so all attributes of a slot get the slot's step rate.
                if (instancedArrays)
                    glVertexAttribDivisor(attribute.index, static_cast<GLuint>(slot.instanceStepRate));
                highest = std::max(highest, attribute.index);
            }
        }
        cell.MarkApplied();
    }
    if (!bindingChanged)
        return;
    for (GLuint index = highest + 1; index < enabledAttributes; ++index)
        glDisableVertexAttribArray(index);
    enabledAttributes = highest + 1;
    attributeBindingCell.MarkApplied();
}

void GlContext::ApplyIndexBuffer()
{
    if (!indexBufferCell.IsChanged())
        return;
    auto* buffer = CurrentAs<GlIndexBuffer>(indexBufferCell);
    // This binding is stored in the current vertex array, so it is only right after the attribute
    // binding has been applied.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer != nullptr ? buffer->GetName() : 0);
    indexBufferCell.MarkApplied();
}

void GlContext::ApplyRaster()
{
    if (fillModeCell.IsChanged())
    {
        FillMode mode = CurrentValue(fillModeCell);
        // Throwing before the cell is marked applied keeps the change pending, so a bad mode is
        // reported again at the next draw instead of being dropped.
        if (mode != FillMode::Wireframe && mode != FillMode::Solid)
            throw new Exception("Unknown fill mode");
        glPolygonMode(GL_FRONT_AND_BACK, mode == FillMode::Wireframe ? GL_LINE : GL_FILL);
        fillModeCell.MarkApplied();
    }
    if (cullModeCell.IsChanged())
    {
        CullMode mode = CurrentValue(cullModeCell);
        if (mode == CullMode::None)
            glDisable(GL_CULL_FACE);
        else if (mode == CullMode::Back || mode == CullMode::Front)
        {
            glEnable(GL_CULL_FACE);
            // With clockwise triangles as front, Back drops the counterclockwise ones.
            glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        else
            throw new Exception("Unknown cull mode");
        cullModeCell.MarkApplied();
    }
    if (viewportCell.IsChanged())
    {
        Viewport viewport = CurrentValue(viewportCell);
        // The viewport starts at the lower left corner, which is OpenGL's origin; only width and
        // height vary.
        glViewport(0, 0, viewport.width, viewport.height);
        viewportCell.MarkApplied();
    }
}

void GlContext::ApplyDepth()
{
    bool functionChanged = depthTestFuncCell.IsChanged();
    bool writeChanged = depthWriteCell.IsChanged();
    if (!functionChanged && !writeChanged)
        return;
    // Both values are read even if only one changed, because whether the test is on depends on the
    // pair.
    DepthTestFunc function = CurrentValue(depthTestFuncCell);
    bool write = CurrentValue(depthWriteCell);
    GLenum glFunction = ToGlDepthFunc(function);
    // Turning the test off also stops depth writes, whatever the mask says. So it goes off only
    // when nothing is compared and nothing is written; Always with writes on keeps it enabled.
    if (function == DepthTestFunc::Always && !write)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
    if (functionChanged)
    {
        glDepthFunc(glFunction);
        depthTestFuncCell.MarkApplied();
    }
    if (writeChanged)
    {
        glDepthMask(write ? GL_TRUE : GL_FALSE);
        depthWriteCell.MarkApplied();
    }
}

void GlContext::ApplyBlend()
{
    if (!blendStateCell.IsChanged())
        return;
    ptr<BlendState> state = CurrentValue(blendStateCell);
    // None blends as a new state does: off, one and zero, add.
    const GlBlendState defaultState;
    const BlendState& blend = state != nullptr ? static_cast<const BlendState&>(*state) : defaultState;
    // All settings are translated before the first OpenGL call, so the blend state is sent as one
    // complete set.
    GLenum colorSource = ToGlColorFactor(blend.GetColorSource());
    GLenum colorDestination = ToGlColorFactor(blend.GetColorDestination());
    GLenum alphaSource = ToGlAlphaFactor(blend.GetAlphaSource());
    GLenum alphaDestination = ToGlAlphaFactor(blend.GetAlphaDestination());
    GLenum colorOperation = ToGlBlendOperation(blend.GetColorOperation());
    GLenum alphaOperation = ToGlBlendOperation(blend.GetAlphaOperation());
    if (state != nullptr)
        state->ClearDirty();
    if (blend.IsEnabled())
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    // Factors and operations are sent even while blending is off, so OpenGL matches the whole
    // state once the cell is marked applied.
    glBlendFuncSeparate(colorSource, colorDestination, alphaSource, alphaDestination);
    glBlendEquationSeparate(colorOperation, alphaOperation);
    blendStateCell.MarkApplied();
}
} // namespace Corvane::Graphics
