/*
 * Checks the size, base type and vector dimensions of raw data type numbers from -1 to 18, then
 * the building of a vector type from a base type and a component count. One table drives the three
 * lookups, and ErrorOf turns a refusal into text that can be compared. A refused lookup must give
 * its own exact message, so the wording is pinned too.
 */
#include "engine/graphics/DataType.h"

#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

namespace
{
using namespace Corvane::Graphics;
using Corvane::Testing::ErrorOf;

struct TypeCase
{
    int32_t type;
    int32_t size;       // -1: "Invalid data type"
    int32_t base;       // -1: "Invalid base data type"
    int32_t dimensions; // -1: "Invalid vector data type"
};

// Types 4 and 5 have a size and base 0 but no vector dimensions: 36 bytes are 9 elements of 4, and
// 64 are 16. Values 14 to 18 and -1 fail all three lookups.
constexpr TypeCase TypeCases[] = {
    {0, 4, 0, 1},     {1, 8, 0, 2},     {2, 12, 0, 3},    {3, 16, 0, 4},    {4, 36, 0, -1},
    {5, 64, 0, -1},   {6, 4, 6, 1},     {7, 8, 6, 2},     {8, 12, 6, 3},    {9, 16, 6, 4},
    {10, 4, 10, 1},   {11, 8, 10, 2},   {12, 12, 10, 3},  {13, 16, 10, 4},  {14, -1, -1, -1},
    {15, -1, -1, -1}, {16, -1, -1, -1}, {17, -1, -1, -1}, {18, -1, -1, -1}, {-1, -1, -1, -1},
};

TEST(DataTypes, TableOfSizesBasesAndDimensions)
{
    for (const TypeCase& entry : TypeCases)
    {
        SCOPED_TRACE(entry.type);
        auto type = DataType(entry.type);
        if (entry.size < 0)
            EXPECT_EQ(ErrorOf([&] { DataTypes::GetSize(type); }), "Invalid data type");
        else
            EXPECT_EQ(DataTypes::GetSize(type), entry.size);
        if (entry.base < 0)
            EXPECT_EQ(ErrorOf([&] { DataTypes::GetBaseType(type); }), "Invalid base data type");
        else
            EXPECT_EQ(int32_t(DataTypes::GetBaseType(type)), entry.base);
        if (entry.dimensions < 0)
            EXPECT_EQ(ErrorOf([&] { DataTypes::GetVectorDimensions(type); }), "Invalid vector data type");
        else
            EXPECT_EQ(DataTypes::GetVectorDimensions(type), entry.dimensions);
    }
}

TEST(DataTypes, MakeVectorChecksDimensionsFirst)
{
    EXPECT_EQ(DataTypes::MakeVector(DataType::Uint, 3), DataType::Uint3);
    EXPECT_EQ(DataTypes::MakeVector(DataType::Float, 1), DataType::Float);
    EXPECT_EQ(DataTypes::MakeVector(DataType::Int, 4), DataType::Int4);
    EXPECT_EQ(ErrorOf([] { DataTypes::MakeVector(DataType(4), 2); }), "Invalid base data type");
    EXPECT_EQ(ErrorOf([] { DataTypes::MakeVector(DataType::Float, 5); }), "Invalid vector dimensions");
    // Both arguments are wrong here, and the message about dimensions shows which check runs
    // first.
    EXPECT_EQ(ErrorOf([] { DataTypes::MakeVector(DataType(4), 0); }), "Invalid vector dimensions");
}
} // namespace
