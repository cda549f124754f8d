/*
 * Tracks the current page as a stack of its parents and works out where the cursor starts on each
 * page shown. Positions are remembered by page id, so a page reached from two parents has one
 * position, and they outlast Open and Reset.
 */
#include "menus/MenuNavigator.h"

#include "common/Exception.h"
#include "menus/MenuItem.h"

namespace Vermora::Menus
{

void MenuNavigator::Open(MenuItem* page)
{
    root = page;
    current = page;
    stack.clear();
    // A remembered position beats the page's own index: left at 4 with index 2, it reopens at 4.
    entryIndex = RememberedOr(page->id, page->index >= 0 ? page->index : 0);
}

MenuItem* MenuNavigator::Enter(int32_t index)
{
    if (!current || index < 0 || size_t(index) >= current->children.size())
        throw Common::Exception("Menu index is out of range");
    remembered[current->id] = index;
    stack.push_back(current);
    current = current->children[size_t(index)];
    entryIndex = RememberedOr(current->id, 0);
    return current;
}

MenuItem* MenuNavigator::Back(int32_t index)
{
    if (stack.empty())
        return nullptr;
    // The root has returned already, so its position is not stored here.
    remembered[current->id] = index;
    current = stack.back();
    stack.pop_back();
    entryIndex = RememberedOr(current->id, 0);
    return current;
}

void MenuNavigator::Reset()
{
    root = nullptr;
    current = nullptr;
    stack.clear();
    entryIndex = 0;
}

int32_t MenuNavigator::RememberedOr(const std::string& id, int32_t fallback) const
{
    auto found = remembered.find(id);
    return found != remembered.end() ? found->second : fallback;
}

} // namespace Vermora::Menus
