/*
 * Reads a sprite-set XML file into a SpriteSet, all or nothing: an element is parsed, checked
 * against what the drawing code can take, and only then added. The helpers report trouble by
 * throwing one of two private types, and ReadSpriteSetFile turns those, along with
 * Common::Exception and engine errors, into a Common::Exception that names the file. Duplicate
 * sprite names are not refused here; both defs are kept in document order.
 */
#include "DrawEngine/SpriteSetFile.h"

#include "DrawEngine/SpriteBatcher.h"
#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/XmlHelpers.h"
#include "engine/base/Exception.h"

#include <tinyxml2.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace Vermora::Graphics
{
namespace
{
// Carries no text because its handler gives only the general failure; it also stands for a file
// that does not load and for a missing root.
struct MissingValue
{
};

// A sprite the drawing code cannot draw; the text names the sprite.
struct UnusableSprite
{
    std::string text;
};

int32_t RequiredInt(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = element->Attribute(name);
    if (!text)
        throw MissingValue();
    return ParseInt(text);
}

float RequiredFloat(const tinyxml2::XMLElement* element, const char* name)
{
    float value = 0;
    // Both tests must pass, otherwise the file is refused instead of the initial 0 being returned.
    if (!element->Attribute(name) || !ReadXmlFloat(element, name, value))
        throw MissingValue();
    return value;
}

// The first child of that name and every element after it.
template <typename Visit> void ForEachFrom(const tinyxml2::XMLElement* parent, const char* firstName, Visit visit)
{
    // Only the first element is matched by name; later siblings are visited whatever they are
    // called. With children a, sprite, b the visit gets sprite and b, and without a sprite it is
    // not called at all.
    for (const tinyxml2::XMLElement* element = parent->FirstChildElement(firstName); element;
         element = element->NextSiblingElement())
        visit(element);
}

size_t DistinctPositions(const std::vector<MeshVertex>& mesh)
{
    // Texture coordinates equal the position, so equal positions mean equal vertices. A square cut
    // into two triangles has 6 corners but only 4 entries here.
    std::set<std::pair<float, float>> positions;
    for (const MeshVertex& vertex : mesh)
        positions.insert({vertex.x, vertex.y});
    return positions.size();
}

// Sizes below one pixel give no texture coordinates, edges must stay in 32 bits, and a mesh must fit in one
// sprite batch (which also keeps its indices within 16 bits).
void CheckDrawable(const SpriteDef& def)
{
    std::string sprite = "Sprite '" + def.name + "' ";
    if (def.width < 1 || def.height < 1)
        throw UnusableSprite{sprite + "has a width or height below 1."};
    constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
    // The sums are widened to 64 bits first, since a 32-bit sum could overflow before the
    // comparison: x 2147483647 with width 1 gives 2147483648 and is refused.
    if (int64_t(def.x) + def.width > Largest || int64_t(def.y) + def.height > Largest)
        throw UnusableSprite{sprite + "reaches past the largest texture position."};
    size_t vertices = DistinctPositions(def.mesh);
    // Each stored corner costs one index, while corners sharing a position count as one vertex. An
    // empty mesh passes with 0 of both.
    if (vertices > size_t(SpriteBatcher::MaxVertices) || def.mesh.size() > size_t(SpriteBatcher::MaxIndices))
        throw UnusableSprite{sprite + "has a mesh of " + std::to_string(vertices) + " vertices and " +
                             std::to_string(def.mesh.size()) + " indices; a mesh holds at most " +
                             std::to_string(SpriteBatcher::MaxVertices) + " vertices and " +
                             std::to_string(SpriteBatcher::MaxIndices) + " indices."};
}

SpriteDef ReadDef(const tinyxml2::XMLElement* element)
{
    SpriteDef def;
    const char* name = element->Attribute("name");
    if (!name)
        throw MissingValue();
    def.name = name;
    def.x = RequiredInt(element, "x");
    def.y = RequiredInt(element, "y");
    def.width = RequiredInt(element, "width");
    def.height = RequiredInt(element, "height");
    def.centreOffsetX = RequiredFloat(element, "center-offset-x");
    def.centreOffsetY = RequiredFloat(element, "center-offset-y");
    if (element->Attribute("direction"))
        ReadXmlFloat(element, "direction", def.direction);
    if (const tinyxml2::XMLElement* mesh = element->FirstChildElement("mesh"))
        ForEachFrom(mesh, "polygon",
                    [&](const tinyxml2::XMLElement* polygon)
                    {
                        const char* const Corners[3][2] = {{"x1", "y1"}, {"x2", "y2"}, {"x3", "y3"}};
                        for (const auto& corner : Corners)
                        {
                            float x = float(RequiredInt(polygon, corner[0]));
                            float y = float(RequiredInt(polygon, corner[1]));
                            def.mesh.push_back({x, y, x, y});
                        }
                    });
    CheckDrawable(def);
    return def;
}
} // namespace

SpriteSet ReadSpriteSetFile(GameFiles& files, const std::string& name)
{
    std::string failure = "Can't read sprite set file '" + name + "'.";
    SpriteSet set;
    try
    {
        tinyxml2::XMLDocument document;
        if (!files.LoadXml(document, name))
            throw MissingValue();
        const tinyxml2::XMLElement* root = document.FirstChildElement("sprites");
        if (!root)
            throw MissingValue();
        ForEachFrom(root, "sprite", [&](const tinyxml2::XMLElement* element) { set.Add(ReadDef(element)); });
    }
    catch (const UnusableSprite& unusable)
    {
        // A throw from a handler is not caught by its sibling handlers, so this longer text is not
        // replaced by the plain failure below.
        throw Common::Exception(failure + " " + unusable.text);
    }
    catch (const MissingValue&)
    {
        throw Common::Exception(failure);
    }
    catch (const Common::Exception&)
    {
        throw Common::Exception(failure);
    }
    catch (Corvane::Exception* error)
    {
        // The error arrives as a raw pointer, which leaving the handler would not free, so it is
        // handed to a ptr before the new throw.
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        throw Common::Exception(failure);
    }
    return set;
}
} // namespace Vermora::Graphics
