#pragma once

#include <functional>

namespace Vermora::Virevoru
{
// The screen fader: three channels (the cover, the glass and the loading transition), each a
// target and a level that the fader's own update moves toward it. It starts covered with the
// glass shown.
class IFader
{
public:
    virtual ~IFader() = default;
    virtual void ShowGlass() = 0;
    virtual void HideGlass() = 0;
    // Glass target set and its level exactly 1.
    virtual bool IsGlassShown() = 0;
    virtual void Uncover() = 0;
    // Cover target clear and its level exactly 0.
    virtual bool IsUncovered() = 0;
    // Covers and calls the continuation once, from the fader's update, when the cover level is 1.
    virtual void CoverThen(std::function<void()> continuation) = 0;
    virtual void Cover() = 0;
    // Cover target set and its level exactly 1.
    virtual bool IsCovered() = 0;
    virtual void BeginTransition() = 0;
    virtual void EndTransition() = 0;
    virtual bool IsTransitionOn() = 0;
    virtual bool IsTransitionOff() = 0;
};
} // namespace Vermora::Virevoru
