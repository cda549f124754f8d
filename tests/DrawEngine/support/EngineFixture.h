#pragma once

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/GameFiles.h"
#include "engine/base/Exception.h"
#include "engine/base/ptr.h"
#include "engine/graphics/shaders/ShaderGenerator.h"
#include "tests/game/support/DataFolder.h"
#include "tests/support/graphics/RecordingContext.h"
#include "tests/support/graphics/RecordingDevice.h"
#include "tests/support/graphics/RecordingPresenter.h"
#include "tests/support/graphics/RecordingSystem.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Vermora::Graphics::Testing
{
// The message of the game or engine error the call raises, or "" when it raises none.
template <typename Call> std::string ErrorOf(Call call)
{
    try
    {
        call();
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (Corvane::Exception* error)
    {
        return Corvane::ptr<Corvane::Exception>::FromRaw(error)->GetText();
    }
    return "";
}

// A serialized 8-bit RGBA texture of one colour, as the game's ".png" files hold.
std::string TextureFile(int32_t width, int32_t height, uint32_t rgba = 0xFFFFFFFF);

// The recording backend with a GLSL generator, a data folder as the game folder and its file service;
// the draw engine is made on demand over a window of the given size.
class EngineFixture : public ::testing::Test
{
protected:
    EngineFixture();
    ~EngineFixture() override;

    DrawEngine& MakeEngine(int32_t width = 320, int32_t height = 240, uint32_t dpi = 96);
    Corvane::Graphics::RecordingContext& Context();
    Corvane::Graphics::RecordingPresenter& Presenter();
    const std::vector<Corvane::Graphics::RecordingContext::RecordedDraw>& Draws() { return Context().GetDraws(); }
    // The vertices of the last upload.
    std::vector<BatchVertex> UploadedVertices();
    std::vector<uint16_t> UploadedIndices();
    // The calls logged since the last take, only those starting with one of the prefixes.
    std::vector<std::string> Calls(const std::vector<std::string>& prefixes);

    Vermora::Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
    Corvane::ptr<Corvane::Graphics::RecordingSystem> system;
    Corvane::ptr<Corvane::Graphics::RecordingDevice> device;
    Corvane::ptr<Corvane::Platform::Window> window;
    std::unique_ptr<DrawEngine> engine;
};
} // namespace Vermora::Graphics::Testing
