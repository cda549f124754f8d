#pragma once

#include "engine/base/File.h"
#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"

#include <cstdint>

namespace Corvane::Graphics
{
class UniformBuffer;
} // namespace Corvane::Graphics

namespace Corvane::Graphics::Shaders
{
class UniformValue;

// Uniforms placed in one uniform buffer: their CPU copy and the buffer it is uploaded to.
class UniformGroup : public Object
{
public:
    // The group binds to uniform-buffer slot 0 to 7.
    explicit UniformGroup(int32_t slot) : slot(slot) {}

    // Places a value at the group's end, moved to the next 16 bytes when it would straddle them.
    UniformValue AddUniform(DataType dataType);

    // After the last AddUniform: makes the data block and the uniform buffer of the group's size through
    // the device's CreateUniformBuffer, replacing earlier ones.
    template <typename Device> void Finalize(Device& device)
    {
        MakeData();
        buffer = device.CreateUniformBuffer(size);
    }

    int32_t GetSlot() const { return slot; }
    int32_t GetSize() const { return size; }
    // The buffer Finalize made, or null.
    template <typename Buffer = UniformBuffer> ptr<Buffer> GetBuffer() const
    {
        return static_cast<Buffer*>(buffer.get());
    }
    // The CPU copy of the buffer contents, null until finalized.
    uint8_t* GetDataPointer() const { return dataPointer; }
    const ptr<File>& GetData() const { return data; }

private:
    void MakeData();

    int32_t slot;
    // Counted UniformBuffer, held by its engine-object base.
    ptr<Object> buffer;
    int32_t size = 0;
    ptr<File> data;
    uint8_t* dataPointer = nullptr;
};
} // namespace Corvane::Graphics::Shaders
