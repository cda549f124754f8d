/*
 * Turns the dialogue engine's state into sound and picture. Update drains the engine's events,
 * plays their sounds and runs the half-second timer of the advance mark. Draw changes nothing: it
 * reads the engine afresh and paints the modal overlay, the mark, the person cards and then the
 * balloons. The balloons are first laid out from newest to oldest, then painted piece by piece, so
 * positions follow the engine's state and the output size at each draw.
 */
#include "render/DialogueView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "dialogues/DialogueEngine.h"
#include "input/InputDeviceIndicator.h"
#include "render/ViewContext.h"
#include "render/sound/SoundCatalogue.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::BlendMode Alpha = Graphics::BlendMode::Alpha;
// The persons the view draws: prof, jeka, shpilka (the user has no card).
constexpr int32_t DrawnPersons = 3;

// Quadratic ease-out on 0 to 1: the ends stay put and 0.5 becomes 0.75.
float Ease(float t)
{
    return t * (2 - t);
}
} // namespace

DialogueView::DialogueView(Dialogues::DialogueEngine& engine, const ViewContext& context,
                           const InputDeviceIndicator& indicator, const DialogueSprites& sprites, Random random)
    : engine(engine), context(context), indicator(indicator), sprites(sprites), random(std::move(random))
{
}

// Stereo pan for a place on the screen: place 2, the left corner, plays fully left at -1 and place
// 3 fully right at 1. A position outside 0 to 7 plays in the centre.
float DialogueView::PanOf(int32_t position)
{
    constexpr float Pans[] = {-0.1f, 0.1f, -1.0f, 1.0f, -0.1f, -0.1f, 0.1f, 0.1f};
    return position >= 0 && position < 8 ? Pans[position] : 0.0f;
}

void DialogueView::Update(float dt)
{
    // The countdown runs before the events are read, so a timer started in this call keeps its
    // full half second until the next one.
    timerRemaining -= dt;
    if (timerRunning && timerRemaining <= 0)
    {
        timerRunning = false;
        timerRemaining = 0;
    }
    // Takes every queued event in one go; kind 0 marks the empty queue and ends the loop.
    for (Dialogues::DialogueEvent event = engine.PopEvent(); event.kind != 0; event = engine.PopEvent())
    {
        const float pan = PanOf(event.value);
        switch (event.kind)
        {
        case 1:
            // One of three variants is picked at random.
            context.Play(SoundCatalogue::ReplicShow[size_t(random() % 3)], pan);
            break;
        case 2:
            context.Play(SoundCatalogue::ProfReplic, pan);
            break;
        case 3:
            context.Play(SoundCatalogue::JekaReplic, pan);
            break;
        case 4:
            context.Play(SoundCatalogue::ShpilkaReplic, pan);
            break;
        case 5:
            context.Play(SoundCatalogue::ReplicsShift, pan);
            break;
        case 6:
            context.Play(SoundCatalogue::ShowChar, pan);
            break;
        case 7:
            context.Play(SoundCatalogue::HideChar, pan);
            break;
        case 8:
            // A further event while the timer runs starts it again from the full period.
            timerPeriod = 0.5f;
            timerRemaining = 0.5f;
            timerRunning = true;
            break;
        default:
            break;
        }
    }
}

void DialogueView::Draw() const
{
    if (!engine.IsActive())
        return;
    // The overlay goes first so that persons and balloons lie on top of it, and it is drawn even
    // with the interface switched off.
    if (engine.IsModal())
        DrawModalOverlay();
    if (!context.interfaceOn)
        return;
    DrawAdvanceMark();
    DrawPersons();
    const std::vector<Dialogues::DialogueBalloon>& replicas = engine.GetBalloons();
    for (const Balloon& balloon : LayoutReplicas())
    {
        // The layout leaves some replicas out, so a balloon finds its text through its replica
        // index, not through its own position in the list.
        const char* text = replicas[size_t(balloon.replica)].text.c_str();
        DrawBalloon(balloon, text, true);
        DrawBalloon(balloon, text, false);
    }
}

