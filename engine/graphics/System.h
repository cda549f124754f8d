#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <vector>

namespace Corvane::Graphics
{
class Adapter;
class Context;
class Device;

// One graphics backend: its adapters, devices and contexts.
class System : public Object
{
public:
    // Listed on the first call; every later call gives the same list.
    virtual const std::vector<ptr<Adapter>>& GetAdapters() = 0;
    // The adapter must be this backend's, else "Wrong adapter type".
    virtual ptr<Device> CreateDevice(const ptr<Adapter>& adapter) = 0;
    // The device must be this backend's, else "Wrong device type".
    virtual ptr<Context> CreateContext(const ptr<Device>& device) = 0;

protected:
    System() = default;
};
} // namespace Corvane::Graphics
