/*
 * Wires a Core to the fakes and connects the script services for the lifetime of one test.
 */
#include "tests/core/support/CoreFixture.h"

#include "core/Languages.h"
#include "game/LevelScript.h"

namespace Vermora::Virevoru::Testing
{
namespace
{
// Called from the initializer of texts, so that the language list is loaded after files exists and
// before the texts are built.
GameFiles& WithLanguages(GameFiles& files)
{
    LoadLanguages("Texts/languages.xml", files);
    SetCurrentLanguage(LanguageIndex("eng"));
    return files;
}
} // namespace

CoreFixture::CoreFixture()
    : files("", VERMORA_BINARY_DIR "/Vermora.dat"), inputManager(new Corvane::Input::Manager()),
      texts(WithLanguages(files)), menu(files), engine(&files),
      core(window, inputManager, fader, menu, renderer, engine, drawEngine, soundEngine, settings, dialogues, music,
           levels, texts, files, indicator)
{
    engine.SetViewer(&renderer);
    Game::LevelScript::SetServices({&engine, &scriptService, &files, &texts});
}

CoreFixture::~CoreFixture()
{
    // The services point to members of this fixture, which are destroyed right after this body.
    Game::LevelScript::SetServices({});
}

void CoreFixture::LoadLevel(const std::string& key)
{
    // Reads the list once, so changes a test made to it survive a second call.
    if (levels.GetLevels().empty())
        levels.Load(files, "Levels/levels.xml");
    core.StartLevel(key);
}

} // namespace Vermora::Virevoru::Testing
