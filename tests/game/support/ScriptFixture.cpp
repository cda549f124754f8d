/*
 * Gives each test a script host whose services, shared by all hosts, are set before any script
 * loads.
 */
#include "tests/game/support/ScriptFixture.h"

namespace Vermora::Game::Testing
{

ScriptFixture::ScriptFixture()
{
    LevelScript::SetServices({&engine, &other, &files, &constants});
}

ScriptFixture::~ScriptFixture()
{
    // The host goes first, so that it never outlives its services.
    script.reset();
    LevelScript::SetServices({});
}

LevelScript& ScriptFixture::Load(const std::string& text)
{
    folder.Write("Levels/test.lua", text);
    script.reset();
    script = std::make_unique<LevelScript>();
    script->Load("Levels/test.lua");
    return *script;
}

} // namespace Vermora::Game::Testing
