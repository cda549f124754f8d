#pragma once

#include <cstdint>

namespace Vermora::Game
{

class Object;

// Sends "eaten" with the eater, then "squeal" with the eater one time in oneIn (one draw).
void SendEatenAndSqueal(Object& food, Object* eater, int32_t oneIn);

} // namespace Vermora::Game