void DialogueView::DrawModalOverlay() const
{
    const float w = context.Width(), h = context.Height();
    const float b = context.SpriteWidth(sprites.fade);
    // Guards the divisions below against a sprite without width. The tile is taken as square, its
    // width serving both axes.
    if (b > 0)
    {
        // Rounds up to cover the whole width: 1000 over tiles of 256 gives 4 columns, 1024 pixels
        // in all.
        const auto columns = int32_t(std::floor(w / b + 1));
        const auto rows = int32_t(std::floor(h / b + 1));
        for (int32_t i = 0; i < columns; ++i)
            for (int32_t j = 0; j < rows; ++j)
                context.drawer.DrawSprite(float(i) * b, float(j) * b, sprites.fade, Graphics::Colour{1, 1, 1, 0.5f},
                                          Graphics::BlendMode::Darken);
    }
    // The prompt is drawn only while the slow blink phase is set, which makes it flash.
    if (!context.slowBlink)
        return;
    const int32_t font = context.fonts.small;
    std::string caption =
        context.Text(indicator.GetCurrent() == InputDeviceIndicator::Gamepad ? "Button A" : "Space");
    std::string rest = " " + context.Text("- continue");
    // Centred on the width of both parts together, because the line is drawn as two texts: the
    // button name in red, then the rest in white from where the name ends.
    const float x = w / 2 - context.TextWidth(font, caption + rest) / 2;
    const float y = context.Metric(2);
    context.DrawTextShade(x, y, font, caption + rest, ViewColours::Shadow);
    context.drawer.DrawText(std::floor(x + 0.5f), std::floor(y + 0.5f), font, caption, ViewColours::Red);
    context.drawer.DrawText(std::floor(x + context.TextWidth(font, caption) + 0.5f), std::floor(y + 0.5f), font, rest,
                            ViewColours::White);
}

void DialogueView::DrawAdvanceMark() const
{
    if (!timerRunning)
        return;
    // Share of the time left, from 1 down to 0. The check on the period avoids a division by zero.
    const float r = timerPeriod > 0 ? std::max(0.0f, timerRemaining / timerPeriod) : 0.0f;
    // Three passes hold the mark near full size and let it collapse at the end: with half the time
    // left the scale is still about 0.996, with a tenth left about 0.57.
    const float s = Ease(Ease(Ease(r)));
    const float x = (context.Width() + context.Metric(18)) / 2 + 1.5f * context.SpriteWidth(sprites.timer);
    const float y = context.Height() / 3;
    // The shadow's offset shrinks with the mark, so the two close up together.
    context.drawer.DrawSpriteRotated(x + 2 * s, y + 2 * s, sprites.timer, s, 0, ViewColours::Shadow, Alpha);
    context.drawer.DrawSpriteRotated(std::floor(x), std::floor(y), sprites.timer, s, 0, ViewColours::White, Alpha);
}

// Finds where a person's card stands and how far it has appeared. Places 0, 1, 5, 6 and 7 grow in
// on the spot with the appearance value; the corner places 2 and 3 keep full scale and slide in.
DialogueView::CardPlace DialogueView::PlaceCard(int32_t person) const
{
    const Dialogues::DialogueSpeaker& card = engine.GetSpeakers()[size_t(person)];
    const int32_t position = card.place;
    CardPlace place;
    // The variant must be chosen before the sizes are read, since it decides which body sprite is
    // measured.
    place.variant = position == 0 || position == 1 || position == 6 ? 0 : 1;
    const int32_t body = sprites.bodies[size_t(person)][size_t(place.variant)];
    const float bw = context.SpriteWidth(body), bh = context.SpriteHeight(body);
    const float w = context.Width(), h = context.Height();
    const float p = card.appearance;
    const float c = context.Metric(18);
    // Distance a corner card still has to travel: a body 200 high at appearance 0.25 stands 150
    // outside on both axes, and at 1 it sits on the corner itself.
    const float k = bh * (1 - p);
    switch (position)
    {
    case 0:
        place = {w / 2 - c / 2 - bw / 2, h / 2 + context.Metric(5), 0, p, place.variant};
        break;
    case 1:
        place = {w / 2 + c / 2 + bw / 2, h / 2 + context.Metric(5), 0, p, place.variant};
        break;
    case 2:
        place = {-k, h + k, 0.7f, 1, place.variant};
        break;
    case 3:
        place = {w + k, h + k, -0.7f, 1, place.variant};
        break;
    case 5:
    case 6:
    case 7:
    {
        // Places 5, 6 and 7 map to table points 0, 1 and 2.
        const DialogueSprites::Point& point = sprites.tablePoints[size_t(position - 5)];
        place = {point.x, point.y, 0, p, place.variant};
        break;
    }
    default:
        // Place 4 and unknown places get scale 0, so the card does not show.
        place = {0, 0, 0, 0, place.variant};
        break;
    }
    return place;
}

