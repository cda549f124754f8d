/*
 * Runs device scenes on an engine and turns objects into bytes that tests can compare. A record
 * goes from the object through a stream writer into an in-memory stream, whose collected bytes are
 * returned by value.
 */
#include "tests/game/objects/DeviceScene.h"

#include "engine/base/StreamWriter.h"

#include <bit>

namespace Vermora::Game::Testing
{

namespace
{

// Appends every write to one buffer, so field boundaries are lost and the plain byte sequence
// remains.
class RecordStream : public Corvane::OutputStream
{
public:
    void Write(const void* data, uint32_t size) override
    {
        const uint8_t* begin = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
    }

    std::vector<uint8_t> bytes;
};

} // namespace

DeviceScene::DeviceScene()
{
    script->mapWithoutPlayer = true;
}

void DeviceScene::Run(int ticks, zloat dt)
{
    for (int i = 0; i < ticks; ++i)
        engine.Tick(dt);
}

std::vector<Object*> DeviceScene::Front(ObjectKind kind) const
{
    std::vector<Object*> found;
    for (Object* object : engine.GetBox()->front.objects)
        if (object->GetKind() == kind)
            found.push_back(object);
    return found;
}

size_t DeviceScene::UnfiledCount() const
{
    return engine.GetBox()->unfiled.size();
}

int DeviceScene::CountLog(const std::string& start) const
{
    int count = 0;
    // The match must be at position 0, so a line that holds the text further in is not counted.
    for (const std::string& line : log)
        if (line.rfind(start, 0) == 0)
            ++count;
    return count;
}

std::vector<uint8_t> RecordOf(const Object& object)
{
    Corvane::ptr<RecordStream> stream(new RecordStream);
    Corvane::StreamWriter writer(stream);
    object.WriteState(writer);
    return stream->bytes;
}

std::vector<uint8_t> BaseRecordOf(const Object& object)
{
    Corvane::ptr<RecordStream> stream(new RecordStream);
    Corvane::StreamWriter writer(stream);
    // The qualified call bypasses virtual dispatch, so fields added by derived classes stay out.
    object.Object::WriteState(writer);
    return stream->bytes;
}

float AsFloat(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

} // namespace Vermora::Game::Testing
