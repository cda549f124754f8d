#pragma once

#include "game/objects/base/Anchor.h"
#include "game/objects/base/Stand.h"

#include <cstdint>
#include <memory>

namespace Vermora::Game
{

// A tall obstacle that creatures and worms bump into; it carries an anchor at a fixed
// offset for the presentation. A dry tree only stands.
class Tree : public Stand
{
public:
    // type: 0..5 (dry 1..3, live 1..3); the anchor lies anchorDistance x size away at 135
    // degrees and is adopted by the owner.
    Tree(const ObjectParams& params, IObjectService* owner, bool inPot, int32_t type, zloat displayBaseSize,
         zloat anchorDisplayBaseSize, zloat anchorDistance);

    bool Tick(zloat dt) override;
    // Clamps and stores the size; the anchor keeps its offset to the new size.
    void SetSize(zloat s) override;
    void SetDirection(zloat d) override;
    void SetSpeed(zloat f) override;
    // Removes the anchor.
    void OnRemove() override;
    void WriteState(Corvane::StreamWriter& writer) const override;
    void Touch(Object& toucher, zloat strength) override;

    int32_t GetType() const { return type; }
    bool IsInPot() const { return inPot; }
    // Null once the anchor is gone.
    Anchor<Tree>* GetAnchor() const { return anchor && anchor->object ? static_cast<Anchor<Tree>*>(anchor->object) : nullptr; }

private:
    void PlaceAnchor(Object& made);

    int32_t type;
    bool inPot;
    zloat anchorDistance;
    std::shared_ptr<Watcher> anchor;
};

class DryTree1 : public Tree
{
public:
    DryTree1(const ObjectParams& params, IObjectService* owner, bool inPot);
};

class DryTree2 : public Tree
{
public:
    DryTree2(const ObjectParams& params, IObjectService* owner, bool inPot);
};

class DryTree3 : public Tree
{
public:
    DryTree3(const ObjectParams& params, IObjectService* owner, bool inPot);
};

// The tree class of a type 0..5 (the position of its name in the tree type names), or
// null for any other type.
Tree* CreateTree(int32_t type, const ObjectParams& params, IObjectService* owner, bool inPot);

} // namespace Vermora::Game
