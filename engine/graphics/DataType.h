#pragma once

#include <cstdint>

namespace Corvane::Graphics
{
// Scalar, vector and matrix types of vertex attributes, uniforms and shader values.
enum class DataType : int32_t
{
    Float = 0,
    Float2 = 1,
    Float3 = 2,
    Float4 = 3,
    Float3x3 = 4,
    Float4x4 = 5,
    Uint = 6,
    Uint2 = 7,
    Uint3 = 8,
    Uint4 = 9,
    Int = 10,
    Int2 = 11,
    Int3 = 12,
    Int4 = 13,
    Bool = 14,
    Bool2 = 15,
    Bool3 = 16,
    Bool4 = 17,
};

namespace DataTypes
{
// Bytes of one value; bools and values outside the enumeration raise "Invalid data type".
int32_t GetSize(DataType type);
// Float, Uint or Int for the scalars, vectors and matrices of those; else "Invalid base data type".
DataType GetBaseType(DataType type);
// The vector of a base type (Float, Uint, Int) with 1 to 4 components.
DataType MakeVector(DataType base, int32_t dimensions);
// 1 to 4 for the float, uint and int scalars and vectors; else "Invalid vector data type".
int32_t GetVectorDimensions(DataType type);
} // namespace DataTypes
} // namespace Corvane::Graphics
