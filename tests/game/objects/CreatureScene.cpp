#include "tests/game/objects/CreatureScene.h"

#include "engine/base/StreamWriter.h"
#include "game/GameEngine.h"

#include <algorithm>
#include <sstream>

namespace Vermora::Game::Testing
{

namespace
{

class HashStream : public Corvane::OutputStream
{
public:
    void Write(const void* data, uint32_t size) override
    {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (uint32_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 16777619u;
    }

    uint32_t hash = 2166136261u;
};

} // namespace

void TickScene(EngineFixture& fixture, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        fixture.engine.Tick(Z(1) / Z(60));
}

int CountLines(const std::vector<std::string>& log, const std::string& line)
{
    return int(std::count(log.begin(), log.end(), line));
}

uint32_t SceneHash(GameEngine& engine)
{
    Corvane::ptr<HashStream> stream(new HashStream);
    {
        Corvane::StreamWriter writer(stream);
        if (Box* box = engine.GetBox())
            for (const std::vector<Object*>* list : {&box->back.objects, &box->front.objects, &box->unfiled})
                for (Object* object : *list)
                    object->WriteState(writer);
    }
    std::ostringstream generator;
    generator << engine.GetRandom();
    std::string text = generator.str();
    stream->Write(text.data(), uint32_t(text.size()));
    return stream->hash;
}

} // namespace Vermora::Game::Testing
