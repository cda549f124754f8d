#pragma once

namespace Common {

// Receiver of the output size in pixels and of the user's display scale.
class Screen {
public:
    virtual ~Screen() = default;
    // Answers whether the output is landscape (wider than high).
    virtual bool Resize(float width, float height) = 0;
    virtual void SetScale(float scale) { userScale = scale; }

    float GetWidth() const { return screenWidth; }
    float GetHeight() const { return screenHeight; }
    float GetScale() const { return userScale; }

protected:
    float screenWidth = 0;
    float screenHeight = 0;
    float userScale = 1.0f;
};

} // namespace Common
