#pragma once

// The signature of a shader's entry point: what its stage receives and what it passes on, read from the
// HLSL text by the compiler and carried in the fake bytecode for the device.

#include "D3D11Fake.h"

namespace D3D11Fake
{
struct ShaderSignature
{
    std::vector<HlslField> inputs;
    std::vector<HlslField> outputs;
};

// The signature of the entry point in the text; the compiler's error text when there is no such entry
// point or one of its values has no semantic.
std::string ParseEntrySignature(std::string_view source, std::string_view entry, ShaderSignature& signature);

// The bytecode's lines after its header, one for each value: "I <type> <semantic>" or "O <type> <semantic>".
std::string SignatureText(const ShaderSignature& signature);

// Bytecode of the fake compiler: its profile and signature. False for bytes that are no such bytecode.
bool ReadBytecode(const void* code, SIZE_T size, std::string& profile, ShaderSignature& signature);

// Whether a value of the first stage reaches one of the next: the same semantic (any case; a missing index is
// 0) and component type, and no more components than it has.
bool Feeds(const HlslField& output, const HlslField& input);
// Whether a layout element's semantic is the value's.
bool SameSemantic(const HlslField& value, const char* name, UINT index);
// System values (SV_...) come from Direct3D, not from the input layout.
bool IsSystemValue(const HlslField& value);
} // namespace D3D11Fake
