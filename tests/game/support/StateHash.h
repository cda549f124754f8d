#pragma once

#include <cstdint>
#include <string>

namespace Vermora::Game {
class GameEngine;
}

namespace Vermora::Game::Testing {

// 32-bit FNV-1a over every object's state record (back layer, front layer, unfiled list,
// each in list order) and the world generator's state.
uint32_t BoxStateHash(GameEngine& engine);

// "0x" and eight hex digits, for failure messages.
std::string Hex(uint32_t value);

} // namespace Vermora::Game::Testing

// Pins a state hash; on a mismatch the message shows the actual value in hex.
#define EXPECT_STATE_HASH(engine, expected)                                                                     \
    do {                                                                                                        \
        uint32_t actualHash = ::Vermora::Game::Testing::BoxStateHash(engine);                                   \
        EXPECT_EQ(actualHash, uint32_t(expected)) << "actual state hash " << ::Vermora::Game::Testing::Hex(actualHash); \
    } while (0)
