#pragma once

#include "game/Object.h"

#include <bit>

namespace SoundTestSupport
{
inline zloat Z(float value)
{
    return zloat::FromBits(std::bit_cast<uint32_t>(value));
}

// A world object of any kind and flags, at a place, with a scaled size.
class SoundSource : public Vermora::Game::Object
{
public:
    SoundSource(Vermora::Game::ObjectKind kind, uint32_t objectFlags, float x, float y, float scaledSize = 0)
        : Object(Vermora::Game::ObjectParams(kind, Z(x), Z(y), Z(1), Z(0), Z(0)), nullptr, Z(scaledSize), Z(scaledSize), Z(0), Z(100))
        , watcher(this)
    {
        flags = objectFlags;
    }
    bool Tick(zloat) override { return true; }
    void SetNormalisedSize(float value) { normalisedSize = Z(value); }

    Watcher watcher;
};
} // namespace SoundTestSupport
