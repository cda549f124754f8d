/*
 * Answers questions about data types by arithmetic on their enum values. All of it relies on the
 * order in DataType: each base type is followed at once by its vectors of 2, 3 and 4 components.
 */
#include "engine/graphics/DataType.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics::DataTypes
{
namespace
{
bool IsBase(int32_t value)
{
    return value == int32_t(DataType::Float) || value == int32_t(DataType::Uint) || value == int32_t(DataType::Int);
}
} // namespace

int32_t GetSize(DataType type)
{
    // Indexed by enum value, so the order must match DataType; the matrices take 9 and 16 floats.
    // The bools lie past the end and are refused below.
    constexpr int32_t Sizes[] = {4, 8, 12, 16, 36, 64, 4, 8, 12, 16, 4, 8, 12, 16};
    auto value = int32_t(type);
    if (value < 0 || value >= int32_t(sizeof(Sizes) / sizeof(Sizes[0])))
        throw new Exception("Invalid data type");
    return Sizes[value];
}

DataType GetBaseType(DataType type)
{
    // The float range runs on to Float4x4, so matrices count as Float here.
    auto value = int32_t(type);
    if (value >= int32_t(DataType::Float) && value <= int32_t(DataType::Float4x4))
        return DataType::Float;
    if (value >= int32_t(DataType::Uint) && value <= int32_t(DataType::Uint4))
        return DataType::Uint;
    if (value >= int32_t(DataType::Int) && value <= int32_t(DataType::Int4))
        return DataType::Int;
    throw new Exception("Invalid base data type");
}

DataType MakeVector(DataType base, int32_t dimensions)
{
    if (dimensions < 1 || dimensions > 4)
        throw new Exception("Invalid vector dimensions");
    if (!IsBase(int32_t(base)))
        throw new Exception("Invalid base data type");
    // Uint (6) with 3 dimensions gives 8, Uint3.
    return DataType(int32_t(base) + dimensions - 1);
}

int32_t GetVectorDimensions(DataType type)
{
    auto value = int32_t(type);
    for (DataType base : {DataType::Float, DataType::Uint, DataType::Int})
    {
        int32_t first = int32_t(base);
        // Four values per base leave out the matrices, 4 and 5; Int2 gives 11 - 10 + 1 = 2.
        if (value >= first && value < first + 4)
            return value - first + 1;
    }
    throw new Exception("Invalid vector data type");
}
} // namespace Corvane::Graphics::DataTypes
