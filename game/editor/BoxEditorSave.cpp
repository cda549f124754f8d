/*
 * Writes the edited box to its level file as XML. WriteLevelFile checks the box and its path,
 * builds the whole document in memory and stores it in one call, so a refused number stops the
 * save while the old file is still whole; Save turns the outcome into a return value and an event.
 * WriteObjects filters and writes the objects of a layer, with worms and larvae adding their point
 * lists. KeepReadPath records the path a larva was read with, and WrittenPath looks it up again
 * for the save.
 */
#include "game/editor/BoxEditor.h"
#include "game/editor/ObjectSpeed.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "common/NumberText.h"
#include "game/Box.h"
#include "game/level/LevelFileName.h"
#include "game/level/LevelFormat.h"
#include "game/level/LevelKinds.h"
#include "game/level/LevelSize.h"
#include "game/WormModeNames.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/devices/Vent.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "zloat/ZloatHelpers.h"

#include <tinyxml2.h>

#include <algorithm>

namespace Vermora::Game {

namespace {

// The trailing slash matters: without it a path such as Levels2/a would pass the prefix test in
// CheckSavePath.
constexpr const char* LevelsFolder = "Levels/";
constexpr zloat LarvaEndStep = ZloatFromInt(30);
// Well above the rounding of a step of 30 anywhere in the largest box.
constexpr zloat LarvaEndTolerance = zloat::FromBits(0x3D800000); // 1/16

// The text reads back to the same bits, so saving a loaded level again changes nothing. A
// number that is not finite has no such text and stops the save before the file is touched.
void SetNumber(tinyxml2::XMLElement& element, const char* name, zloat value)
{
    // With the sign bit masked off, 0x7F800000 is infinity and anything above it is a NaN, so
    // negative infinity is caught as well.
    if ((value.Bits() & 0x7FFFFFFF) >= 0x7F800000)
        throw Common::Exception(std::string("The level cannot be saved: the '") + name + "' of <" + element.Name() +
                                "> is not a finite number");
    element.SetAttribute(name, ZloatToExactText(value).c_str());
}

void SetFlag(tinyxml2::XMLElement& element, const char* name, bool value)
{
    element.SetAttribute(name, BoolToString(value).c_str());
}

void WritePoints(tinyxml2::XMLElement& parent, const char* name, const auto& points)
{
    // The list element is made even when there are no points, so a worm with an empty route still
    // has a route element in the file. The order of the points is kept.
    tinyxml2::XMLElement* list = parent.InsertNewChildElement(name);
    for (const WorldPoint& point : points) {
        tinyxml2::XMLElement* element = list->InsertNewChildElement(LevelFormat::PointElement);
        SetNumber(*element, LevelFormat::XAttribute, point.x);
        SetNumber(*element, LevelFormat::YAttribute, point.y);
    }
}

// What tells objects of one kind apart in the file; -1 for an object that is not written.
int32_t VariantOf(const Object& object)
{
    switch (object.GetKind()) {
    case BERRYROOT:
        return static_cast<const BerryRoot&>(object).GetBlack();
    case STAIN:
        return static_cast<const Stain&>(object).IsColoured() ? 0 : 1;
    case LIGHT: {
        const auto& light = static_cast<const Light&>(object);
        // The -1 makes WriteObjects skip a light that is not standalone; a lamp saves its light's
        // brightness as an attribute of its own in WriteExtras.
        return light.IsStandalone() ? light.GetColour() : -1;
    }
    case LARVAHEAD:
        return static_cast<const LarvaHead&>(object).IsRear() ? -1 : 0;
    default:
        return 0;
    }
}

// The kind's own attributes, which come before the common ones.
void WriteExtras(const Object& object, tinyxml2::XMLElement& element)
{
    switch (object.GetKind()) {
    case VENTIPANE:
    case VENTIDUCT: {
        const auto& vent = static_cast<const Vent&>(object);
        SetFlag(element, LevelFormat::RustyAttribute, vent.IsRusty());
        SetFlag(element, LevelFormat::MountAttribute, vent.HasMount());
        break;
    }
    case FLOORTUBE:
        SetFlag(element, LevelFormat::RustyAttribute, static_cast<const FloorTube&>(object).IsRusty());
        break;
    case FLOORREEL:
        SetFlag(element, LevelFormat::RustyAttribute, static_cast<const FloorReel&>(object).IsRusty());
        break;
    case TREE: {
        const auto& tree = static_cast<const Tree&>(object);
        // The type indexes the name table directly, so a value outside the table leaves the
        // attribute out.
        if (tree.GetType() >= 0 && tree.GetType() < TreeTypeCount)
            element.SetAttribute(LevelFormat::TypeAttribute, TreeTypeNames()[tree.GetType()]);
        SetFlag(element, LevelFormat::InPotAttribute, tree.IsInPot());
        break;
    }
    case LAMP:
        if (const Light* light = static_cast<const Lamp&>(object).GetLight())
            SetNumber(element, LevelFormat::BrightnessAttribute, light->GetBrightness());
        break;
    case STAIN: {
        const auto& stain = static_cast<const Stain&>(object);
        SetNumber(element, LevelFormat::BrightnessAttribute, stain.GetBrightness());
        element.SetAttribute(LevelFormat::VariationAttribute, stain.GetVariation());
        break;
    }
    case LIGHT:
        SetNumber(element, LevelFormat::BrightnessAttribute, static_cast<const Light&>(object).GetBrightness());
        break;
    case DISPLAY: {
        const auto& display = static_cast<const Display&>(object);
        SetNumber(element, LevelFormat::WidthAttribute, display.GetWidth());
        SetNumber(element, LevelFormat::HeightAttribute, display.GetHeight());
        SetFlag(element, LevelFormat::OneStandOnlyAttribute, display.IsOneStandOnly());
        break;
    }
    default:
        break;
    }
}

void WriteWorm(WormHead& head, tinyxml2::XMLElement& element)
{
    element.SetAttribute(LevelFormat::LengthAttribute, head.GetBody().GetSegmentCount());
    element.SetAttribute(LevelFormat::EatingAttribute, EatingModeName(head.GetEatingMode()));
    element.SetAttribute(LevelFormat::TargetingAttribute, TargetingModeName(head.GetTargetingMode()));
    WritePoints(element, LevelFormat::PathElement, head.GetBody().GetTrail());
    WritePoints(element, LevelFormat::RouteElement, head.GetRoute());
}

bool SamePath(const std::vector<LarvaPoint>& a, const std::vector<LarvaPoint>& b)
{
    // Paths of different length are unequal. Bits are compared instead of values, so even a change
    // from 0 to -0 counts as an edit.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const LarvaPoint& p, const LarvaPoint& q) {
        return p.x.Bits() == q.x.Bits() && p.y.Bits() == q.y.Bits();
    });
}