void DialogueView::DrawPersons() const
{
    const auto& speakers = engine.GetSpeakers();
    for (int32_t person = 0; person < DrawnPersons; ++person)
    {
        const Dialogues::DialogueSpeaker& card = speakers[size_t(person)];
        if (!card.visible)
            continue;
        const CardPlace place = PlaceCard(person);
        const int32_t body = sprites.bodies[size_t(person)][size_t(place.variant)];
        // The emotion indexes five faces, so an out-of-range value is drawn as the nearest one: -1
        // as 0, 7 as 4.
        const int32_t emotion = std::clamp(card.emotion, 0, 4);
        const int32_t face = sprites.emotions[size_t(person)][size_t(emotion)][size_t(place.variant)];
        // Both shadows are drawn before the body and face, otherwise the face would cast its
        // shadow onto the body.
        for (int32_t sprite : {body, face})
            context.drawer.DrawSpriteRotated(std::floor(place.x + 2), std::floor(place.y + 2), sprite, place.scale,
                                             place.angle, ViewColours::Shadow, Alpha);
        for (int32_t sprite : {body, face})
            context.drawer.DrawSpriteRotated(std::floor(place.x), std::floor(place.y), sprite, place.scale,
                                             place.angle, ViewColours::White, Alpha);
    }
}

