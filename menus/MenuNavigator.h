#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace Vermora::Menus
{

struct MenuItem;

// The page history below the root page, and where the cursor stood on every page left.
class MenuNavigator
{
public:
    void Open(MenuItem* page);
    // Enters the current page's child at the index; raises "Menu index is out of range".
    MenuItem* Enter(int32_t index);
    // The previous page, or null at the root; index is the cursor on the page being left.
    MenuItem* Back(int32_t index);
    // Forgets every page; the remembered positions stay.
    void Reset();

    MenuItem* GetRoot() const { return root; }
    MenuItem* GetCurrent() const { return current; }
    const std::deque<MenuItem*>& GetStack() const { return stack; }
    int32_t GetEntryIndex() const { return entryIndex; }

private:
    int32_t RememberedOr(const std::string& id, int32_t fallback) const;

    MenuItem* root = nullptr;
    MenuItem* current = nullptr;
    std::deque<MenuItem*> stack;
    std::map<std::string, int32_t> remembered;
    int32_t entryIndex = 0;
};

} // namespace Vermora::Menus
