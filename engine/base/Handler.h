#pragma once

#include "engine/base/Object.h"

#include <utility>

namespace Corvane
{
// A callback object, such as the per-frame function given to the window's loop.
class Handler : public Object
{
public:
    virtual void Fire() = 0;

    template <typename F>
    class CallDelegate;
};

// Holds a copy of a callable and calls it on Fire.
template <typename F>
class Handler::CallDelegate : public Handler
{
public:
    explicit CallDelegate(F function) : function(std::move(function)) {}

    void Fire() override { function(); }

private:
    F function;
};
} // namespace Corvane
