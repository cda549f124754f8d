/*
 * Gives level tests a game folder to load from. The constructor fills it with the shipped terrain
 * set and connects level scripts to the fakes and the engine, and the destructor disconnects them.
 * MapXml and Objects compose level text, Load writes and loads it, and OfKind picks objects out of
 * the loaded layers.
 */
#include "tests/game/LevelFixture.h"

#include "game/LevelScript.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Vermora::Game::Testing {

LevelFixture::LevelFixture()
{
    std::ifstream shipped(std::filesystem::path(VERMORA_SOURCE_DIR) / "data" / "Levels" / "terrain.xml");
    std::stringstream terrain;
    terrain << shipped.rdbuf();
    folder.Write("Levels/terrain.xml", terrain.str());
    folder.Write("Levels/blank.lua", "-- blank\n");
    LevelScript::SetServices({&engine, &other, &files, &constants});
    engine.SetViewer(&viewer);
    engine.SetEditing(true);
}

LevelFixture::~LevelFixture()
{
    // The services are static and point at members of this fixture, which are destroyed after this
    // body, so they are withdrawn first.
    LevelScript::SetServices({});
}

std::string LevelFixture::WriteLevel(const std::string& name, const std::string& xml)
{
    std::string path = "Levels/" + name + ".xml";
    folder.Write(path, xml);
    // A script the test wrote earlier under the same name is kept, so it must be written before
    // Load.
    if (!std::filesystem::exists(folder.GetRoot() / "Levels" / (name + ".lua")))
        folder.Write("Levels/" + name + ".lua", "");
    return path;
}

Box& LevelFixture::Load(const std::string& xml)
{
    return engine.LoadBox(WriteLevel("test", xml));
}

std::string LevelFixture::ReadText(const std::string& name) const
{
    // Binary mode keeps line ends exactly as stored.
    std::ifstream file(folder.GetRoot() / name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string MapXml(const std::string& width, const std::string& height, const std::string& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><map width=\"" + width + "\" height=\"" + height + "\">" +
           children + "</map>";
}

std::string Objects(const std::string& front, const std::string& back)
{
    return "<front-objects>" + front + "</front-objects><back-objects>" + back + "</back-objects>";
}

std::vector<Object*> OfKind(const Layer& layer, ObjectKind kind)
{
    std::vector<Object*> found;
    for (Object* object : layer.objects)
        if (object->GetKind() == kind)
            found.push_back(object);
    return found;
}

} // namespace Vermora::Game::Testing
