/*
 * Runs a tree of menu items: it keeps the open page and the selected index, and turns key and
 * pointer calls into moves, value changes and page changes. What happened is queued as events for
 * PopEvent, while the work behind an item is done by callbacks attached by id. Press only queues
 * an event; Activate carries the action out. The navigator remembers the way back through the
 * pages, and Left, Right, Up and Down move differently on the level grid, the language list and
 * plain pages.
 */
#include "menus/Menu.h"

#include "common/Exception.h"
#include "engine/input/Keys.h"

#include <algorithm>

namespace Vermora::Menus
{

namespace
{

// Only the items before the last one form the grid; the last item of a levels page stands below
// it.
constexpr int32_t LevelsColumns = 7;
constexpr int32_t LanguageColumns = 2;
// A slider's index runs from 0 to 12.
constexpr int32_t SliderTop = 12;

// The side-specific modifiers; a waiting control-key item keeps waiting past them.
bool IsSideModifier(int32_t key)
{
    namespace Keys = Corvane::Input::Keys;
    return key == Keys::LeftShift || key == Keys::RightShift || key == Keys::LeftCtrl || key == Keys::RightCtrl ||
           key == Keys::LeftAlt || key == Keys::RightAlt;
}

// Calls a copy, so a callback that replaces or deletes its own item stays alive while it runs.
void Call(const std::function<void()>& callback)
{
    if (callback)
    {
        std::function<void()> copy = callback;
        copy();
    }
}

} // namespace

Menu::Menu(GameFiles& files) : files(files) {}

Menu::~Menu() = default;

// True means that the key has been used up and the caller must do nothing more with it.
bool Menu::OnKey(int32_t key)
{
    // The range is tested first because CurrentItem throws on a bad index.
    if (!waitingForKey || !HasOpenItems() || selectedIndex < 0 || selectedIndex > LastIndex())
        return false;
    MenuItem& item = *CurrentItem();
    if (item.kind != MenuItemControlKey)
        return false;
    if (IsSideModifier(key))
        return true;
    // For a control-key item the index holds the key code. The wait ends before the callback runs,
    // and the item isn't touched after it, since the callback may delete it.
    item.index = key;
    waitingForKey = false;
    Call(item.OnActivate);
    Queue(MenuEventValueChanged);
    return true;
}

void Menu::Press()
{
    if (!HasOpenItems())
        return;
    // Nothing is changed here; the kind of item just decides which event is queued.
    switch (CurrentItem()->kind)
    {
    case MenuItemLevel:
        Queue(MenuEventLevelPressed);
        break;
    case MenuItemSet:
    case MenuItemSlider:
    case MenuItemControlKey:
    case MenuItemWelcomeInput:
        Queue(MenuEventValueChanged);
        break;
    default:
        Queue(MenuEventItemPressed);
        break;
    }
}

// Does one thing by the kind of item: goes back, opens a page, steps a set or starts waiting for a
// key. A set wraps round at its end, so with three values index 2 is followed by 0.
void Menu::Activate()
{
    if (IsSwallowed() || !HasOpenItems())
        return;
    MenuItem& item = *CurrentItem();
    if (item.kind == MenuItemBack)
    {
        Back();
        return;
    }
    // The language item is its own page, and it opens with the entry of its current index
    // selected.
    if (item.kind == MenuItemLanguageSet)
    {
        navigator.Enter(selectedIndex);
        openPage = &item;
        selectedIndex = item.index;
    }
    else if (!item.children.empty())
    {
        openPage = navigator.Enter(selectedIndex);
        selectedIndex = navigator.GetEntryIndex();
    }
    else if (item.kind == MenuItemSet && !item.values.empty())
        item.index = item.index + 1 < int32_t(item.values.size()) ? item.index + 1 : 0;
    else if (item.kind == MenuItemControlKey)
        waitingForKey = true;
    // The item is the one that was activated, even if another page is open by now. A control-key
    // item is skipped inside, as its callback waits for the key in OnKey.
    FireOnActivate(item);
    Queue(MenuEventActivated);
}

void Menu::Back()
{
    if (IsSwallowed() || !openPage)
        return;
    MenuItem* page = navigator.Back(selectedIndex);
    // Without an earlier page to return to, the open page's own OnBack decides what leaving means.
    if (page && page != openPage)
    {
        openPage = page;
        selectedIndex = navigator.GetEntryIndex();
        Queue(MenuEventActivated);
        return;
    }
    Call(openPage->OnBack);
}

void Menu::Left()
{
    if (!HasOpenItems())
        return;
    // Within the grid, index 8 moves to 7, but 7 starts a row and stays. The last item isn't part
    // of the grid and goes on to StepValue.
    if (openPage->kind == MenuItemLevelsMenu && selectedIndex < LastIndex())
    {
        if (selectedIndex % LevelsColumns != 0)
            MoveTo(selectedIndex - 1);
        return;
    }
    if (openPage->kind == MenuItemLanguageSet)
    {
        if (selectedIndex % LanguageColumns == 1)
            MoveTo(selectedIndex - 1);
        return;
    }
    StepValue(-1);
}

void Menu::Right()
{
    if (!HasOpenItems())
        return;
    // The mirror of Left: index 5 moves to 6, which ends its row and stays.
    if (openPage->kind == MenuItemLevelsMenu && selectedIndex < LastIndex())
    {
        if (selectedIndex % LevelsColumns != LevelsColumns - 1)
            MoveTo(selectedIndex + 1);
        return;
    }
    if (openPage->kind == MenuItemLanguageSet)
    {
        // An even index is in the left column; the second test covers a last row with a single
        // entry.
        if (selectedIndex % LanguageColumns == 0 && selectedIndex < LastIndex())
            MoveTo(selectedIndex + 1);
        return;
    }
    StepValue(+1);
}

void Menu::Up()
{
    if (!HasOpenItems())
        return;
    int32_t last = LastIndex();
    int32_t index = selectedIndex;
    if (openPage->kind == MenuItemLevelsMenu)
    {
        // With 22 items, 20 goes up to 13 and 3 stays in the top row. From the last item, 21, the
        // step is a single one, to 20.
        if (index > 0 && index < last)
        {
            if (index - LevelsColumns >= 0)
                index -= LevelsColumns;
        }
        else
            index = std::max(index - 1, 0);
    }
    else if (openPage->kind == MenuItemLanguageSet)
        index = std::max(index - LanguageColumns, 0);
    else
        index = std::max(index - 1, 0);
    MoveTo(index);
}

void Menu::Down()
{
    if (!HasOpenItems())
        return;
    int32_t last = LastIndex();
    int32_t index = selectedIndex;
    if (openPage->kind == MenuItemLevelsMenu)
    {
        // With 22 items, 13 goes down to 20, while 14 would land beyond the last level and goes to
        // item 21 instead.
        if (index == last || index == last - 1)
            index = std::min(index + 1, last);
        else
            index = index + LevelsColumns > last - 1 ? last : index + LevelsColumns;
    }
    else if (openPage->kind == MenuItemLanguageSet)
        index = std::min(index + LanguageColumns, last);
    else
        index = std::min(index + 1, last);
    MoveTo(index);
}

void Menu::Tick()
{
    // By position: a refresh may bind more items while the list runs.
    for (size_t i = 0; i < refreshList.size(); ++i)
        Call(refreshList[i]);
}

// The pointers into the items are dropped before the items themselves are destroyed. Queued events
// and the select hook stay.
void Menu::Clear()
{
    openPage = nullptr;
    selectedIndex = -1;
    waitingForKey = false;
    navigator.Reset();
    refreshList.clear();
    items.clear();
}

bool Menu::HasItem(const std::string& id) const
{
    return items.contains(id);
}

void Menu::OpenPage(const std::string& id)
{
    MenuItem* page = FindItem(id);
    // The navigator supplies the selection, as in Activate and Back, but no event is queued here.
    navigator.Open(page);
    openPage = page;
    selectedIndex = navigator.GetEntryIndex();
}

// The items, their callbacks and the navigator stay as they are, unlike after Clear.
void Menu::Close()
{
    openPage = nullptr;
    selectedIndex = -1;
}

bool Menu::IsCurrentPage(const std::string& id) const
{
    MenuItem* item = FindItem(id);
    return item == openPage;
}

void Menu::SetSelectHook(SelectHook hook)
{
    selectHook = std::move(hook);
}

void Menu::SetOnActivate(const std::string& id, Callback callback)
{
    FindItem(id)->OnActivate = std::move(callback);
}

void Menu::SetOnBack(const std::string& id, Callback callback)
{
    FindItem(id)->OnBack = std::move(callback);
}

void Menu::SetOnActivateList(const std::vector<std::string>& ids, Callback callback)
{
    // All items are looked up before the first is changed, so a lookup that throws leaves none of
    // them half bound.
    std::vector<MenuItem*> listed;
    for (const std::string& id : ids)
        listed.push_back(FindItem(id));
    for (MenuItem* item : listed)
        item->OnActivate = callback;
}

void Menu::SetOnChange(const std::string& id, Callback callback)
{
    // Activation and change share one callback, because stepping a value also runs OnActivate.
    SetOnActivate(id, std::move(callback));
}

void Menu::SetOnRefreshList(const std::vector<std::string>& ids, Callback callback)
{
    std::vector<MenuItem*> listed;
    for (const std::string& id : ids)
        listed.push_back(FindItem(id));
    // Added once for the whole list, so Tick runs it once however many items share it. The items'
    // own copies serve Refresh.
    refreshList.push_back(callback);
    for (MenuItem* item : listed)
        item->OnRefresh = callback;
}

void Menu::SetOnRefresh(const std::string& id, Callback callback)
{
    MenuItem* item = FindItem(id);
    // The copy has to be made before the next line moves the callback away.
    refreshList.push_back(callback);
    item->OnRefresh = std::move(callback);
}

int32_t Menu::GetIndex(const std::string& id) const
{
    return FindItem(id)->index;
}

const std::vector<std::string>& Menu::GetValues(const std::string& id) const
{
    return FindItem(id)->values;
}

void Menu::SetIndex(const std::string& id, int32_t index)
{
    FindItem(id)->index = index;
}

void Menu::SetValues(const std::string& id, std::vector<std::string> values)
{
    FindItem(id)->values = std::move(values);
}

void Menu::Refresh(const std::string& id)
{
    Call(FindItem(id)->OnRefresh);
}

MenuItem* Menu::CurrentItem() const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!openPage || selectedIndex < 0 || size_t(selectedIndex) >= openPage->children.size())
        throw Common::Exception("Menu current item index is out of range");
    return openPage->children[size_t(selectedIndex)];
}

