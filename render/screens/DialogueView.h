#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Vermora
{
class InputDeviceIndicator;
namespace Dialogues
{
class DialogueEngine;
}
} // namespace Vermora

namespace Vermora::Render
{
struct ViewContext;

// The dialogue view's pictures; persons in the normal (0) and large (1) size of the screen class.
struct DialogueSprites
{
    int32_t fade = 0;
    int32_t timer = 0;
    int32_t balloon = 0;
    // Top left, top right, bottom left, bottom right.
    std::array<int32_t, 4> corners{};
    // Horizontal left, horizontal right, vertical left, vertical right.
    std::array<int32_t, 4> arrows{};
    // Per person (prof, jeka, shpilka) and size.
    std::array<std::array<int32_t, 2>, 3> bodies{};
    std::array<std::array<std::array<int32_t, 2>, 5>, 3> emotions{};
    // The table places left, centre and right (cards 5-7); nothing sets them yet, so they stay at the origin.
    struct Point
    {
        float x = 0, y = 0;
    };
    std::array<Point, 3> tablePoints{};
};

// The running dialogue: person cards, replica balloons stacked above the persons or beside the corner persons,
// the veil with the continue prompt, the advance mark, and the dialogue's sounds.
class DialogueView
{
public:
    using Random = std::function<int()>;

    DialogueView(Dialogues::DialogueEngine& engine, const ViewContext& context,
                 const InputDeviceIndicator& indicator, const DialogueSprites& sprites, Random random);

    // Plays every queued event, drawn or not.
    void Update(float dt);
    void Draw() const;

    // Where a balloon goes: its box, the text inset, its arrow kind and whether it is drawn.
    struct Balloon
    {
        int32_t replica = -1;
        int32_t x = 0, y = 0, width = 0, height = 0;
        float insetX = 0, insetY = 0;
        int32_t arrow = -1;
        // The table arrows' offset from the balloon's left edge.
        float arrowAnchor = 0;
        float alpha = 0;
        int32_t font = -1;
    };
    // The drawn balloons, newest first.
    std::vector<Balloon> LayoutReplicas() const;
    // A card's place: x, y, angle, scale; scale 0 for a place without a card.
    struct CardPlace
    {
        float x = 0, y = 0, angle = 0, scale = 0;
        int32_t variant = 0;
    };
    CardPlace PlaceCard(int32_t person) const;
    static float PanOf(int32_t position);

    bool IsAcknowledging() const { return timerRunning; }

private:
    void DrawModalOverlay() const;
    void DrawAdvanceMark() const;
    void DrawPersons() const;
    void DrawBalloon(const Balloon& balloon, const char* text, bool shadow) const;

    Dialogues::DialogueEngine& engine;
    const ViewContext& context;
    const InputDeviceIndicator& indicator;
    const DialogueSprites& sprites;
    Random random;
    float timerRemaining = 0;
    float timerPeriod = 0;
    bool timerRunning = false;
};
} // namespace Vermora::Render
