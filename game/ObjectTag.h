#pragma once

#include "game/CellRange.h"
#include "zloat/Zloat.h"

#include <cstdint>

namespace Vermora::Game {

class IObjectView;

// Identity of a game object and the engine's filing bookkeeping.
class ObjectTag {
public:
    ObjectTag();
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag&) = delete;
    virtual ~ObjectTag();

    int32_t GetId() const { return id; }

    // Number of tags constructed and not yet destroyed.
    static int32_t GetLiveCount();
    // Test hook: the id the next tag takes (before the wrap check).
    static void SetNextId(int32_t next);

    IObjectView* view = nullptr; // owned by the presentation
    bool needsFiling = true;
    bool queryMark = false;
    bool gathered = false; // the scene gatherer's per-frame mark, no part of the world's record
    CellRange boundsCells;
    CellRange displayCells;
    zloat filedX;
    zloat filedY;
    zloat filedSize;

private:
    int32_t id;
};

} // namespace Vermora::Game
