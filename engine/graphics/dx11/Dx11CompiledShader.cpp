/*
 * Reads and writes shader code together with its two slot masks. Deserialize and Serialize must
 * keep the same order of fields, since nothing in the data names them.
 */
#include "engine/graphics/dx11/Dx11CompiledShader.h"

#include "engine/base/MemoryFile.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"

namespace Corvane::Graphics
{
Dx11CompiledShader::Dx11CompiledShader(const ptr<File>& code, int32_t uniformBufferMask, int32_t samplerMask)
    : code(code), uniformBufferMask(uniformBufferMask), samplerMask(samplerMask)
{
}

ptr<Dx11CompiledShader> Dx11CompiledShader::Deserialize(const ptr<InputStream>& input)
{
    ptr<StreamReader> reader(new StreamReader(input));
    // The size leads because it tells how much to allocate and read before the masks begin.
    uint32_t size = reader->ReadShortly();
    ptr<MemoryFile> code(new MemoryFile(size));
    reader->Read(code->GetData(), size);
    int32_t uniformBufferMask = int32_t(reader->ReadShortly());
    int32_t samplerMask = int32_t(reader->ReadShortly());
    return new Dx11CompiledShader(code, uniformBufferMask, samplerMask);
}

void Dx11CompiledShader::Serialize(const ptr<OutputStream>& output) const
{
    ptr<StreamWriter> writer(new StreamWriter(output));
    writer->WriteShortly(code->GetSize());
    writer->Write(code->GetData(), code->GetSize());
    // The cast to unsigned keeps the mask's bit pattern, and Deserialize casts it back the same
    // way.
    writer->WriteShortly(uint32_t(uniformBufferMask));
    writer->WriteShortly(uint32_t(samplerMask));
}
} // namespace Corvane::Graphics
