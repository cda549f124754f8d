#pragma once

namespace Vermora
{
class LevelSet;
}

namespace Vermora::Render
{
struct ViewContext;

// The current level's notice: a tilted egg with the level's number, its title and its description.
class NoticePopupView
{
public:
    NoticePopupView(const ViewContext& context, const LevelSet& levels) : context(context), levels(levels) {}

    // With full at full strength, otherwise at the popup's alpha (nothing at 0).
    void Draw(bool full) const;

    // Set to 1 when play starts after the level's introduction; lowered by the frames.
    float alpha = 0;

private:
    const ViewContext& context;
    const LevelSet& levels;
};
} // namespace Vermora::Render