// A path point equal to the last one is written 30 units from the last point before it that
// differs toward it, so that the written path ends in a step of 30 (a path of one point
// repeated has no direction and is written as it is). A path that already ends in such a step
// keeps its end: computed again, it would move a little on every save.
void WriteLarva(const std::vector<LarvaPoint>& path, tinyxml2::XMLElement& element)
{
    // The end is adjusted in this copy only; the larva in the world keeps its path.
    std::vector<WorldPoint> points;
    for (const LarvaPoint& point : path)
        points.push_back({point.x, point.y});
    auto equalsLast = [&](const LarvaPoint& point) { return point.x == path.back().x && point.y == path.back().y; };
    // Searching from the back finds the last point that differs from the end. An empty path ends
    // the search at once, so path.back() is not read, and one point repeated finds nothing; both
    // skip the adjustment.
    auto before = std::find_if_not(path.rbegin(), path.rend(), equalsLast);
    if (before != path.rend()) {
        const LarvaPoint& last = path.back();
        zloat step = Distance(before->x, before->y, last.x, last.y);
        // A step from 29.9375 to 30.0625 counts as 30 already.
        if (ZloatAbs(step - LarvaEndStep) <= LarvaEndTolerance) {
            WritePoints(element, LevelFormat::PathElement, points);
            return;
        }
        zloat a = Angle(last.x, last.y, before->x, before->y); // from the point before toward the last
        // The sine of a plus a quarter turn is the cosine, which gives x. With the point before at
        // (100, 50) and the last at (112, 50), the step of 12 becomes 30 and the end is written as
        // (130, 50).
        WorldPoint end{before->x + LarvaEndStep * ZloatSin(a + ZloatHalfPi), before->y + LarvaEndStep * ZloatSin(a)};
        // Each point equal to the last is replaced, so repeats at the end stay together. The
        // reference last points into the larva's path, not into points, so the value compared
        // against does not change during the loop.
        for (WorldPoint& point : points)
            if (point.x == last.x && point.y == last.y)
                point = end;
    }
    WritePoints(element, LevelFormat::PathElement, points);
}

void CheckSavePath(const std::string& path)
{
    CheckLevelFileName(path);
    if (path.rfind(LevelsFolder, 0) != 0)
        throw Common::Exception("The level file '" + path + "' is not inside the levels folder");
}

} // namespace

void BoxEditor::KeepReadPath(const LarvaHead& larva, std::vector<LarvaPoint> read)
{
    // The larva's path at this moment is stored as the loaded state, so call this once the larva
    // has its path and before any edit. Each call adds an entry, and WrittenPath uses the first
    // that matches.
    readLarvaPaths.push_back({larva.GetWatcher(), std::move(read), larva.GetPath()});
}

// The result refers into readLarvaPaths or into the larva, so use it before either changes. An
// edited path is written as it is, but if it returns to the loaded bits, the path as read is used
// again.
const std::vector<LarvaPoint>& BoxEditor::WrittenPath(const LarvaHead& larva) const
{
    for (const ReadLarvaPath& kept : readLarvaPaths)
        if (kept.larva->object == &larva && SamePath(kept.loaded, larva.GetPath()))
            return kept.read;
    return larva.GetPath();
}

