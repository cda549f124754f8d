/*
 * Holds the state and default behaviour shared by level objects. Sizes are clamped to the object's
 * limits before StoreSize derives the normalised size, and events go to the owner and then the
 * view. The watcher made at construction lets others notice the object's death.
 */
#include "game/Object.h"

#include "engine/base/StreamWriter.h"
#include "game/IObjectService.h"
#include "game/IObjectView.h"

namespace Vermora::Game {

namespace {

constexpr zloat Half = zloat::FromBits(0x3F000000);

void WriteZloat(Corvane::StreamWriter& writer, zloat value)
{
    uint32_t bits = value.Bits();
    // Lowest byte first whatever the machine's own order: 0x11223344 is written as 44 33 22 11.
    uint8_t bytes[4] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
    writer.Write(bytes, 4);
}

void WriteByte(Corvane::StreamWriter& writer, uint8_t value)
{
    writer.Write(&value, 1);
}

} // namespace

Object::Object(const ObjectParams& params, IObjectService* owner, zloat boundsBaseSize, zloat displayBaseSize,
    zloat minSize, zloat maxSize)
    : kind(params.kind), name(params.name), x(params.x), y(params.y), boundsBaseSize(boundsBaseSize),
      displayBaseSize(displayBaseSize), direction(params.direction), owner(owner), minSize(minSize),
      maxSize(maxSize)
{
    // Clamped here because a virtual SetSize called from a constructor would not reach a derived
    // override. With limits 1 and 2, a size of 3 becomes 2.
    zloat s = params.size;
    if (s < minSize)
        s = minSize;
    if (maxSize < s)
        s = maxSize;
    StoreSize(s);
    watcherHolder = std::make_shared<Watcher>(this);
}

Object::~Object()
{
    // Other holders may keep the watcher alive longer than the object, so its pointer is cleared.
    watcherHolder->object = nullptr;
}

void Object::BeginTick()
{
}

void Object::SetSize(zloat s)
{
    if (s < minSize)
        s = minSize;
    if (maxSize < s)
        s = maxSize;
    StoreSize(s);
}

void Object::SetDirection(zloat d)
{
    direction = d;
}

void Object::SetSpeed(zloat)
{
}

void Object::SetName(const std::string& newName)
{
    name = newName;
}

void Object::OnRemove()
{
}

void Object::WriteState(Corvane::StreamWriter& writer) const
{
    writer.WriteShortly(flags);
    writer.WriteShortly(uint32_t(kind));
    // The length precedes the characters, as the name has no terminator.
    writer.WriteShortly(uint32_t(name.size()));
    writer.Write(name.data(), uint32_t(name.size()));
    WriteByte(writer, alive ? 1 : 0);
    WriteByte(writer, exposed ? 1 : 0);
    for (zloat value : {x, y, elevation, reach, boundsBaseSize, displayBaseSize, direction, size, normalisedSize,
             minSize, maxSize})
        WriteZloat(writer, value);
    WriteByte(writer, 0);
}

void Object::SendEvent(const std::string& event, Object* other)
{
    if (owner)
        owner->OnObjectEvent(this, event, other);
    if (view)
        view->OnEvent(event, other);
}

void Object::StoreSize(zloat s)
{
    size = s;
    // Maps the limits to 0 and 1: size 1.5 between 1 and 3 gives 0.25. The limits must differ, and
    // s is not clamped here.
    normalisedSize = (s - minSize) / (maxSize - minSize);
}

void Object::MoveTo(zloat newX, zloat newY)
{
    x = newX;
    y = newY;
}

zloat Object::GetRadius() const
{
    return (boundsBaseSize * size) * Half;
}

zloat Object::GetScaledSize() const
{
    return boundsBaseSize * size;
}

} // namespace Vermora::Game
