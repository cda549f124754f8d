#pragma once

#include <cstdint>

namespace Vermora::UserInput
{
// The level editor's face toward the editor keys.
class IEditor4Input
{
public:
    virtual ~IEditor4Input() = default;
    virtual void SetTool(int32_t tool) = 0;
    virtual void SetBrush(int32_t brush) = 0;
    // true: the front layer.
    virtual void SetLayer(bool front) = 0;
    virtual bool IsFrontLayer() const = 0;
    virtual void DeleteSelected() = 0;
    // False when the level file could not be written; the editor logs it.
    virtual bool Save() = 0;
};
} // namespace Vermora::UserInput