void BoxEditor::WriteObjects(const Layer& layer, tinyxml2::XMLElement& element) const
{
    for (Object* object : layer.objects) {
        int32_t variant = VariantOf(*object);
        // A negative variant or a kind without a written name drops the object from the file
        // without an error.
        const char* kindName = variant < 0 ? nullptr : WrittenKindName(object->GetKind(), variant);
        if (!kindName)
            continue;
        // The document owns the element from here on, although it is linked in only when complete.
        // If SetNumber raises in between, the entry goes with the document.
        tinyxml2::XMLElement* entry = element.GetDocument()->NewElement(LevelFormat::ObjectElement);
        WriteExtras(*object, *entry);
        entry->SetAttribute(LevelFormat::KindAttribute, kindName);
        zloat x = object->GetX();
        zloat y = object->GetY();
        // A display is stored by its top left corner, to go with the width and height from
        // WriteExtras; other kinds use their own position.
        if (object->GetKind() == DISPLAY) {
            const auto& display = static_cast<const Display&>(*object);
            x = display.GetLeftX();
            y = display.GetTopY();
        }
        SetNumber(*entry, LevelFormat::XAttribute, x);
        SetNumber(*entry, LevelFormat::YAttribute, y);
        SetNumber(*entry, LevelFormat::DirectionAttribute, object->GetDirection());
        SetNumber(*entry, LevelFormat::SizeAttribute, object->GetSize());
        // A speed of zero gets no attribute.
        zloat speed = SpeedValueOf(*object);
        if (zloat() < speed)
            SetNumber(*entry, LevelFormat::SpeedAttribute, speed);
        if (!object->GetName().empty())
            entry->SetAttribute(LevelFormat::NameAttribute, object->GetName().c_str());
        if (IsPlayer(player1, *object))
            entry->SetAttribute(LevelFormat::Player1Attribute, "true");
        if (IsPlayer(player2, *object))
            entry->SetAttribute(LevelFormat::Player2Attribute, "true");
        if (auto* head = object->HasFlag(FlagWormHead) ? dynamic_cast<WormHead*>(object) : nullptr)
            WriteWorm(*head, *entry);
        if (object->GetKind() == LARVAHEAD)
            WriteLarva(WrittenPath(static_cast<const LarvaHead&>(*object)), *entry);
        element.InsertEndChild(entry);
    }
}

bool BoxEditor::Save()
{
    // A false result and a Common::Exception both end at the lines below, so the caller sees one
    // kind of failure. Exceptions of other types pass through.
    try {
        if (WriteLevelFile()) {
            Queue(EditorLevelSaved);
            return true;
        }
    } catch (const Common::Exception&) {
        // Logged when raised.
    }
    LogMessage("The level was not saved");
    Queue(EditorLevelNotSaved);
    return false;
}

bool BoxEditor::WriteLevelFile()
{
    // Tested before anything is built, since the box, both terrains and the ramp are dereferenced
    // below without further checks.
    if (!box || !frontTerrain || !backTerrain || !ramp)
        throw Common::Exception("There is no level to save");
    if (!files)
        throw Common::Exception("Levels cannot be saved without the game file service");
    const std::string& path = box->GetPath();
    CheckSavePath(path);

    tinyxml2::XMLDocument document;
    document.InsertEndChild(document.NewDeclaration());
    tinyxml2::XMLElement* map = document.NewElement(LevelFormat::MapElement);
    document.InsertEndChild(map);
    // Sizes are stored in cells: a box 20 * LevelCellSize units wide is written as 20. Both
    // numbers come from the front layer.
    SetNumber(*map, LevelFormat::WidthAttribute, box->front.width / LevelCellSize);
    SetNumber(*map, LevelFormat::HeightAttribute, box->front.height / LevelCellSize);
    WriteObjects(box->front, *map->InsertNewChildElement(LevelFormat::FrontObjectsElement));
    WriteObjects(box->back, *map->InsertNewChildElement(LevelFormat::BackObjectsElement));
    frontTerrain->Write(*map->InsertNewChildElement(LevelFormat::FrontTerrainElement));
    backTerrain->Write(*map->InsertNewChildElement(LevelFormat::BackTerrainElement));
    ramp->Write(*map->InsertNewChildElement(LevelFormat::RampElement));

    // Into the data folder, which is the game folder unless that cannot be written.
    const std::string& folder = files->GetDataFolder();
    // Folder and path are joined without a separator, so the folder has to end in one. If the
    // level is not written, the script is not touched either.
    if (!files->SaveXml(folder + path, document))
        return false;
    std::string script = ScriptPathOf(path);
    // A script that exists is kept, so saving again does not replace it with the blank one.
    if (!files->Exists(script))
        files->CopyFile(LevelFormat::BlankScriptPath, folder + script);
    return true;
}

} // namespace Vermora::Game
