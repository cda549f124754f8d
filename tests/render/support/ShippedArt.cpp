/*
 * Loads the data set onto two draw engines and draws a scene on both: the recording one yields
 * measured quads and texts, the Mesa one pixels and a PNG. Recorded draws are split into quads,
 * quads on a font's page are matched back to glyphs, and glyph runs are joined into texts. Both
 * engines share global tables such as Preloaded and Fonts, so these are saved before the first
 * load, switched before each draw and restored at the end.
 */
#include "tests/render/support/ShippedArt.h"

#include "DrawEngine/BatchVertex.h"
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteRegistry.h"
#include "DrawEngine/Utf8Text.h"
#include "common/Exception.h"
#include "common/TaskQueue.h"
#include "core/Languages.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "render/GraphicsPreloader.h"
#include "render/TerrainTiles.h"
#include "render/screens/PresentationTables.h"
#include "tests/support/display/MesaWindow.h"
#include "tests/support/display/TargetPixels.h"
#include "tests/support/graphics/RecordingContext.h"
#include "tests/support/graphics/RecordingDevice.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <Win32ShimTesting.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace Vermora::Render::Testing
{
namespace
{
// Each byte after the first carries six bits, so 0x416 becomes 0xD0 0x96. Three bytes are the
// longest form, so codes must stay below 0x10000.
void AppendUtf8(std::string& text, uint32_t code)
{
    if (code < 0x80)
        text += char(code);
    else if (code < 0x800)
    {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    }
    else
    {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

bool Near(float a, float b, float tolerance = 1e-4f)
{
    return std::abs(a - b) <= tolerance;
}

// The glyphs of every loaded font by page texture and texture coordinates: code and glyph.
class GlyphIndex
{
public:
    // Walks the font indexes from 0 until the registry answers null. A font without a texture is
    // passed over but keeps its index, so stored indexes can be given back to GetFont.
    explicit GlyphIndex(const Graphics::SpriteRegistry& registry)
    {
        for (int32_t index = 0; const Graphics::BitmapFont* font = registry.GetFont(index); ++index)
        {
            if (!font->texture)
                continue;
            fonts[font->texture.get()] = index;
            for (uint32_t code = 32; code < 0x500; ++code)
                if (font->HasGlyph(int32_t(code)))
                {
                    const Graphics::Glyph* glyph = font->GetGlyph(int32_t(code));
                    // Keeps the first entry for a place on the page: where codes 65 and 97 share
                    // one glyph, the walk upwards from 32 stores 65 and the quad reads as 'A'.
                    glyphs.emplace(std::pair{index, Key(glyph->u0, glyph->v0)}, std::pair{code, glyph});
                }
        }
    }

    int32_t FontOf(const Corvane::Graphics::Texture* texture) const
    {
        auto found = fonts.find(texture);
        return found == fonts.end() ? -1 : found->second;
    }

    std::pair<uint32_t, const Graphics::Glyph*> GlyphOf(int32_t font, float u, float v) const
    {
        auto found = glyphs.find({font, Key(u, v)});
        return found == glyphs.end() ? std::pair<uint32_t, const Graphics::Glyph*>{0, nullptr} : found->second;
    }

private:
    static std::pair<int64_t, int64_t> Key(float u, float v)
    {
        // Rounding to millionths turns the floats into exact map keys: 0.25 and 0.2500001 both
        // become 250000.
        return {std::llround(double(u) * 1e6), std::llround(double(v) * 1e6)};
    }

    std::map<const Corvane::Graphics::Texture*, int32_t> fonts;
    std::map<std::pair<int32_t, std::pair<int64_t, int64_t>>, std::pair<uint32_t, const Graphics::Glyph*>> glyphs;
};

bool IsShade(const Graphics::Colour& colour)
{
    return colour.r == 0 && colour.g == 0 && colour.b == 0 && colour.a < 0.99f;
}

// Glyphs run on while the font, the colour and the pen line stay and the pen does not step back or jump past
// a few spaces.
std::vector<MeasuredText> GatherTexts(const std::vector<MeasuredQuad>& quads, const GlyphIndex& glyphs,
                                      const Graphics::SpriteRegistry& registry)
{
    std::vector<MeasuredText> texts;
    bool open = false;
    float penY = 0, penEnd = 0, space = 0;
    MeasuredText current;
    bool inked = false;
    // Ends the run in hand, dropping it if it is a shade or has no glyph with area.
    const auto close = [&] {
        if (open && inked && !IsShade(current.colour))
            texts.push_back(current);
        open = false;
    };
    for (const MeasuredQuad& quad : quads)
    {
        if (quad.font < 0)
        {
            close();
            continue;
        }
        const Graphics::Glyph* glyph = glyphs.GlyphOf(quad.font, quad.uv.left, quad.uv.top).second;
        if (!glyph)
        {
            close();
            continue;
        }
        // Drawn width over glyph width gives the scale, and taking the scaled offsets off the box
        // recovers the pen. A glyph 10 wide drawn 5 wide has scale 0.5; with an xoffset of 2 and
        // its box at 101, the pen stood at 100. Zero width gives no ratio, so 1 is used.
        const float scale = glyph->width > 0 ? (quad.box.right - quad.box.left) / glyph->width : 1;
        const float px = quad.box.left - glyph->xoffset * scale;
        const float py = quad.box.top - glyph->yoffset * scale;
        // With penEnd at 106 and a space of 3, a glyph whose pen is between 105.5 and 118.5 joins
        // the run. The pen line is compared with the run's first glyph, so small differences
        // cannot add up.
        const bool continues = open && quad.font == current.font && SameColour(quad.colour, current.colour) &&
                               Near(py, penY, 0.5f) && px >= penEnd - 0.5f && px <= penEnd + 4 * space + 0.5f;
        if (!continues)
        {
            close();
            open = true;
            inked = false;
            current = {quad.box, quad.colour, quad.font, ""};
            penY = py;
            const Graphics::Glyph* blank = registry.GetFont(quad.font)->GetGlyph(32);
            space = blank ? blank->xadvance * scale : 0;
        }
        AppendUtf8(current.text, quad.code);
        current.glyphs.push_back(glyph);
        penEnd = px + glyph->xadvance * scale;
        if (quad.box.right > quad.box.left && quad.box.bottom > quad.box.top)
        {
            // The box restarts at the first glyph with area, so leading blanks do not widen it,
            // though they stay in the text and the glyph list.
            if (!inked)
                current.box = quad.box;
            inked = true;
            current.box.left = std::min(current.box.left, quad.box.left);
            current.box.top = std::min(current.box.top, quad.box.top);
            current.box.right = std::max(current.box.right, quad.box.right);
            current.box.bottom = std::max(current.box.bottom, quad.box.bottom);
        }
    }
    close();
    return texts;
}

// Copies no more whole values than the bytes hold, so passing the byte count, as Shoot does for
// vertices, asks for everything. Value must be trivially copyable.
template <typename Value> std::vector<Value> Copied(const std::vector<uint8_t>& bytes, size_t count)
{
    std::vector<Value> values(std::min(count, bytes.size() / sizeof(Value)));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(Value));
    return values;
}
} // namespace

// An id without a sprite gives an empty list. A quad showing only part of the sprite counts too.
std::vector<MeasuredQuad> Measures::OfSprite(int32_t id) const
{
    std::vector<MeasuredQuad> found;
    const Graphics::Sprite* sprite = registry->GetSprite(id);
    if (!sprite)
        return found;
    // A mirrored sprite can have u0 above u1, while Shoot stores each quad's coordinates as
    // minimum and maximum, so the sprite's are put in order first.
    const float lowU = std::min(sprite->u0, sprite->u1), highU = std::max(sprite->u0, sprite->u1);
    const float lowV = std::min(sprite->v0, sprite->v1), highV = std::max(sprite->v0, sprite->v1);
    for (const MeasuredQuad& quad : quads)
        if (quad.texture == sprite->textures[0].get() && quad.font < 0 && quad.uv.left >= lowU - 1e-4f &&
            quad.uv.right <= highU + 1e-4f && quad.uv.top >= lowV - 1e-4f && quad.uv.bottom <= highV + 1e-4f)
            found.push_back(quad);
    return found;
}

// Compares glyph pointers instead of codes, so spellings that share glyphs in this font both
// match. Each expected code, a space included, needs its own glyph in the run.
bool MeasuredText::Reads(const Graphics::SpriteRegistry& registry, std::string_view expected) const
{
    std::vector<uint32_t> codes;
    Graphics::DecodeUtf8(expected, codes);
    const Graphics::BitmapFont* drawnFont = registry.GetFont(font);
    if (!drawnFont || codes.size() != glyphs.size())
        return false;
    for (size_t i = 0; i < codes.size(); ++i)
        if (drawnFont->GetGlyph(int32_t(codes[i])) != glyphs[i])
            return false;
    return true;
}

// The reference points into texts, so it holds only while these measures live and the list is
// unchanged.
const MeasuredText& Measures::Text(const std::string& text) const
{
    for (const MeasuredText& drawn : texts)
        if (drawn.Reads(*registry, text))
            return drawn;
    throw Common::Exception("No text '" + text + "' was drawn");
}

bool Measures::HasText(const std::string& text) const
{
    return std::any_of(texts.begin(), texts.end(), [&](const MeasuredText& drawn) { return drawn.Reads(*registry, text); });
}

// The tables the loading fills, as they stood before the fixture.
struct ShippedArt::SavedTables
{
    // These initialisers take the copies, so the object has to exist before the loading starts;
    // its destructor writes them back.
    PreloadedSprites preloaded = Preloaded;
    RoleFonts fonts = Fonts;
    GuiSpriteSlots gui = GuiSprites;
    DialoguePersonSprites persons = DialoguePersons;
    std::array<float, 20> metrics;
    SavedTables() { std::copy(std::begin(ScreenMetrics), std::end(ScreenMetrics), metrics.begin()); }
    ~SavedTables()
    {
        Preloaded = preloaded;
        Fonts = fonts;
        GuiSprites = gui;
        DialoguePersons = persons;
        std::copy(metrics.begin(), metrics.end(), std::begin(ScreenMetrics));
    }
};

// One draw engine with the data set loaded into it and its own copy of the sprite record.
struct ShippedArt::Stage
{
    Graphics::DrawEngine& engine;
    TestScreen screen;
    std::unique_ptr<TerrainTiles> tiles;
    std::unique_ptr<FontSet> fontSet;
    PreloadedSprites preloaded{};

    // The engine is given the screen before tiles and fonts are built, and the ids are copied out
    // only after the whole queue has run.
    Stage(Graphics::DrawEngine& engine, GameFiles& files, UserSettings& settings) : engine(engine)
    {
        engine.OnOutputResized(screen);
        tiles = std::make_unique<TerrainTiles>(engine, files);
        fontSet = std::make_unique<FontSet>(settings, *engine.registry, screen, files);
        // Clears what an earlier stage left, so an entry this load does not fill cannot carry the
        // other engine's id.
        Preloaded = {};
        Common::TaskQueue tasks;
        GraphicsPreloader preloader(*engine.registry, *tiles);
        preloader.RegisterTasks(tasks);
        while (tasks.RunFront())
        {
        }
        fontSet->ApplyScreenClass();
        preloaded = Preloaded;
    }
};

namespace
{
// The backend the draw engine's own tests record on.
struct RecordingEngine
{
    // Declared in order of need: the engine takes the system, device and window, so it comes last
    // and is destroyed first.
    Corvane::ptr<Corvane::Graphics::RecordingSystem> system{new Corvane::Graphics::RecordingSystem()};
    Corvane::ptr<Corvane::Graphics::RecordingDevice> device;
    Corvane::ptr<Corvane::Platform::Window> window;
    std::unique_ptr<Graphics::DrawEngine> engine;

    RecordingEngine(int32_t width, int32_t height, GameFiles& files)
        : device(system->CreateDevice(system->GetAdapters()[0]).DynamicCast<Corvane::Graphics::RecordingDevice>())
    {
        Win32Shim::Testing::SetMessageBoxesEnabled(false);
        device->SetShaderGenerator(new Corvane::Graphics::Shaders::GlslGenerator(0, true));
        window = system->GetAdapters()[0]->CreateOptimizedWindow("Shipped art", 0, 0, width, height);
        engine = std::make_unique<Graphics::DrawEngine>(system, device, window, files);
    }
};
} // namespace

// Both backends, so the header needs neither.
struct ShippedArt::Engines
{
    RecordingEngine recording;
    TestSupport::MesaWindow mesa;
    Engines(int32_t width, int32_t height, GameFiles& files)
        : recording(width, height, files), mesa("Shipped art", width, height, files)
    {
    }
};

// The language list has to be loaded before LanguageIndex can search it, and the current language
// is set before constants and fonts load. If a later step throws, saved is still destroyed and
// puts the tables back.
ShippedArt::ShippedArt(int32_t width, int32_t height, const std::string& language)
    : width(width), height(height), language(language), saved(std::make_unique<SavedTables>())
{
    LoadLanguages("Texts/languages.xml", files);
    SetCurrentLanguage(LanguageIndex(language));
    settings.common.language = language;
    constants = std::make_unique<LocalizedConstants>(files);
    for (const char* base : {"Texts/Preload/preload", "Texts/Menu/menu", "Texts/GUI/gui", "Texts/Editor/editor", "Levels/level1_info",
                             "Levels/level2_info", "Levels/level3_info"})
        constants->LoadCommon(base);
    engines = std::make_unique<Engines>(width, height, files);
    recording = std::make_unique<Stage>(*engines->recording.engine, files, settings);
    mesa = std::make_unique<Stage>(*engines->mesa.engine, files, settings);
    // Use switches Preloaded but does not itself assign GuiSprites or DialoguePersons, so one set
    // of ids has to hold for both engines.
    if (std::memcmp(&recording->preloaded, &mesa->preloaded, sizeof(PreloadedSprites)) != 0)
        throw Common::Exception("The two engines gave the data set's sprites different ids");
}

// The stages hold references into the engines and go before them. The saved tables go last,
// because releasing them writes the old values back.
ShippedArt::~ShippedArt()
{
    mesa.reset();
    recording.reset();
    engines.reset();
    saved.reset();
}

void ShippedArt::Use(Stage& stage)
{
    Preloaded = stage.preloaded;
    stage.fontSet->ApplyScreenClass();
}

void ShippedArt::Draw(Stage& stage, const Scene& scene)
{
    Use(stage);
    ViewContext context{*stage.engine.drawer, *stage.engine.metrics, *stage.engine.registry, stage.screen,
                        [this](const std::string& key) { return constants->Get(key); }, nullptr};
    ApplyPresentationTables(context);
    // Lives until Draw returns, so the clear and the scene share one frame, which has ended before
    // Shoot reads its results.
    Graphics::SceneDrawing frame(stage.engine);
    stage.engine.GetContext().ClearColor(0, backdrop);
    scene(context);
}

ShippedShot ShippedArt::Shoot(const std::string& name, const Scene& scene)
{
    ShippedShot shot;
    auto& context = dynamic_cast<Corvane::Graphics::RecordingContext&>(recording->engine.GetContext());
    // The context may already hold draws from loading or earlier shots. With 40 recorded, this
    // shot's begin at index 40.
    const size_t first = context.GetDraws().size();
    context.keepVertices = true;
    Draw(*recording, scene);
    context.keepVertices = false;

    const Graphics::SpriteRegistry& registry = *recording->engine.registry;
    const GlyphIndex glyphs(registry);
    const Corvane::Graphics::FrameBuffer* target = recording->engine.GetSceneTarget().frameBuffer.get();
    shot.measures.registry = &registry;
    const std::vector<Corvane::Graphics::RecordingContext::RecordedDraw>& draws = context.GetDraws();
    for (size_t d = first; d < draws.size(); ++d)
    {
        const auto& draw = draws[d];
        if (draw.state.frameBuffer.get() != target || !draw.indexed || draw.vertexData.empty())
            continue;
        const auto vertices = Copied<Graphics::BatchVertex>(draw.vertexData, draw.vertexData.size());
        const auto indices = Copied<uint16_t>(draw.indexData, size_t(draw.count));
        const Corvane::Graphics::Texture* texture = draw.state.samplers[0].texture.get();
        const int32_t font = glyphs.FontOf(texture);
        // Two triangles per quad.
        for (size_t i = 0; i + 5 < indices.size(); i += 6)
        {
            MeasuredQuad quad;
            quad.texture = texture;
            quad.font = font;
            bool first = true;
            // Two triangles such as 0, 1, 2 and 2, 3, 0 visit all four corners, so minimum and
            // maximum give the bounds whatever the index order. The colour is the first vertex's
            // alone.
            for (size_t k = i; k < i + 6; ++k)
            {
                const Graphics::BatchVertex& v = vertices.at(indices[k]);
                if (first)
                {
                    quad.box = {v.x, v.y, v.x, v.y};
                    quad.uv = {v.u, v.v, v.u, v.v};
                    quad.colour = {v.red, v.green, v.blue, v.alpha};
                    first = false;
                }
                quad.box = {std::min(quad.box.left, v.x), std::min(quad.box.top, v.y), std::max(quad.box.right, v.x),
                            std::max(quad.box.bottom, v.y)};
                quad.uv = {std::min(quad.uv.left, v.u), std::min(quad.uv.top, v.v), std::max(quad.uv.right, v.u),
                           std::max(quad.uv.bottom, v.v)};
            }
            if (font >= 0)
                quad.code = glyphs.GlyphOf(font, quad.uv.left, quad.uv.top).first;
            shot.measures.quads.push_back(quad);
        }
    }
    // Works on the quads of all the draws together, so a text split between two batches is still
    // gathered as one.
    shot.measures.texts = GatherTexts(shot.measures.quads, glyphs, registry);

    Draw(*mesa, scene);
    shot.pixels = engines->mesa.ReadScene();
    TestSupport::MakeOpaque(shot.pixels);
    TestSupport::WritePng(std::string(VERMORA_BINARY_DIR "/Shipped-") + name + "-" + std::to_string(width) + "x" +
                              std::to_string(height) + "-" + language + ".png",
                          shot.pixels, width, height);
    // Leaves the tables matching the registry the measures point to, so ids from Preloaded can be
    // passed to OfSprite. That pointer also means the shot must not outlive this fixture.
    Use(*recording);
    return shot;
}

// Both axes need a share above twice the tolerance. With 1, spans of 0 to 10 and 8 to 20 share 2
// and do not overlap; with the second starting at 7 they share 3 and do.
bool Overlap(const Graphics::Rect& a, const Graphics::Rect& b, float tolerance)
{
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 2 * tolerance &&
           std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 2 * tolerance;
}

// The bounds are inclusive: with tolerance 1 and an outer right of 100, a right of 101 passes and
// 101.5 fails.
bool Inside(const Graphics::Rect& box, const Graphics::Rect& outer, float tolerance)
{
    return box.left >= outer.left - tolerance && box.top >= outer.top - tolerance &&
           box.right <= outer.right + tolerance && box.bottom <= outer.bottom + tolerance;
}

// Starts from the first box, since a default one could draw the origin into the result.
Graphics::Rect Union(const std::vector<MeasuredQuad>& quads)
{
    if (quads.empty())
        return {};
    Graphics::Rect box = quads[0].box;
    for (const MeasuredQuad& quad : quads)
        box = {std::min(box.left, quad.box.left), std::min(box.top, quad.box.top), std::max(box.right, quad.box.right),
               std::max(box.bottom, quad.box.bottom)};
    return box;
}

std::string Describe(const Graphics::Rect& box)
{
    char text[96];
    std::snprintf(text, sizeof(text), "(%.1f, %.1f)-(%.1f, %.1f)", double(box.left), double(box.top),
                  double(box.right), double(box.bottom));
    return text;
}
} // namespace Vermora::Render::Testing