// Places the balloons from newest to oldest, because each one takes its room first and pushes the
// older ones further up. The result keeps that order and omits balloons that lie wholly above the
// top edge.
std::vector<DialogueView::Balloon> DialogueView::LayoutReplicas() const
{
    const std::vector<Dialogues::DialogueBalloon>& replicas = engine.GetBalloons();
    const float w = context.Width(), h = context.Height();
    const float pad = context.Metric(4);
    const float gap = context.Metric(9);
    // Starting height of the column shared by places 0 and 1, and the yardstick for fading older
    // balloons below.
    const float cursor0 = h / 2 - context.Metric(17);
    float cursor = cursor0;
    // The table balloons stack from the top edge in columns of their own.
    std::array<float, 3> tableCursors{};
    // One body height stands in for all persons when corner balloons are set clear of the cards.
    const float bj = context.SpriteHeight(sprites.bodies[1][1]);
    const DialogueSprites::Point& t1 = sprites.tablePoints[0];
    const DialogueSprites::Point& t2 = sprites.tablePoints[1];
    const DialogueSprites::Point& t3 = sprites.tablePoints[2];
    // This is -1 for an empty list, so the loop does not run.
    const auto newest = int32_t(replicas.size()) - 1;
    std::vector<Balloon> balloons;
    for (int32_t index = newest; index >= 0; --index)
    {
        const Dialogues::DialogueBalloon& replica = replicas[size_t(index)];
        const int32_t kind = replica.place;
        // These places have no balloon; skipping them here leaves the columns where they are.
        if (kind < 0 || kind > 7 || kind == 4)
            continue;
        const bool corner = kind == 2 || kind == 3;
        const bool table = kind >= 5;
        Balloon balloon;
        balloon.replica = index;
        balloon.font = kind <= 1 ? context.fonts.text : context.fonts.largeText;
        const float wrap = std::trunc(context.Metric(kind <= 1 ? 18 : 19));
        // Measured without the padding, which is added again to the box size below.
        Graphics::TextSize size = context.metrics.MeasureTextInBox(balloon.font, wrap - 2 * pad, replica.text);
        float tw = size.width, th = size.height;
        if (tw < wrap / 2)
        {
            // Short texts get a box of at least half the wrap width, with the text moved in to the
            // middle: wrap 300 and text 100 give 150 and an inset of 25.
            balloon.insetX = (wrap / 2 - tw) / 2;
            tw = wrap / 2;
        }
        if (corner && th < 2 * pad)
        {
            // The inset needs the measured height, so it is taken before th is raised: pad 16 and
            // height 20 give inset 6 and height 32.
            balloon.insetY = pad - th / 2;
            th = 2 * pad;
        }
        balloon.width = int32_t(std::trunc(tw + 2 * pad));
        balloon.height = int32_t(std::trunc(th + 2 * pad));
        // A reference, so the steps taken below move the right column for the next older balloon.
        float& column = table ? tableCursors[size_t(kind - 5)] : cursor;
        // Puts the bottom edge at column + 4 * pad whatever the text height: column 300, pad 16
        // and height 40 give top 292 and bottom 364. Corner places replace y below.
        float x = 0, y = column - th + 2 * pad;
        // Table places keep their own number as the arrow code; the other cases swap it for the
        // arrow's side.
        balloon.arrow = kind;
        switch (kind)
        {
        case 0:
            balloon.arrow = 2;
            // Places 0 and 1 share one centred column of the wrap width: 0 keeps to its left edge,
            // 1 to its right edge.
            x = w / 2 - wrap / 2;
            break;
        case 1:
            balloon.arrow = 3;
            x = w / 2 + wrap / 2 - (tw + 2 * pad);
            break;
        case 2:
            balloon.arrow = 0;
            x = bj;
            // Corner balloons sit a fixed gap above the bottom edge and ignore the column.
            y = h - (th + 2 * pad + gap);
            break;
        case 3:
            balloon.arrow = 1;
            x = w - bj - (tw + 2 * pad);
            y = h - (th + 2 * pad + gap);
            break;
        case 5:
            // The three table columns stand side by side around the middle table point, 5 pixels
            // apart: this one ends left of the middle column, place 7 starts right of it.
            x = t2.x - wrap / 2 - 5 - (tw + 2 * pad);
            // Anchors are measured from the balloon's left edge; DrawBalloon later limits them to
            // the box.
            balloon.arrowAnchor = t1.x - x - 2 * pad;
            break;
        case 6:
            x = t2.x - wrap / 2;
            balloon.arrowAnchor = wrap / 2 - 1.6f * pad;
            break;
        default:
            x = t2.x + wrap / 2 + 5;
            balloon.arrowAnchor = t3.x - x + 2 * pad;
            break;
        }
        balloon.x = int32_t(std::trunc(x));
        balloon.y = int32_t(std::trunc(y));
        const float bottom = y + th + 2 * pad;
        // Corner balloons do not stack: they leave the column alone and take the replica's alpha
        // without the fading of older ones.
        if (corner)
        {
            balloon.alpha = replica.alpha;
            if (bottom > 0)
                balloons.push_back(balloon);
            continue;
        }
        const float step = th + 2 * pad + gap;
        if (index == newest && engine.IsShifting())
        {
            // The older balloons glide up by one step while the shift runs; the newest shows after it.
            column -= replica.alpha * step;
            continue;
        }
        // Leaves exactly one gap between this balloon's top and the bottom of the next older one
        // in the column.
        column -= step;
        float alpha = 1;
        if (index != newest)
            // A short output has no room above the persons: the older balloons stay faint.
            alpha = cursor0 > 0 ? std::clamp(0.3f + 0.5f * bottom / cursor0, 0.0f, 1.0f) : 0.3f;
        balloon.alpha = alpha * replica.alpha;
        // Only the drawing is skipped; the column has already moved on.
        if (bottom > 0)
            balloons.push_back(balloon);
    }
    return balloons;
}

