#pragma once

#include "DrawEngine/BitmapFont.h"
#include "DrawEngine/Sprite.h"
#include "DrawEngine/SpriteCollection.h"
#include "DrawEngine/SpriteSet.h"
#include "engine/base/ptr.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/SamplerSettings.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora
{
class CaseConverter;
class GameFiles;
} // namespace Vermora

namespace Vermora::Graphics
{
// Every picture the game draws, addressed by sprite ids from 1 (0 is none), and the bitmap fonts by index.
class SpriteRegistry
{
public:
    // The output size is read when a canvas takes its scale from it.
    SpriteRegistry(const Corvane::ptr<Corvane::Graphics::Device>& device,
                   const Corvane::ptr<Corvane::Graphics::Context>& context, GameFiles& files,
                   const int32_t& outputWidth, const int32_t& outputHeight);

    // The sprite-set file beside the texture (its last three characters replaced by "xml").
    SpriteSet ReadSpriteSet(const std::string& path);
    // A whole-texture entry; the file's textures are loaded once per name and shared.
    int32_t AddTexture(const std::string& fileName);
    // An entry cut from the texture of the given entry (an id naming none raises "invalid string position").
    int32_t CreateSprite(int32_t textureSprite, const SpriteDef& def);
    // The named sprite of the set beside the texture; the whole texture when the set lacks the name.
    int32_t LoadSprite(const std::string& texturePath, const std::string& spriteName);
    // A canvas; a negative scale takes the canvas's share of the output's longer side.
    int32_t CreateRenderTarget(int32_t width, int32_t height, float scale);
    // The 8 x 8 white line texture with soft upper and lower rows.
    int32_t CreateSoftTexture();
    // Appends the font of the descriptor and page texture and answers its index. A missing page texture
    // raises after the font was appended.
    int32_t LoadFont(const CaseConverter* caseMap, const std::string& descriptorPath, const std::string& pagePath);
    void Free(int32_t id) { sprites.Free(id); }
    // Drops the font's page texture; the font keeps its index and draws nothing.
    void ReleaseFontPage(int32_t index);

    // Null for an id or index that names nothing.
    const Sprite* GetSprite(int32_t id) const { return sprites.Find(id); }
    const BitmapFont* GetFont(int32_t index) const;
    const Corvane::Graphics::SamplerSettings& GetSamplerSettings() const { return samplerSettings; }

private:
    // Fills the entry's textures from the cache or the files and turns its pixel UVs into texture UVs.
    void LoadTextures(Sprite& sprite);
    Corvane::ptr<Corvane::Graphics::Texture> LoadTextureFile(const std::string& name, int32_t* width,
                                                             int32_t* height);
    // Fills a new entry from the def (pixel units until its textures are loaded).
    static void ApplyDef(Sprite& sprite, const SpriteDef& def);

    GameFiles& files;
    Corvane::ptr<Corvane::Graphics::Device> device;
    Corvane::ptr<Corvane::Graphics::Context> context;
    const int32_t& outputWidth;
    const int32_t& outputHeight;
    SpriteCollection sprites;
    std::vector<BitmapFont> fonts;
    Corvane::Graphics::SamplerSettings samplerSettings;
};
} // namespace Vermora::Graphics
