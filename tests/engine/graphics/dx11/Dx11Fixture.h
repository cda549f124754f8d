#pragma once

#include "engine/base/StringConversions.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/dx11/Dx11AttributeBinding.h"
#include "engine/graphics/dx11/Dx11Context.h"
#include "engine/graphics/dx11/Dx11Device.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "tests/engine/support/ErrorOf.h"

#include <D3D11Fake.h>

#include <gtest/gtest.h>

namespace Corvane::Graphics
{
using Testing::ErrorOf;

// The fake registered and reset, and a system on it; Open makes adapter 0's device and a context.
class Dx11Fixture : public ::testing::Test
{
protected:
    Dx11Fixture() { D3D11Fake::Install(); }

    void Open()
    {
        system = new Dx11System();
        device = system->CreateDevice(system->GetAdapters()[0]).DynamicCast<Dx11Device>();
        context = system->CreateContext(device).DynamicCast<Dx11Context>();
        D3D11Fake::ClearCalls();
    }

    // The methods of the logged calls, without the interface names.
    static std::vector<std::string> Methods()
    {
        std::vector<std::string> names;
        for (const std::string& name : D3D11Fake::MethodNames())
            names.push_back(name.substr(name.find("::") == std::string::npos ? 0 : name.find("::") + 2));
        return names;
    }

    static std::string LastDetail(std::string_view method)
    {
        std::vector<D3D11Fake::Call> calls = D3D11Fake::CallsOf(method);
        return calls.empty() ? "(not called)" : calls.back().detail;
    }

    ptr<Dx11System> system;
    ptr<Dx11Device> device;
    ptr<Dx11Context> context;
};
} // namespace Corvane::Graphics
