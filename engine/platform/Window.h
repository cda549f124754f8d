#pragma once

#include "engine/base/Handler.h"
#include "engine/base/Object.h"
#include "engine/base/ptr.h"

#include <cstdint>
#include <string>

namespace Corvane::Graphics
{
class RawTextureData;
} // namespace Corvane::Graphics

namespace Corvane::Platform
{
// The game window.
class Window : public Object
{
public:
    class Icon : public Object
    {
    };

    class Cursor : public Object
    {
    };

    virtual void SetTitle(const std::string& title) = 0;
    virtual void Close() = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual float GetDPIScale() = 0;
    // The outer rectangle in screen coordinates.
    virtual void GetRect(int32_t& left, int32_t& top, int32_t& width, int32_t& height) = 0;
    // Runs the message loop, one frame per turn, until the window is gone; then releases the handler.
    virtual void Run(Handler* handler) = 0;
    // Client coordinates.
    virtual void SetCursorPosition(int32_t x, int32_t y) = 0;
    virtual ptr<Icon> CreateIcon(const Graphics::RawTextureData& image) = 0;
    virtual void SetIcon(ptr<Icon> icon) = 0;
    virtual ptr<Cursor> CreateCursor(const Graphics::RawTextureData& image, int32_t hotSpotX, int32_t hotSpotY) = 0;
    virtual void SetCursor(ptr<Cursor> cursor) = 0;
};
} // namespace Corvane::Platform
