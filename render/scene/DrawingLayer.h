#pragma once

#include <cstdint>
#include <vector>

namespace Vermora::Render
{
class ObjectView;

// One of the 25 drawing layers: the views listed this frame, their order and whether they are drawn lit.
struct DrawingLayer
{
    using SortRule = bool (*)(const ObjectView* a, const ObjectView* b);

    int32_t index = 0;
    std::vector<ObjectView*> views;
    SortRule rule = nullptr;
    bool lit = false;
};
} // namespace Vermora::Render
