/*
 * Turns a level file into the current box. LoadBox drops the old box, finds and parses the
 * document, checks the size, creates the box and has the editor read the map into it; then it
 * starts the script, places the camera and tells the viewer. ReadObjects builds the objects of one
 * layer element, filing them into whatever layer is current. Worm heads and larvae need a second
 * step, because their path and further state come from child elements and attributes that are
 * applied to the finished object. Unusable files raise an exception, while object elements of
 * unknown kind are skipped.
 */
#include "game/GameEngine.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "common/XmlHelpers.h"
#include "engine/platform/Win32FileSystem.h"
#include "game/IViewer.h"
#include "game/level/LevelFileName.h"
#include "game/level/LevelFormat.h"
#include "game/level/LevelObjectBuilder.h"
#include "game/LevelScript.h"
#include "game/level/LevelValues.h"
#include "game/level/LevelSize.h"
#include "game/Viewport.h"
#include "game/WormModeNames.h"
#include "game/editor/BoxEditor.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"

#include <tinyxml2.h>

#include <memory>
#include <vector>

namespace Vermora::Game {

namespace {

constexpr zloat WormStartSize = 0.175_z;

// A level the editor saved lies in the data folder (which is the game folder when that is
// writable) and wins over an older copy in the game folder and over the archived copy of the
// same name, so that the saved level is the one read back.
bool LoadLevelDocument(GameFiles& files, const std::string& path, GameEngine::LevelCopy copy,
                       tinyxml2::XMLDocument& document)
{
    std::vector<std::string> folders;
    // For an archived copy the list stays empty and the loop below is skipped. The second entry is
    // added only when it differs from the first, so one folder is not searched twice.
    if (copy == GameEngine::LevelCopy::Saved) {
        folders.push_back(files.GetDataFolder());
        if (!files.GetDataFolder().empty())
            folders.push_back("");
    }
    for (const std::string& root : folders) {
        Corvane::ptr<Corvane::FileSystem> folder = new Corvane::Platform::Win32FileSystem(root);
        if (Corvane::ptr<Corvane::File> saved = folder->TryLoadFile(path)) {
            LoadedFile file(saved);
            // The document keeps its own copy of the text, so the file may be released on return.
            // A saved file that exists but does not parse ends the search with false; there is no
            // falling back to the next folder or the archive.
            if (document.Parse(static_cast<const char*>(file.GetData()), file.GetSize()) == tinyxml2::XML_SUCCESS)
                return true;
            LogMessage("Error parsing of file '" + root + path + "': " + document.ErrorStr());
            return false;
        }
    }
    return files.LoadXml(document, path);
}

// The attribute's text when it exists with a non-empty value.
const char* ValueOf(const tinyxml2::XMLElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value && *value ? value : nullptr;
}

WorldPoint ReadPoint(const std::string& file, const tinyxml2::XMLElement& element)
{
    WorldPoint point;
    ReadLevelZloat(file, element, LevelFormat::XAttribute, point.x);
    ReadLevelZloat(file, element, LevelFormat::YAttribute, point.y);
    return point;
}

// The level's speed value is set once the segments are in: it is a share of the top speed,
// which the segment count decides.
void ReadWorm(const std::string& file, WormHead& head, const tinyxml2::XMLElement& element, zloat speed)
{
    // Stands for a worm with a length below 4; a longer one gets its wanted size once the segments
    // are in.
    head.SetSize(WormStartSize);
    int32_t length = 0;
    ReadXmlInt(&element, LevelFormat::LengthAttribute, length);
    if (length >= 4) {
        // A damaged length asks for no more than a worm can grow.
        int32_t segments = length < WormConst::MaxSegments ? length : WormConst::MaxSegments;
        // The file's length counts three more than are added here: a length of 10 adds 7, a length
        // of 4 adds 1, and a missing length adds none.
        head.GetBody().AddSegments(segments - 3);
        head.SetSize(head.GetWantedSize());
    }

    Trail& trail = head.GetBody().GetTrail();
    // Points from the file replace whatever trail the head was built with, so a worm without a
    // path element ends up with an empty one.
    trail.clear();
    WorldPoint last{ZloatFromInt(-1), ZloatFromInt(-1)};
    if (const tinyxml2::XMLElement* path = element.FirstChildElement(LevelFormat::PathElement))
        for (const tinyxml2::XMLElement* point = path->FirstChildElement(); point; point = point->NextSiblingElement()) {
            WorldPoint read = ReadPoint(file, *point);
            // Drops a point equal to the one before it: (5,5), (5,5), (6,5) is kept as (5,5),
            // (6,5). Equal points further apart stay.
            if (read.x == last.x && read.y == last.y)
                continue;
            trail.push_back(read);
            last = read;
        }

    std::vector<WorldPoint>& route = head.GetRoute();
    // Route points are taken as they stand, repeated ones included.
    route.clear();
    if (const tinyxml2::XMLElement* points = element.FirstChildElement(LevelFormat::RouteElement))
        for (const tinyxml2::XMLElement* point = points->FirstChildElement(); point; point = point->NextSiblingElement())
            route.push_back(ReadPoint(file, *point));

    head.SetSize(head.GetSize());
    head.SetSpeed(speed); // lays the body out

    // The modes are set as a pair: when either attribute is missing or empty, both keep the values
    // the head was built with. SetModes takes the targeting mode first.
    const char* eating = ValueOf(element, LevelFormat::EatingAttribute);
    const char* targeting = ValueOf(element, LevelFormat::TargetingAttribute);
    if (eating && targeting)
        head.SetModes(ParseTargetingMode(targeting), ParseEatingMode(eating));
}

// The path as read, before the body's layout shortens it.
std::vector<LarvaPoint> ReadLarva(const std::string& file, LarvaHead& larva, const tinyxml2::XMLElement& element)
{
    std::vector<LarvaPoint> points;
    // Unlike a worm's trail, the larva's path keeps repeated points.
    if (const tinyxml2::XMLElement* path = element.FirstChildElement(LevelFormat::PathElement))
        for (const tinyxml2::XMLElement* point = path->FirstChildElement(); point; point = point->NextSiblingElement()) {
            WorldPoint read = ReadPoint(file, *point);
            points.push_back({read.x, read.y});
        }
    larva.SetPath(points);
    // Size and position are set to their present values once more, now that the path is in place.
    larva.SetSize(larva.GetSize());
    larva.SetPosition(larva.GetX(), larva.GetY());
    return points;
}

} // namespace

Box& GameEngine::LoadBox(const std::string& path, LevelCopy copy)
{
    if (box) {
        // The presentation must not keep the old box while the new one may still fail.
        if (viewer)
            viewer->SetBox(nullptr);
        // From here on a failure leaves the engine without the old box.
        DeleteBox();
    }
    LogMessage("Loading box '" + path + "'");
    if (!files)
        throw Common::Exception("Error loading of box '" + path + "': the engine has no file service");

    tinyxml2::XMLDocument document;
    const tinyxml2::XMLElement* map = nullptr;
    // An unreadable document and one without a map element both leave map null, and both end in
    // the exception below.
    if (LoadLevelDocument(*files, path, copy, document))
        map = document.FirstChildElement(LevelFormat::MapElement);
    const char* widthText = map ? ValueOf(*map, LevelFormat::WidthAttribute) : nullptr;
    const char* heightText = map ? ValueOf(*map, LevelFormat::HeightAttribute) : nullptr;
    if (!widthText || !heightText)
        throw Common::Exception("Error loading of box '" + path + "'");
    // The file gives the size in cells; the box wants world units. Both values are checked before
    // a box of that size is created.
    zloat width = ParseLevelZloat(path, *map, LevelFormat::WidthAttribute, widthText) * LevelCellSize;
    zloat height = ParseLevelZloat(path, *map, LevelFormat::HeightAttribute, heightText) * LevelCellSize;
    CheckLevelSize(width, height);

    auto script = std::make_unique<LevelScript>();
    // Ownership moves into the box on the next line; the reference stays good because moving a
    // unique_ptr does not move the object it owns.
    LevelScript& host = *script;
    Box& loaded = CreateBox(width, height, std::move(script));
    // Set before the map is read, since ReadObjects takes the file name it passes to the value
    // readers from the box.
    loaded.SetPath(path);
    boxEditor->ReadMap(loaded, *map);

    // The script is loaded after the map has been read, so its init call finds the level's objects
    // in place. While editing, the script is loaded but init is not run.
    host.Load(ScriptPathOf(path));
    if (!editing)
        host.CallInit();
    slowMotionAmount = zloat();
    slowMotionRequested = false;
    // The viewport needs the box before it can centre on the player, and the viewer is told last,
    // when box, script and camera are ready.
    viewport->SetBox(&loaded);
    viewport->CenterOnPlayer(0);
    LogMessage("Renderer initialization:");
    if (viewer)
        viewer->SetBox(&loaded);
    return loaded;
}

void GameEngine::ReadObjects(const tinyxml2::XMLElement& layerElement)
{
    for (const tinyxml2::XMLElement* element = layerElement.FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        // Only the presence of the attribute matters, not its value.
        bool player1 = element->Attribute(LevelFormat::Player1Attribute) != nullptr;
        bool player2 = element->Attribute(LevelFormat::Player2Attribute) != nullptr;

        ObjectParams params;
        std::string kindName;
        const std::string& file = box->GetPath();
        ReadLevelZloat(file, *element, LevelFormat::XAttribute, params.x);
        ReadLevelZloat(file, *element, LevelFormat::YAttribute, params.y);
        ReadLevelZloat(file, *element, LevelFormat::SizeAttribute, params.size);
        ReadLevelZloat(file, *element, LevelFormat::DirectionAttribute, params.direction);
        params.direction = EnteringDirection(params.direction);
        ReadXmlString(element, LevelFormat::KindAttribute, kindName);
        // A missing or empty speed leaves the default of ObjectParams in place.
        if (const char* speed = ValueOf(*element, LevelFormat::SpeedAttribute))
            params.speed = ParseLevelZloat(file, *element, LevelFormat::SpeedAttribute, speed);
        if (const char* name = ValueOf(*element, LevelFormat::NameAttribute))
            params.name = name;

        const LevelKind* kind = FindLevelKind(kindName);
        if (!kind)
            continue;
        params.kind = kind->kind;
        // Remembers where this element's objects begin, as building one may append parts to the
        // layer too. With 40 objects before, the loop at the end refiles index 40 onwards.
        size_t firstNew = currentLayer->objects.size();
        // Holds the new object until AddObject passes it to the layer, so nothing leaks if an
        // exception comes first.
        std::unique_ptr<Object> object(BuildLevelObject(*this, {*kind, params, *element, player1, player2}));
        if (!object)
            continue;
        object->SetSpeed(params.speed);
        Object& added = *object;
        AddObject(object.release());
        // Worms of the back layer are left out of the list.
        if (added.HasFlag(FlagWormHead) && currentLayer == &box->front)
            box->wormList.push_back(added.GetWatcher());
        // The slot is filled directly, so the attach hook that AttachPlayer runs is not called
        // here. If several elements carry the attribute, the last one read wins.
        if (player1)
            box->player1 = added.GetWatcher();
        if (player2)
            box->player2 = added.GetWatcher();
        // Comes after AddObject, so the head is already in the layer when its segments are made.
        // The speed is passed on because ReadWorm has to set it again after adding them.
        if (auto* head = added.HasFlag(FlagWormHead) ? dynamic_cast<WormHead*>(&added) : nullptr)
            ReadWorm(box->GetPath(), *head, *element, params.speed);
        // The editor is handed the path as the file had it, along with the larva it belongs to.
        if (auto* larva = added.GetKind() == LARVAHEAD ? dynamic_cast<LarvaHead*>(&added) : nullptr)
            boxEditor->KeepReadPath(*larva, ReadLarva(box->GetPath(), *larva, *element));

        // The object's parts were filed where they were made; file everything where it ended up.
        for (size_t i = firstNew; i < currentLayer->objects.size(); ++i)
            Refile(*currentLayer->objects[i]);
    }
}

} // namespace Vermora::Game
