#pragma once

#include <array>

namespace Corvane
{
class StreamWriter;
}

namespace Vermora::Game
{

// Five boolean control inputs, each with a pending copy that the input layer and the
// computer behaviours write and the object applies at its next begin of tick. Inputs are
// numbered 1 to 5; what they mean is the deriving class's.
class Controllable
{
public:
    static constexpr int InputCount = 5;

    virtual ~Controllable() = default;

    virtual bool GetInput1() const { return inputs[0]; }
    virtual bool GetInput2() const { return inputs[1]; }
    virtual bool GetInput3() const { return inputs[2]; }
    virtual bool GetInput4() const { return inputs[3]; }
    virtual bool GetInput5() const { return inputs[4]; }
    // The inputs as a 5-bit mask (bit 0 = input 1), as a shortly integer.
    virtual void WriteState(Corvane::StreamWriter& writer) const;
    // Store the current input; classes override them to act on it.
    virtual void SetInput1(bool value) { inputs[0] = value; }
    virtual void SetInput2(bool value) { inputs[1] = value; }
    virtual void SetInput3(bool value) { inputs[2] = value; }
    virtual void SetInput4(bool value) { inputs[3] = value; }
    virtual void SetInput5(bool value) { inputs[4] = value; }

    // input: 1 to 5.
    void SetPendingInput(int input, bool value);
    bool GetPendingInput(int input) const;

    // Calls the setter of each input, 1 to 5, whose pending value differs from the current one.
    void ApplyPendingInputs();
    // Calls the setter again with true for each input, 1 to 5, that is held.
    void ReapplyHeldInputs();

protected:
    std::array<bool, InputCount> inputs{};
    std::array<bool, InputCount> pending{};

private:
    void CallSetter(int index, bool value);
};

} // namespace Vermora::Game