int32_t Menu::PopEvent()
{
    if (events.empty())
        return MenuEventNone;
    int32_t event = events.front();
    events.pop_front();
    return event;
}

std::vector<MenuItem*> Menu::GetPageStack() const
{
    std::vector<MenuItem*> pages;
    // The root page is left out and the current page comes last, so the list is empty while the
    // root itself is open.
    MenuItem* root = navigator.GetRoot();
    if (!root)
        return pages;
    for (MenuItem* page : navigator.GetStack())
        if (page != root)
            pages.push_back(page);
    if (navigator.GetCurrent() != root)
        pages.push_back(navigator.GetCurrent());
    return pages;
}

void Menu::SetSliderValue(int32_t value)
{
    if (!openPage || selectedIndex < 0 || selectedIndex > LastIndex())
        return;
    MenuItem& item = *CurrentItem();
    if (item.kind != MenuItemSlider)
        return;
    // Stored as given, so the caller has to keep the value within 0 to SliderTop.
    item.index = value;
    Queue(MenuEventValueChanged);
    FireOnActivate(item);
}

void Menu::SetCurrentIndex(int32_t index)
{
    // The index isn't compared with the page's size; one outside it makes CurrentItem throw later.
    if (!openPage || index == selectedIndex)
        return;
    selectedIndex = index;
    Queue(MenuEventSelectionMoved);
}

