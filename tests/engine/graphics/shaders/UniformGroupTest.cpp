/*
 * Follows a uniform group through its life: uniforms are added and given offsets, Finalize creates
 * the data block and the device buffer, and from then on values can be set. The tests fix the
 * packing rule, the sharing of read nodes and the errors for setting a value too early or with the
 * wrong size. Adding a uniform later calls for another Finalize before that uniform can be set.
 */
#include "engine/graphics/shaders/UniformGroup.h"

#include "engine/base/MemoryFile.h"
#include "engine/graphics/shaders/ReadUniformNode.h"
#include "engine/graphics/shaders/UniformValue.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using namespace Corvane::Graphics::Shaders;
using Corvane::Testing::ErrorOf;

// Stands in for the device: only its uniform-buffer factory is used.
struct BufferMaker
{
    // Records each requested size in order, so a test can see both how large the buffers were and
    // how many were made. The returned object only has to be non-null.
    ptr<Object> CreateUniformBuffer(int32_t size)
    {
        sizes.push_back(size);
        return new MemoryFile(0);
    }
    std::vector<int32_t> sizes;
};

// The types in before are added first; offset and size describe the group once added has followed
// them.
struct PlacementCase
{
    std::vector<DataType> before;
    DataType added;
    int32_t offset;
    int32_t size;
};

// A value goes at the current end unless it would cross a multiple of 16, in which case it moves
// up to that multiple. A Float2 after one Float stays at 4, as 4 + 8 = 12. A Float3 after two
// Floats would reach 8 + 12 = 20, so it starts at 16 and the group ends at 28. The size is not
// rounded up to 16.
TEST(UniformGroup, AValueNeverStraddles16Bytes)
{
    const PlacementCase Cases[] = {
        {{}, DataType::Float, 0, 4},
        {{DataType::Float, DataType::Float}, DataType::Float, 8, 12},
        {{DataType::Float}, DataType::Float4, 16, 32},
        {{DataType::Float, DataType::Float, DataType::Float}, DataType::Float, 12, 16},
        {{DataType::Float}, DataType::Float2, 4, 12},
        {{DataType::Float, DataType::Float}, DataType::Float3, 16, 28},
        {{DataType::Float3}, DataType::Float, 12, 16},
        {{DataType::Float, DataType::Float, DataType::Float, DataType::Float, DataType::Float},
         DataType::Float,
         20,
         24},
    };
    for (const PlacementCase& entry : Cases)
    {
        ptr<UniformGroup> group(new UniformGroup(1));
        for (DataType type : entry.before)
            group->AddUniform(type);
        UniformValue value = group->AddUniform(entry.added);
        EXPECT_EQ(value.GetUniform()->GetOffset(), entry.offset) << entry.before.size();
        EXPECT_EQ(value.GetUniform()->GetCount(), 1);
        EXPECT_EQ(value.GetUniform()->GetGroup(), group);
        EXPECT_EQ(group->GetSize(), entry.size) << entry.before.size();
    }
    ptr<UniformGroup> group(new UniformGroup(0));
    EXPECT_EQ(ErrorOf([&] { group->AddUniform(DataType::Bool); }), "Invalid data type");
}

TEST(UniformGroup, OneReadNodePerUniform)
{
    ptr<UniformGroup> group(new UniformGroup(0));
    UniformValue width = group->AddUniform(DataType::Float);
    // The conversion to Expression and an explicit Read must give the same node, not just equal
    // ones, so repeated use of a uniform leads to one node in a graph.
    Expression first = width;
    Expression second = width.Read();
    EXPECT_EQ(first.GetNode(), second.GetNode());
    auto* read = dynamic_cast<ReadUniformNode*>(first.GetNode().get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetUniform(), width.GetUniform());
}

TEST(UniformGroup, FinalizeMakesDataAndBufferOfTheGroupsSize)
{
    ptr<UniformGroup> group(new UniformGroup(1));
    std::vector<UniformValue> values;
    for (int i = 0; i < 6; ++i)
        values.push_back(group->AddUniform(DataType::Float));
    // Until Finalize there is no memory to write to, so setting a value is an error and the data
    // pointer is null.
    EXPECT_EQ(ErrorOf([&] { values[0].Set(1.0f); }), "Can't set uniform value BECAUSE Uniform group is not finalized");
    EXPECT_EQ(group->GetDataPointer(), nullptr);

    BufferMaker device;
    group->Finalize(device);
    // Six floats take 6 * 4 = 24 bytes, and the buffer is requested at exactly that size.
    EXPECT_EQ(device.sizes, std::vector<int32_t>{24});
    ASSERT_NE(group->GetBuffer<Object>(), nullptr);
    ASSERT_EQ(group->GetData()->GetSize(), 24u);
    // values[5] lies at byte 20, which is stored[5] in the copy. stored[3] was not set and must
    // read 0, so the block starts out zeroed.
    values[5].Set(0.9f);
    values[0].Set(5.0f);
    float stored[6];
    std::memcpy(stored, group->GetDataPointer(), sizeof(stored));
    EXPECT_EQ(stored[0], 5.0f);
    EXPECT_EQ(stored[5], 0.9f);
    EXPECT_EQ(stored[3], 0.0f);
    // A double has 8 bytes where the uniform has 4; writing it would run past the end of the last
    // value.
    double wide = 1.0;
    EXPECT_EQ(ErrorOf([&] { values[5].Set(&wide, sizeof(wide)); }),
              "Can't set uniform value BECAUSE Wrong uniform value size");

    // A uniform added after finalizing lies past the old block until the group is finalized again.
    UniformValue late = group->AddUniform(DataType::Float);
    // The late uniform covers bytes 24 to 27, while the block still has 24 bytes. Finalizing again
    // requests a second buffer, now of 28 bytes, after which the value can be set.
    EXPECT_EQ(ErrorOf([&] { late.Set(1.0f); }), "Can't set uniform value BECAUSE Uniform group is not finalized");
    group->Finalize(device);
    late.Set(2.0f);
    EXPECT_EQ(device.sizes, (std::vector<int32_t>{24, 28}));
}
} // namespace
