#pragma once

#include "core/IMenu4Core.h"
#include "core/IMenu4Input.h"
#include "menus/MenuItem.h"
#include "menus/MenuNavigator.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{
class GameFiles;
}

namespace Vermora::Menus
{

// The one menu model: every item of the loaded menu files, the open page and its selection, the
// page history, and the events the menu view plays. Draws nothing. Game thread only.
class Menu : public UserInput::IMenu4Input, public Virevoru::IMenu4Core
{
public:
    explicit Menu(GameFiles& files);
    ~Menu() override;
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Input face. Directions, Press and Activate do nothing while no page with items is open.
    bool OnKey(int32_t key) override;
    void Press() override;
    void Activate() override;
    void Back() override;
    void Left() override;
    void Right() override;
    void Up() override;
    void Down() override;
    void Tick() override;

    // Core face.
    void Load(const std::string& path) override;
    void Clear() override;
    bool HasItem(const std::string& id) const override;
    void OpenPage(const std::string& id) override;
    void Close() override;
    bool IsCurrentPage(const std::string& id) const override;
    void SetSelectHook(SelectHook hook) override;
    void SetOnActivate(const std::string& id, Callback callback) override;
    void SetOnBack(const std::string& id, Callback callback) override;
    void SetOnActivateList(const std::vector<std::string>& ids, Callback callback) override;
    void SetOnChange(const std::string& id, Callback callback) override;
    void SetOnRefreshList(const std::vector<std::string>& ids, Callback callback) override;
    void SetOnRefresh(const std::string& id, Callback callback) override;
    int32_t GetIndex(const std::string& id) const override;
    const std::vector<std::string>& GetValues(const std::string& id) const override;
    void SetIndex(const std::string& id, int32_t index) override;
    void SetValues(const std::string& id, std::vector<std::string> values) override;
    void Refresh(const std::string& id) override;

    // For the menu view.
    // The open page's child at the selected index; raises "Menu current item index is out of range".
    MenuItem* CurrentItem() const;
    MenuItem* GetOpenPage() const { return openPage; }
    int32_t GetSelectedIndex() const { return selectedIndex; }
    bool IsWaitingForKey() const { return waitingForKey; }
    // The oldest queued event, removed; MenuEventNone when none is queued.
    int32_t PopEvent();
    // The pages entered below the root, oldest first, then the current page unless it is the root.
    std::vector<MenuItem*> GetPageStack() const;
    // Sets the selected slider's value (queues a value event and applies it); else nothing.
    void SetSliderValue(int32_t value);
    // Selects the open page's child under the mouse; a change queues the selection event.
    void SetCurrentIndex(int32_t index);

    // New item of kind plain with index -1; raises "Menu item '<id>' already loaded" when taken.
    MenuItem* CreateItem(const std::string& id, const std::string& title);
    // Raises "Unknown menu item '<id>'".
    MenuItem* FindItem(const std::string& id) const;

private:
    MenuItem* ParseItem(const tinyxml2::XMLElement& element, const std::string& path,
                        std::vector<const MenuItem*>& ancestors);
    void AddLanguageEntries(MenuItem& languageSet);

    bool IsSwallowed() const;
    void FireOnActivate(MenuItem& item);
    bool HasOpenItems() const;
    int32_t LastIndex() const;
    void MoveTo(int32_t index);
    void StepValue(int32_t step);
    void Queue(MenuEvent event) { events.push_back(event); }

    MenuItem* openPage = nullptr;
    int32_t selectedIndex = -1;
    GameFiles& files;
    MenuNavigator navigator;
    bool waitingForKey = false;
    std::map<std::string, std::unique_ptr<MenuItem>> items;
    std::deque<int32_t> events;
    std::vector<Callback> refreshList;
    SelectHook selectHook;
};

} // namespace Vermora::Menus
