/*
 * Loads textures, sprite sets and fonts from the game files, creates render targets, and records
 * each result under a sprite id or font index. For pictures from files, an entry is added first,
 * then given its name and geometry, and LoadTextures comes last: it takes the textures from the
 * per-name cache or the files and turns pixel geometry into texture units. Render targets and the
 * soft texture skip that step and set their UVs directly. Adding an entry can move the others, so
 * each method looks up its entry only after its own Add.
 */
#include "DrawEngine/SpriteRegistry.h"

#include "DrawEngine/FontFile.h"
#include "DrawEngine/SpriteSetFile.h"
#include "common/GameFiles.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/RenderBuffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace Vermora::Graphics
{
using namespace Corvane::Graphics;
using Corvane::ptr;

namespace
{
const PixelFormat Rgba8(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false);

SamplerSettings LinearRepeat()
{
    SamplerSettings settings;
    settings.minFilter = 1;
    settings.mipFilter = 1;
    settings.magFilter = 1;
    settings.mipMapping = true;
    return settings;
}

// The name with "xml" in place of its last three characters.
std::string SpriteSetName(const std::string& path)
{
    if (path.size() < 3)
        throw std::out_of_range("invalid string position");
    // The dot is among the characters kept: "hero.png" becomes "hero.xml".
    return path.substr(0, path.size() - 3) + "xml";
}

// Pixel positions become pivot-relative; a position already kept gives its index again.
void MergeMesh(Sprite& sprite, const std::vector<MeshVertex>& mesh)
{
    // Cleared first because LoadSprite can apply more than one def to the same entry.
    sprite.meshVertices.clear();
    sprite.meshIndices.clear();
    for (const MeshVertex& vertex : mesh)
    {
        // Only exactly equal positions merge, and the first vertex's UVs are the ones kept.
        // Triangles A B C and C B D come in as six vertices and leave four, with indices 0 1 2 2 1
        // 3. Indices have 16 bits, so a mesh may keep at most 65536 vertices. Positions are still
        // in pixels here; LoadTextures makes them relative to the pivot.
        auto kept = std::find_if(sprite.meshVertices.begin(), sprite.meshVertices.end(),
                                 [&](const MeshVertex& other) { return other.x == vertex.x && other.y == vertex.y; });
        if (kept == sprite.meshVertices.end())
        {
            sprite.meshIndices.push_back(uint16_t(sprite.meshVertices.size()));
            sprite.meshVertices.push_back(vertex);
        }
        else
            sprite.meshIndices.push_back(uint16_t(kept - sprite.meshVertices.begin()));
    }
    sprite.meshVertices.shrink_to_fit();
    sprite.meshIndices.shrink_to_fit();
}
} // namespace

SpriteRegistry::SpriteRegistry(const ptr<Device>& device, const ptr<Context>& context, GameFiles& files,
                               const int32_t& outputWidth, const int32_t& outputHeight)
    : files(files), device(device), context(context), outputWidth(outputWidth), outputHeight(outputHeight),
      samplerSettings(LinearRepeat())
{
}

SpriteSet SpriteRegistry::ReadSpriteSet(const std::string& path)
{
    return ReadSpriteSetFile(files, SpriteSetName(path));
}

int32_t SpriteRegistry::AddTexture(const std::string& fileName)
{
    int32_t id = sprites.Add();
    Sprite& sprite = *sprites.Find(id);
    sprite.name = fileName;
    sprite.wholeTexture = true;
    LoadTextures(sprite);
    return id;
}

void SpriteRegistry::ApplyDef(Sprite& sprite, const SpriteDef& def)
{
    sprite.x = float(def.x);
    sprite.y = float(def.y);
    sprite.width = float(def.width);
    sprite.height = float(def.height);
    sprite.centreOffsetX = def.centreOffsetX;
    sprite.centreOffsetY = def.centreOffsetY;
    sprite.direction = def.direction;
    // The UV fields hold pixel edges for now, and the flag below tells LoadTextures to divide
    // them. A def at x 64 with width 32 stores 64 and 96.
    sprite.u0 = float(def.x);
    sprite.v0 = float(def.y);
    sprite.u1 = float(def.x + def.width);
    sprite.v1 = float(def.y + def.height);
    sprite.uvsInPixels = true;
    sprite.wholeTexture = false;
    MergeMesh(sprite, def.mesh);
}

int32_t SpriteRegistry::CreateSprite(int32_t textureSprite, const SpriteDef& def)
{
    const Sprite* texture = sprites.Find(textureSprite);
    // Taken as a copy, because the Add below may reallocate the vector and leave the pointer
    // dangling.
    Sprite source = texture ? *texture : Sprite();
    int32_t id = sprites.Add();
    Sprite& sprite = *sprites.Find(id);
    sprite.textures = source.textures;
    sprite.name = source.name;
    sprite.textureWidth = source.textureWidth;
    sprite.textureHeight = source.textureHeight;
    ApplyDef(sprite, def);
    // Textures are found again by the copied name, so the source entry must have one. A render
    // target has an empty name and raises here, after the new entry was added.
    LoadTextures(sprite);
    return id;
}

int32_t SpriteRegistry::LoadSprite(const std::string& texturePath, const std::string& spriteName)
{
    // Read before the entry is added, so an exception from reading the set leaves no entry behind.
    SpriteSet set = ReadSpriteSet(texturePath);
    int32_t id = sprites.Add();
    Sprite& sprite = *sprites.Find(id);
    sprite.name = texturePath;
    sprite.wholeTexture = true;
    // The loop does not stop at a match, so the last def wins when a name occurs twice. With no
    // match the whole-texture flag set above stays on.
    for (const SpriteDef& def : set.GetDefs())
        if (def.name == spriteName)
            ApplyDef(sprite, def);
    LoadTextures(sprite);
    return id;
}

ptr<Texture> SpriteRegistry::LoadTextureFile(const std::string& name, int32_t* width, int32_t* height)
{
    LoadedFile file = files.Load(name);
    ptr<RawTextureData> data = RawTextureData::Deserialize(new Corvane::FileInputStream(file.GetFile()));
    // Sizes are raised to at least 1, since LoadTextures divides by them.
    if (width)
        *width = std::max(data->GetWidth(), 1);
    if (height)
        *height = std::max(data->GetHeight(), 1);
    return device->CreateStaticTexture(*data, samplerSettings);
}

void SpriteRegistry::LoadTextures(Sprite& sprite)
{
    // Checked before the cache is touched, so no record is made under an empty name, and before
    // back(), which needs at least one character.
    if (sprite.name.empty())
        throw std::out_of_range("invalid string position");
    // The first request for a name creates an empty record. If loading then raises, slot 0 stays
    // empty and a later request tries the files again.
    CachedTexture& cached = sprites.Cached(sprite.name);
    if (!cached.textures[0])
    {
        // A trailing "*" asks for a group of textures: "hero*" loads "hero.png" into slot 0 and
        // "hero_2.png" to "hero_4.png" into slots 1 to 3. The first must load, while the others
        // are skipped when they do not exist. The size comes from the first alone.
        if (sprite.name.back() == '*')
        {
            std::string base = sprite.name.substr(0, sprite.name.size() - 1);
            cached.textures[0] = LoadTextureFile(base + ".png", &cached.width, &cached.height);
            const char* const Extras[] = {"_2.png", "_3.png", "_4.png"};
            for (size_t slot = 1; slot < 4; ++slot)
                if (files.Exists(base + Extras[slot - 1]))
                    cached.textures[slot] = LoadTextureFile(base + Extras[slot - 1], nullptr, nullptr);
        }
        else
            cached.textures[0] = LoadTextureFile(sprite.name, &cached.width, &cached.height);
    }
    sprite.textures = cached.textures;
    sprite.textureWidth = cached.width;
    sprite.textureHeight = cached.height;

    if (sprite.wholeTexture)
    {
        sprite.u0 = sprite.v0 = 0;
        sprite.u1 = sprite.v1 = 1;
        sprite.width = float(sprite.textureWidth);
        sprite.height = float(sprite.textureHeight);
        sprite.x = sprite.y = 0;
        sprite.centreOffsetX = sprite.centreOffsetY = 0;
        sprite.direction = 0;
        sprite.meshVertices.clear();
        sprite.meshIndices.clear();
        sprite.uvsInPixels = false;
    }
    else if (sprite.uvsInPixels)
    {
        // On a texture 256 wide, a sprite at x 64 with width 32 and centre offset 16 gets u0 0.25
        // and u1 0.375. Its pivot is at 80, so a mesh vertex at 96 moves to 16, and x ends as -16,
        // the left edge seen from the pivot. The origin must be taken before x and y are
        // overwritten.
        float w = float(sprite.textureWidth);
        float h = float(sprite.textureHeight);
        float originX = sprite.x + sprite.centreOffsetX;
        float originY = sprite.y + sprite.centreOffsetY;
        for (MeshVertex& vertex : sprite.meshVertices)
        {
            vertex.u /= w;
            vertex.v /= h;
            vertex.x -= originX;
            vertex.y -= originY;
        }
        sprite.u0 /= w;
        sprite.u1 /= w;
        sprite.v0 /= h;
        sprite.v1 /= h;
        sprite.x = -sprite.centreOffsetX;
        sprite.y = -sprite.centreOffsetY;
        // Cleared so that another pass over the entry cannot divide the UVs a second time.
        sprite.uvsInPixels = false;
    }
}

int32_t SpriteRegistry::CreateRenderTarget(int32_t width, int32_t height, float scale)
{
    // A canvas that is a share of a very thin window still has a pixel each way: a frame buffer of
    // zero pixels cannot be applied.
    width = std::max(width, 1);
    height = std::max(height, 1);
    ptr<FrameBuffer> frameBuffer = device->CreateFrameBuffer();
    ptr<RenderBuffer> renderBuffer = device->CreateRenderBuffer(width, height, Rgba8, samplerSettings);
    frameBuffer->SetColorBuffer(0, renderBuffer);
    // Added only once the buffers exist, so a failure while creating them leaves no entry behind.
    int32_t id = sprites.Add();
    Sprite& sprite = *sprites.Find(id);
    sprite.frameBuffer = frameBuffer;
    sprite.textures[0] = renderBuffer->GetTexture();
    float top = renderBuffer->GetTopTexCoord();
    sprite.u0 = 0;
    // The render buffer tells which V its top row has: 0 gives a range from 0 to 1, and 1 gives
    // the flipped range from 1 to 0.
    sprite.v0 = top;
    sprite.u1 = 1;
    sprite.v1 = 1 - top;
    sprite.width = float(width);
    sprite.height = float(height);
    // A scale of 0 or more is taken as given. Otherwise a canvas 960 wide on a 1920 x 1080 output
    // gets 0.5 from the widths; a square or upright output compares heights. The output side used
    // must not be 0 by then.
    if (scale >= 0)
        sprite.scale = scale;
    else if (outputHeight < outputWidth)
        sprite.scale = float(width) / float(outputWidth);
    else
        sprite.scale = float(height) / float(outputHeight);
    return id;
}

int32_t SpriteRegistry::CreateSoftTexture()
{
    const uint8_t RowAlpha[8] = {50, 100, 200, 255, 255, 200, 100, 50};
    ptr<RawTextureData> data(new RawTextureData(nullptr, Rgba8, 8, 8, 0, 1, 0));
    uint8_t* pixels = static_cast<uint8_t*>(const_cast<void*>(data->GetPixels()->GetData()));
    for (int32_t row = 0; row < 8; ++row)
        for (int32_t column = 0; column < 8; ++column)
        {
            // Rows follow one another with 4 bytes a pixel, so row 2, column 3 starts at byte (2 *
            // 8 + 3) * 4 = 76. Colour is white throughout and only alpha changes from row to row.
            uint8_t* pixel = pixels + (row * 8 + column) * 4;
            pixel[0] = pixel[1] = pixel[2] = 255;
            pixel[3] = RowAlpha[row];
        }
    int32_t id = sprites.Add();
    Sprite& sprite = *sprites.Find(id);
    sprite.textures[0] = device->CreateStaticTexture(*data, samplerSettings);
    sprite.width = sprite.height = 8;
    sprite.u1 = sprite.v1 = 1;
    sprite.centreOffsetY = 2;
    sprite.textureWidth = sprite.textureHeight = 8;
    return id;
}

int32_t SpriteRegistry::LoadFont(const CaseConverter* caseMap, const std::string& descriptorPath,
                                 const std::string& pagePath)
{
    LoadedFile descriptor = files.Load(descriptorPath);
    int32_t index = int32_t(fonts.size());
    fonts.emplace_back();
    // The view points into the descriptor's own bytes, so the loaded file has to stay alive until
    // parsing is done.
    ReadFontDescriptor(std::string_view(static_cast<const char*>(descriptor.GetData()), descriptor.GetSize()),
                       fonts.back(), caseMap);
    fonts.back().texture = LoadTextureFile(pagePath, nullptr, nullptr);
    return index;
}

const BitmapFont* SpriteRegistry::GetFont(int32_t index) const
{
    // The pointer lasts only until the next LoadFont, which may move the fonts as the vector
    // grows.
    return index >= 0 && index < int32_t(fonts.size()) ? &fonts[size_t(index)] : nullptr;
}

void SpriteRegistry::ReleaseFontPage(int32_t index)
{
    // An index out of range is ignored. The entry is not erased, because that would shift the
    // index of every later font.
    if (index >= 0 && index < int32_t(fonts.size()))
        fonts[size_t(index)].texture = nullptr;
}
} // namespace Vermora::Graphics
