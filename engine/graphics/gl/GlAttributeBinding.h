#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/AttributeBinding.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

namespace Corvane::Graphics
{
class AttributeLayout;
class GlDevice;

// One attribute read from a vertex-buffer slot, for drivers without separate attribute formats.
struct GlAttribute
{
    GLuint index;
    GLint components;
    GLenum type;
    GLboolean normalized;
    int32_t offset;
    // Read with glVertexAttribIPointer.
    bool integer;
};

struct GlAttributeSlot
{
    std::vector<GlAttribute> attributes;
    int32_t instanceStepRate = 0;
};

// A vertex array object, and without separate attribute formats the attributes the context points at.
class GlAttributeBinding : public AttributeBinding
{
public:
    // Raises "Can't create GL attribute binding" around the layout's error.
    static ptr<GlAttributeBinding> Create(const ptr<GlDevice>& device, const AttributeLayout& layout);
    ~GlAttributeBinding() override;

    GLuint GetVertexArray() const { return vertexArray; }
    const std::vector<GlAttributeSlot>& GetSlots() const { return slots; }

private:
    explicit GlAttributeBinding(const ptr<GlDevice>& device) : device(device) {}

    ptr<GlDevice> device;
    GLuint vertexArray = 0;
    std::vector<GlAttributeSlot> slots;
};

// Components and integer flag of an attribute's data type: "Matrices can't be used in attributes" or
// "Unknown data type" for the others.
void GetAttributeComponents(int32_t dataType, GLint& components, bool& integer);
// OpenGL type of a layout storage type, else "Unknown layout data type".
GLenum ToGlComponentType(int32_t storageType);
} // namespace Corvane::Graphics
