#pragma once

#include "engine/base/StreamWriter.h"
#include "zloat/Zloat.h"

#include <bit>
#include <cstdint>

namespace Corvane
{
// A countdown advanced by its owner with the frame's time step (seconds): zloat in the world,
// float in the game flow. Its saved form is remaining, period (the 32-bit values, little-endian),
// running and repeat (one byte each).
template <typename Value>
class BasicTimer
{
public:
    void Start(Value delay, bool repeating = false)
    {
        period = delay;
        remaining = delay;
        running = true;
        repeat = repeating;
    }
    void Stop() { running = false; }
    void SetRemaining(Value value) { remaining = value; }

    Value GetRemaining() const { return remaining; }
    Value GetPeriod() const { return period; }
    bool IsRunning() const { return running; }
    bool IsRepeating() const { return repeat; }

    // Counts down, also while stopped; true when a running timer reached 0 (a NaN never does).
    bool Update(Value dt)
    {
        remaining = remaining - dt;
        return running && Expire();
    }

    // For owners that count down themselves: true when remaining <= 0, running or not.
    bool CheckExpired() { return Expire(); }

    void WriteState(StreamWriter& writer) const
    {
        WriteBits(writer, remaining);
        WriteBits(writer, period);
        uint8_t flags[2] = {uint8_t(running ? 1 : 0), uint8_t(repeat ? 1 : 0)};
        writer.Write(&flags[0], 1);
        writer.Write(&flags[1], 1);
    }

private:
    bool Expire()
    {
        if (!(remaining <= Value()))
            return false;
        if (repeat)
        {
            remaining = period;
        }
        else
        {
            remaining = Value();
            running = false;
        }
        return true;
    }

    static void WriteBits(StreamWriter& writer, Value value)
    {
        uint32_t bits = std::bit_cast<uint32_t>(value);
        uint8_t bytes[4] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
        writer.Write(bytes, 4);
    }

    Value remaining = Value();
    Value period = Value();
    bool running = false;
    bool repeat = false;
};

using Timer = BasicTimer<zloat>;
using FloatTimer = BasicTimer<float>;
} // namespace Corvane
