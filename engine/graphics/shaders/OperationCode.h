/*
 * Numbers the operations in an order the generator computes with, so codes can't be moved freely
 * within or between the runs.
 */
#pragma once

#include <cstdint>

namespace Corvane::Graphics::Shaders
{
// The operations of an operation node.
enum class OperationCode : int32_t
{
    Negate = 0,
    // Add to NotEqual index the table in PrintInfix, less 1.
    Add = 1,
    Subtract = 2,
    Multiply = 3,
    Divide = 4,
    Less = 5,
    LessEqual = 6,
    Equal = 7,
    NotEqual = 8,
    InstanceIndex = 9,
    ScreenToTexture = 10,
    NewFloat2 = 11,
    NewFloat3 = 12,
    NewFloat4 = 13,
    NewFloat4FromFloat3 = 14,
    NewFloat4FromAny = 15,
    // From here to Fmod, the code less 16 is passed to FunctionName: Lerp gives 5.
    Dot = 16,
    Cross = 17,
    MatrixMultiply = 18,
    Length = 19,
    Normalize = 20,
    Lerp = 21,
    Pow = 22,
    Min = 23,
    Max = 24,
    Abs = 25,
    Sqrt = 26,
    Sin = 27,
    Cos = 28,
    Atan2 = 29,
    Exp = 30,
    Exp2 = 31,
    Log = 32,
    Saturate = 33,
    DerivativeX = 34,
    DerivativeY = 35,
    Floor = 36,
    Ceil = 37,
    Fmod = 38,
};
} // namespace Corvane::Graphics::Shaders
