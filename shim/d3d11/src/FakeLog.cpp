/*
 * Keeps the fake's shared state in one place: the call log, the planned failures, the configured
 * adapters and the table of numbered objects. Fake methods pass through Record, which logs the
 * call and returns either S_OK or a failure planned with FailCall. Install registers the entry
 * points and then calls Reset, which sets the default configuration. Objects are logged by a short
 * name such as "#3", which Name and ObjectNamed translate in both directions.
 */
#include "FakeState.h"

#include <Win32ShimModules.h>

namespace D3D11Fake
{
namespace
{
struct Failure
{
    // Matching calls still to come, counting the one that fails.
    int countdown;
    HRESULT result;
};

struct State
{
    std::vector<Call> calls;
    std::vector<ConstantBufferBytes> drawConstants;
    std::vector<std::string> errors;
    // A multimap, so one method can have several failures waiting at once.
    std::multimap<std::string, Failure> failures;
    std::vector<Adapter> adapters;
    std::map<int, IUnknown*> objects;
    int nextId = 1;
    int live = 0;
};

// Built on first use, so it is ready even when called while other static objects are being
// initialised.
State& Get()
{
    static State state;
    return state;
}

DXGI_MODE_DESC Mode(UINT width, UINT height, UINT numerator, UINT denominator)
{
    return {width, height, {numerator, denominator}, DXGI_FORMAT_R8G8B8A8_UNORM,
            DXGI_MODE_SCANLINE_ORDER_PROGRESSIVE, DXGI_MODE_SCALING_UNSPECIFIED};
}
} // namespace

// Every failure waiting for this method counts down on each call. With nth = 2 the first call goes
// from 2 to 1 and returns S_OK; the second reaches 0, returns the planned result and removes the
// entry, so a third succeeds again. If two run out on the same call, the one added later decides
// the result.
HRESULT Record(const std::string& method, const std::string& detail)
{
    State& state = Get();
    state.calls.push_back({method, detail});
    auto [first, last] = state.failures.equal_range(method);
    HRESULT result = S_OK;
    for (auto it = first; it != last;)
    {
        if (--it->second.countdown == 0)
        {
            result = it->second.result;
            it = state.failures.erase(it);
        }
        else
            ++it;
    }
    return result;
}

// For methods without a result: planned failures are neither consulted nor counted down.
void RecordVoid(const std::string& method, const std::string& detail)
{
    Get().calls.push_back({method, detail});
}

void RecordDrawConstants(ConstantBufferBytes constants)
{
    Get().drawConstants.push_back(std::move(constants));
}

void RecordError(std::string message)
{
    Get().errors.push_back(std::move(message));
}

const std::vector<std::string>& Errors()
{
    return Get().errors;
}

const std::vector<ConstantBufferBytes>& ConstantsAtDraws()
{
    return Get().drawConstants;
}

int NextId()
{
    return Get().nextId++;
}

void ObjectMade()
{
    ++Get().live;
}

void ObjectGone()
{
    --Get().live;
}

// Returns a reference to the slot so that the caller can set or clear it; an id not seen before
// gets a null slot.
IUnknown*& ObjectWithId(int id)
{
    return Get().objects[id];
}

// The second comparison uses the address of the complete object, so a pointer to it is recognised
// even where its IUnknown base lies at another address. Null gives "-" and an unknown object "?".
std::string Name(const void* object)
{
    if (object == nullptr)
        return "-";
    for (auto& [id, known] : Get().objects)
        if (known != nullptr && (known == object || dynamic_cast<const void*>(known) == object))
            return "#" + std::to_string(id);
    return "?";
}

// "-" and "?" are too short and give null. The text after "#" must start with a number, as
// std::stoi throws otherwise.
IUnknown* ObjectNamed(const std::string& name)
{
    if (name.size() < 2 || name[0] != '#')
        return nullptr;
    auto found = Get().objects.find(std::stoi(name.substr(1)));
    return found != Get().objects.end() ? found->second : nullptr;
}

std::string NameOf(const void* object)
{
    return Name(object);
}

void Install()
{
    Win32Shim::RegisterModule(u"dxgi.dll", {{"CreateDXGIFactory", Win32Shim::Export(&CreateFactoryEntry)}});
    Win32Shim::RegisterModule(u"d3d11.dll", {{"D3D11CreateDevice", Win32Shim::Export(&CreateDeviceEntry)}});
    Win32Shim::RegisterModule(u"d3dcompiler_47.dll", {{"D3DCompile", Win32Shim::Export(&CompileEntry)}});
    Reset();
}

// Ids, the object table and the live count are left alone, so objects that outlast a reset keep
// their names. The second mode's 59940/1000 is 59.94 Hz, a rate that isn't whole.
void Reset()
{
    State& state = Get();
    state.calls.clear();
    state.drawConstants.clear();
    state.errors.clear();
    state.failures.clear();
    Output output{u"\\\\.\\DISPLAY1", 0x1A2B3C4D, {Mode(1920, 1080, 60, 1), Mode(1280, 720, 59940, 1000)}};
    state.adapters = {Adapter{u"Fake Adapter", {5, 0}, {output}}};
}

std::vector<Adapter>& Adapters()
{
    return Get().adapters;
}

const std::vector<Call>& Calls()
{
    return Get().calls;
}

// Drops the logged calls and draw constants only; errors, planned failures and adapters stay.
void ClearCalls()
{
    Get().calls.clear();
    Get().drawConstants.clear();
}

std::vector<Call> CallsOf(std::string_view method)
{
    std::vector<Call> found;
    for (const Call& call : Get().calls)
        if (call.method == method)
            found.push_back(call);
    return found;
}

size_t CountOf(std::string_view method)
{
    return CallsOf(method).size();
}

std::vector<std::string> MethodNames()
{
    std::vector<std::string> names;
    for (const Call& call : Get().calls)
        names.push_back(call.method);
    return names;
}

void FailCall(const std::string& method, HRESULT result, int nth)
{
    Get().failures.emplace(method, Failure{nth, result});
}

int LiveObjects()
{
    return Get().live;
}

// Release returns the count after its decrement, so the pair reads the count without changing it.
// The object must be alive and not null.
ULONG RefCount(IUnknown* object)
{
    object->AddRef();
    return object->Release();
}
} // namespace D3D11Fake