// Paints one balloon from four corner sprites, a stretched filler and an arrow. The shadow pass
// draws the same shape in black, 2 pixels down and right.
void DialogueView::DrawBalloon(const Balloon& balloon, const char* text, bool shadow) const
{
    // Only fully shown balloons cast a shadow.
    if (shadow && balloon.alpha < 1)
        return;
    const float offset = shadow ? 2 : 0;
    const float x = float(balloon.x) + offset, y = float(balloon.y) + offset;
    const float width = float(balloon.width), height = float(balloon.height);
    const Graphics::Colour colour = shadow ? WithAlpha(ViewColours::Black, balloon.alpha)
                                           : WithAlpha(ViewColours::White, balloon.alpha);
    Graphics::SpriteDrawer& drawer = context.drawer;
    // The first corner's width serves as the size of all four, on both axes.
    const float c = context.SpriteWidth(sprites.corners[0]);
    drawer.DrawSprite(x, y, sprites.corners[0], colour, Alpha);
    drawer.DrawSprite(x + width - c, y, sprites.corners[1], colour, Alpha);
    drawer.DrawSprite(x, y + height - c, sprites.corners[2], colour, Alpha);
    drawer.DrawSprite(x + width - c, y + height - c, sprites.corners[3], colour, Alpha);
    // Four edges and the middle meet the corners without overlapping, so a half-transparent
    // balloon shows no darker seams. At width 200 and corner 16 the top edge runs from 16 to 184.
    for (const Graphics::Rect& r :
         {Graphics::Rect{x + c, y, x + width - c, y + c}, Graphics::Rect{x + c, y + height - c, x + width - c, y + height},
          Graphics::Rect{x, y + c, x + c, y + height - c}, Graphics::Rect{x + width - c, y + c, x + width, y + height - c},
          Graphics::Rect{x + c, y + c, x + width - c, y + height - c}})
        drawer.DrawSpriteInRect(sprites.balloon, r, colour, Alpha);
    switch (balloon.arrow)
    {
    case 0:
        drawer.DrawSprite(x - 13, y + 25, sprites.arrows[0], colour, Alpha);
        break;
    case 1:
        drawer.DrawSprite(x + width, y + 25, sprites.arrows[1], colour, Alpha);
        break;
    case 2:
        drawer.DrawSprite(x + 20, y + height, sprites.arrows[2], colour, Alpha);
        break;
    case 3:
        drawer.DrawSprite(x + width - 75, y + height, sprites.arrows[3], colour, Alpha);
        break;
    case 5:
    case 6:
    {
        // Under the balloon, towards the table person; the centre one too, so it never covers the text.
        const float k = std::max(c, std::min(balloon.arrowAnchor - context.SpriteWidth(sprites.arrows[3]), width - c));
        // Here k is at least one corner width, even when the anchor lies further left, so the
        // arrow does not start under the corner.
        drawer.DrawSprite(x + k, y + height, sprites.arrows[3], colour, Alpha);
        break;
    }
    case 7:
    {
        const float arrowWidth = context.SpriteWidth(sprites.arrows[2]);
        float k = std::max(c, balloon.arrowAnchor);
        // Keeps the arrow's right end off the corner: width 200, corner 16, arrow 40 and anchor
        // 190 give 144 instead of 190.
        if (k + arrowWidth > width - c)
            k = width - c - arrowWidth;
        drawer.DrawSprite(x + k, y + height, sprites.arrows[2], colour, Alpha);
        break;
    }
    default:
        break;
    }
    // The text itself casts no shadow.
    if (shadow)
        return;
    // Has to be the same padding as in LayoutReplicas, since taking it off the box gives back the
    // text area found there, up to the rounding to whole pixels.
    const float pad = context.Metric(4);
    drawer.DrawTextInBox(balloon.font, x + pad + balloon.insetX, y + pad + balloon.insetY, width - 2 * pad,
                         height - 2 * pad, text, WithAlpha(ViewColours::Black, balloon.alpha),
                         WithAlpha(ViewColours::Red, balloon.alpha));
}
} // namespace Vermora::Render
