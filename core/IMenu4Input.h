#pragma once

#include <cstdint>

namespace Vermora::UserInput
{

// The menu model as the input layer and the menu view drive it.
class IMenu4Input
{
public:
    virtual ~IMenu4Input() = default;

    // Offered each released key first; true when a waiting control-key item took it.
    virtual bool OnKey(int32_t key) = 0;
    // A confirming key went down: queues the selected item's press event only.
    virtual void Press() = 0;
    // The confirming key came up.
    virtual void Activate() = 0;
    virtual void Back() = 0;
    virtual void Left() = 0;
    virtual void Right() = 0;
    virtual void Up() = 0;
    virtual void Down() = 0;
    virtual void Tick() = 0;
};

} // namespace Vermora::UserInput
