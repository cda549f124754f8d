#pragma once

#include "game/Object.h"

#include <cstdint>
#include <memory>

namespace Vermora::Game
{

// A berry plant: sprouts to its size in 2.5 s, puts out one berry half way, and once the
// berry is gone withers for 20 s and leaves. Never seen by exposed-only queries.
class BerryRoot : public Object
{
public:
    // editing: built by the editor, which shows the plant complete with its berry.
    BerryRoot(const ObjectParams& params, IObjectService* owner, bool editing, int32_t black);

    bool Tick(zloat dt) override;
    // The editor's resize carries the berry along.
    void SetSize(zloat value) override;
    // Removes the berry with the root.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;

    void SetPosition(zloat newX, zloat newY) { MoveTo(newX, newY); }

    Object* GetBerry() const;
    bool IsGrowing() const { return growing; }
    bool IsBerryMade() const { return berryMade; }
    zloat GetTargetSize() const { return targetSize; }
    zloat GetProgress() const { return progress; }
    bool IsEditing() const { return editing; }
    int32_t GetBlack() const { return black; }

private:
    void MakeBerry();
    void ShowProgress();

    std::shared_ptr<Object::Watcher> berry;
    bool growing;
    bool berryMade;
    zloat targetSize;
    zloat progress; // 0..1
    bool editing;
    int32_t black; // 1 for a black berry plant, 0 for a red one
};

} // namespace Vermora::Game
