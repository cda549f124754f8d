/*
 * Builds the terrain catalogue from an XML file and works out which terrain lies between two
 * others. Load checks one terrain at a time, links it to a lower terrain appended before it, and
 * only then appends it. The links form chains that end at a root terrain, and FindTransition
 * compares two such chains from the root up. A failed check raises Common::Exception; terrains
 * appended before the failure stay in the catalogue.
 */
#include "game/level/TerrainSet.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/NumberText.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <vector>

namespace Vermora::Game {

namespace {

// Integer attribute by the atol rule; false when the attribute is absent.
bool ReadIntAttribute(const tinyxml2::XMLElement& element, const char* name, int32_t& value)
{
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return false;
    // Text without a leading number reads as 0 and "12abc" reads as 12, so only an absent
    // attribute gives false.
    value = static_cast<int32_t>(std::atol(text));
    return true;
}

bool ReadFlag(const tinyxml2::XMLElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr && ParseBool(text);
}

std::string Describe(const TerrainRecord& record)
{
    return "'" + record.name + "' (index " + std::to_string(record.index) + ")";
}

// Reads the variations of one tile, every slot checked before it is written.
void ReadTile(const tinyxml2::XMLElement& tileElement, TerrainRecord& record, const std::string& path)
{
    int32_t tile = 0;
    if (!ReadIntAttribute(tileElement, "index", tile) || tile < 0 || tile >= TerrainTileCount)
        throw Common::Exception("Terrain " + Describe(record) + " has a tile index outside 0..15 in '" + path + "'");

    auto readSlot = [&](const tinyxml2::XMLElement& variation, int32_t slot) {
        // Both loops below go through this check, because the slot comes from the file and indexes
        // arrays of 12.
        if (slot < 0 || slot >= TerrainVariationSlots)
            throw Common::Exception("Terrain " + Describe(record) + ", tile " + std::to_string(tile) +
                                    ": variation slot " + std::to_string(slot) + " is outside 0..11 in '" + path +
                                    "'");
        record.transparent[tile][slot] = ReadFlag(variation, "is-transparent");
        record.blinks[tile][slot] = ReadFlag(variation, "has-blinks");
        record.mask[tile][slot] = ReadFlag(variation, "has-mask");
    };

    int32_t regular = 0;
    for (const tinyxml2::XMLElement* variation = tileElement.FirstChildElement("variation"); variation != nullptr;
         variation = variation->NextSiblingElement("variation")) {
        int32_t slot = 0;
        ReadIntAttribute(*variation, "index", slot);
        readSlot(*variation, slot);
        ++regular;
    }
    int32_t unique = 0;
    for (const tinyxml2::XMLElement* variation = tileElement.FirstChildElement("unique-variation");
         variation != nullptr; variation = variation->NextSiblingElement("unique-variation")) {
        int32_t number = 0;
        ReadIntAttribute(*variation, "index", number);
        // Unique numbers count on from the regular ones: with 3 regular variations, unique number
        // 0 lands in slot 3. The regular loop must therefore finish first.
        readSlot(*variation, regular + number);
        ++unique;
    }
    // The slot check does not catch repeated indices: 13 variations that all name slot 0 pass it,
    // yet would give a count beyond the 12 slots.
    if (regular + unique > TerrainVariationSlots)
        throw Common::Exception("Terrain " + Describe(record) + ", tile " + std::to_string(tile) +
                                " has more than 12 variations in '" + path + "'");
    record.variationCounts[tile] = regular;
    record.uniqueVariationCounts[tile] = unique;
}

} // namespace

void TerrainSet::Load(GameFiles& files, const std::string& path)
{
    tinyxml2::XMLDocument document;
    const bool loaded = files.LoadXml(document, path);
    const tinyxml2::XMLElement* root = loaded ? document.FirstChildElement("terrains") : nullptr;
    if (root == nullptr)
        throw Common::Exception("Terrain file has wrong format '" + path + "'");

    for (const tinyxml2::XMLElement* element = root->FirstChildElement("terrain"); element != nullptr;
         element = element->NextSiblingElement()) {
        TerrainRecord record;
        int32_t lower = 0;
        const char* name = element->Attribute("name");
        if (!ReadIntAttribute(*element, "index", record.index) || name == nullptr ||
            !ReadIntAttribute(*element, "lower-terrain", lower))
            throw Common::Exception("Terrain without index, name or lower-terrain in '" + path + "'");
        record.name = name;

        // A negative value marks a root terrain, whose lowerTerrain stays null and so ends the
        // chain walk.
        if (lower >= 0) {
            for (const TerrainRecord& candidate : records)
                if (candidate.index == lower) {
                    // Only records already appended are searched, so a lower terrain must come
                    // earlier in the file. This also keeps the chains free of loops, which the
                    // walk in FindTransition needs in order to end.
                    record.lowerTerrain = &candidate;
                    break;
                }
            if (record.lowerTerrain == nullptr)
                throw Common::Exception("Lower terrain not found: " + std::to_string(lower));
        }

        for (const tinyxml2::XMLElement* tile = element->FirstChildElement("tile"); tile != nullptr;
             tile = tile->NextSiblingElement())
            ReadTile(*tile, record, path);

        // Painting picks a random regular variation of any tile a cell can take.
        for (int32_t tile = 0; tile < TerrainTileCount; ++tile)
            if (record.variationCounts[tile] == 0)
                throw Common::Exception("Terrain " + Describe(record) + " has no regular variation of tile " +
                                        std::to_string(tile) + " in '" + path + "'");

        records.push_back(record);
    }
}

const TerrainRecord& TerrainSet::GetByIndex(int32_t index) const
{
    for (const TerrainRecord& record : records)
        if (record.index == index)
            return record;
    throw Common::Exception("Unknown terrain index: " + std::to_string(index));
}

// In the result, firstAtDivergence tells that the walk stopped at a itself, and sameBranch that
// one terrain lies below the other. With 0 under 1 under 2, going from 0 to 2 gives terrain 1 with
// true and true; going from 2 to 0 gives terrain 1 with false and true.
TransitionResult TerrainSet::FindTransition(int32_t a, int32_t b) const
{
    if (a == b)
        return {a, true, true};

    auto chainOf = [this](int32_t index) {
        std::vector<const TerrainRecord*> chain; // from the terrain down to its root
        for (const TerrainRecord* record = &GetByIndex(index); record != nullptr; record = record->lowerTerrain)
            chain.push_back(record);
        return chain;
    };
    const std::vector<const TerrainRecord*> chainA = chainOf(a);
    const std::vector<const TerrainRecord*> chainB = chainOf(b);
    const TerrainRecord* recordA = chainA.front();
    const TerrainRecord* recordB = chainB.front();

    // Walk both chains from their roots at equal depth.
    for (size_t i = 0; i < chainA.size() && i < chainB.size(); ++i) {
        const TerrainRecord* ai = chainA[chainA.size() - 1 - i];
        const TerrainRecord* bi = chainB[chainB.size() - 1 - i];
        // The walk passes the shared part and stops at the first difference or at the end of a
        // chain. The shorter chain ends with a or b itself, so this test holds there at the
        // latest.
        if (ai != bi || ai == recordA || bi == recordB) {
            const bool same = ai == bi;
            // If ai and bi are the same record here, it is not b, as the indices differ. Chain B
            // then has a further entry, which keeps size - 2 - i in range.
            if (ai == recordA) {
                // The child of a on the way to b when a lies below b.
                const TerrainRecord* next = same ? chainB[chainB.size() - 2 - i] : bi;
                return {next->index, true, same};
            }
            // The walk stopped below a, so chain A has at least two entries and entry 1 is a's own
            // lower terrain. With 3 on 1, and both 1 and 2 on 0, going from 3 to 2 gives terrain 1
            // with false and false.
            return {chainA[1]->index, false, same};
        }
    }
    throw Common::Exception("Terrain transition between " + std::to_string(a) + " and " + std::to_string(b) +
                            " runs off a terrain chain");
}

} // namespace Vermora::Game