bool Menu::IsSwallowed() const
{
    // A hook that returns true blocks the action; without a hook nothing is blocked.
    return selectHook && selectHook();
}

void Menu::FireOnActivate(MenuItem& item)
{
    if (IsSwallowed())
        return;
    if (item.kind != MenuItemControlKey)
        Call(item.OnActivate);
}

bool Menu::HasOpenItems() const
{
    return openPage && !openPage->children.empty();
}

int32_t Menu::LastIndex() const
{
    // Needs an open page; an empty one gives -1.
    return int32_t(openPage->children.size()) - 1;
}

void Menu::MoveTo(int32_t index)
{
    // Moves stopped at an edge arrive here with the old index and so queue no event.
    if (index == selectedIndex)
        return;
    selectedIndex = index;
    Queue(MenuEventSelectionMoved);
}

// Changes the selected set, language or slider item by one step without wrapping. Other kinds of
// item are left alone.
void Menu::StepValue(int32_t step)
{
    MenuItem& item = *CurrentItem();
    int32_t top = 0;
    if ((item.kind == MenuItemSet || item.kind == MenuItemLanguageSet) && !item.values.empty())
        top = int32_t(item.values.size()) - 1;
    else if (item.kind == MenuItemSlider)
        top = SliderTop;
    else
        return;
    int32_t index = item.index + step;
    // A step past the end queues no event: a slider at 12 stays at 12. The callback below still
    // runs.
    if (index < 0 || index > top)
        item.index = std::clamp(index, 0, top);
    else
    {
        item.index = index;
        Queue(MenuEventValueChanged);
    }
    FireOnActivate(item);
}

} // namespace Vermora::Menus
