#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vermora::Virevoru
{

// The menu model as the Core sees it: menu files, pages, item callbacks and values.
// Every call taking an id raises "Unknown menu item '<id>'" when no item has it, HasItem excepted.
class IMenu4Core
{
public:
    using Callback = std::function<void()>;
    using SelectHook = std::function<bool()>;

    virtual ~IMenu4Core() = default;

    virtual void Load(const std::string& path) = 0;
    // Deletes every item and the refresh list; remembered positions, events and the hook stay.
    virtual void Clear() = 0;
    virtual bool HasItem(const std::string& id) const = 0;
    // Makes the item the open page and the root of the page history.
    virtual void OpenPage(const std::string& id) = 0;
    virtual void Close() = 0;
    virtual bool IsCurrentPage(const std::string& id) const = 0;
    // Consulted before every activation, back step and value change; true swallows them.
    virtual void SetSelectHook(SelectHook hook) = 0;
    virtual void Back() = 0;
    virtual void SetOnActivate(const std::string& id, Callback callback) = 0;
    virtual void SetOnBack(const std::string& id, Callback callback) = 0;
    virtual void SetOnActivateList(const std::vector<std::string>& ids, Callback callback) = 0;
    virtual void SetOnChange(const std::string& id, Callback callback) = 0;
    // Adds the callback once to the refresh list and makes it the refresh of every listed item.
    virtual void SetOnRefreshList(const std::vector<std::string>& ids, Callback callback) = 0;
    virtual void SetOnRefresh(const std::string& id, Callback callback) = 0;
    virtual int32_t GetIndex(const std::string& id) const = 0;
    virtual const std::vector<std::string>& GetValues(const std::string& id) const = 0;
    // No range check, no event, no callback.
    virtual void SetIndex(const std::string& id, int32_t index) = 0;
    virtual void SetValues(const std::string& id, std::vector<std::string> values) = 0;
    virtual void Refresh(const std::string& id) = 0;
    // Runs the refresh list in registration order.
    virtual void Tick() = 0;
};

} // namespace Vermora::Virevoru
