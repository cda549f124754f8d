/*
 * Turns an attribute layout into a vertex array object. With separate attribute formats, the array
 * itself records each element's format, slot and step rate, and the context later attaches only
 * buffers. Without them, a format can't be stored apart from a buffer, so the elements are sorted
 * by slot into plain records that the context replays as pointers once a vertex buffer is known.
 * Both ways use the two lookup functions here to turn the layout's types into OpenGL's.
 */
#include "engine/graphics/gl/GlAttributeBinding.h"

#include "engine/base/Exception.h"
#include "engine/graphics/AttributeLayout.h"
#include "engine/graphics/gl/GlDevice.h"

#include <iterator>

namespace Corvane::Graphics
{
void GetAttributeComponents(int32_t dataType, GLint& components, bool& integer)
{
    // Relies on Float to Float4 being consecutive enum values, so the distance from Float gives
    // the width: Float3 is 2 past Float, plus 1 makes 3 components.
    if (dataType >= static_cast<int32_t>(DataType::Float) && dataType <= static_cast<int32_t>(DataType::Float4))
    {
        components = dataType - static_cast<int32_t>(DataType::Float) + 1;
        integer = false;
        return;
    }
    if (dataType >= static_cast<int32_t>(DataType::Uint) && dataType <= static_cast<int32_t>(DataType::Int4))
    {
        // Uint to Uint4 and Int to Int4 form one run of eight, so the remainder restarts the count
        // at Int: Int2 is 5 past Uint, 5 % 4 + 1 = 2.
        components = (dataType - static_cast<int32_t>(DataType::Uint)) % 4 + 1;
        integer = true;
        return;
    }
    if (dataType == static_cast<int32_t>(DataType::Float4x4))
        throw new Exception("Matrices can't be used in attributes");
    throw new Exception("Unknown data type");
}

GLenum ToGlComponentType(int32_t storageType)
{
    // Indexed by the storage type's number, so the order must follow that enum: 0 is GL_FLOAT, 3
    // is GL_UNSIGNED_BYTE.
    static constexpr GLenum types[] = {GL_FLOAT, GL_UNSIGNED_INT, GL_UNSIGNED_SHORT, GL_UNSIGNED_BYTE, GL_INT,
                                       GL_SHORT, GL_BYTE};
    if (storageType < 0 || storageType >= static_cast<int32_t>(std::size(types)))
        throw new Exception("Unknown layout data type");
    return types[storageType];
}

ptr<GlAttributeBinding> GlAttributeBinding::Create(const ptr<GlDevice>& device, const AttributeLayout& layout)
{
    try
    {
        ptr<GlAttributeBinding> binding(new GlAttributeBinding(device));
        // The array a context has bound is bound again afterwards, so its attribute-binding cell stays true.
        GLint previous = 0;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previous);
        glGenVertexArrays(1, &binding->vertexArray);
        glBindVertexArray(binding->vertexArray);
        bool separateFormats = device->Has(GlDevice::VertexAttribBinding);
        if (!separateFormats)
        {
            // The slots must exist before the elements are read, because each element is appended
            // to the slot it names.
            for (int32_t j = 0; j < layout.GetSlotCount(); ++j)
                binding->slots.push_back({{}, layout.GetSlotStepRate(j)});
        }
        try
        {
            for (int32_t i = 0; i < layout.GetElementCount(); ++i)
            {
                const AttributeLayout::Element& element = layout.GetElement(i);
                GLint components = 0;
                bool integer = false;
                GetAttributeComponents(static_cast<int32_t>(element.dataType), components, integer);
                GLenum type = ToGlComponentType(static_cast<int32_t>(element.storageType));
                // The element's position in the layout is its attribute location, so reordering
                // elements changes which shader input they feed.
                auto index = static_cast<GLuint>(i);
                if (separateFormats)
                {
                    glEnableVertexAttribArray(index);
                    if (integer)
                        glVertexAttribIFormat(index, components, type, static_cast<GLuint>(element.offset));
                    else
                        glVertexAttribFormat(index, components, type, GL_FALSE, static_cast<GLuint>(element.offset));
                    glVertexAttribBinding(index, static_cast<GLuint>(element.slot));
                }
                else
                    binding->slots.at(static_cast<size_t>(element.slot))
                        .attributes.push_back({index, components, type, GL_FALSE, element.offset, integer});
            }
            if (separateFormats)
            {
                // The divisor belongs to the slot, not the attribute: 0 steps per vertex, 1 per
                // instance, 2 every second instance.
                for (int32_t j = 0; j < layout.GetSlotCount(); ++j)
                    glVertexBindingDivisor(static_cast<GLuint>(j), static_cast<GLuint>(layout.GetSlotStepRate(j)));
            }
        }
        catch (Exception*)
        {
            glBindVertexArray(static_cast<GLuint>(previous));
            throw;
        }
        glBindVertexArray(static_cast<GLuint>(previous));
        return binding;
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create GL attribute binding", error);
    }
}

// Needs the context that made the array to be current, since vertex arrays aren't shared between
// contexts.
GlAttributeBinding::~GlAttributeBinding()
{
    if (vertexArray != 0)
        glDeleteVertexArrays(1, &vertexArray);
}
} // namespace Corvane::Graphics
