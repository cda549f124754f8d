// Reading the menu files into the menu's items.
#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/NumberText.h"
#include "common/XmlHelpers.h"
#include "core/Languages.h"
#include "menus/Menu.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Vermora::Menus
{

namespace
{

// Element names that give an item a special kind. The match is exact and case-sensitive, and a
// name missing here still yields an item, only a plain one.
constexpr std::array<std::pair<std::string_view, MenuItemKind>, 9> ElementKinds = {{
    {"settings", MenuItemSettings},
    {"level", MenuItemLevel},
    {"levels-menu", MenuItemLevelsMenu},
    {"set", MenuItemSet},
    {"language-set", MenuItemLanguageSet},
    {"slider", MenuItemSlider},
    {"control-key", MenuItemControlKey},
    {"welcome-input", MenuItemWelcomeInput},
    {"back", MenuItemBack},
}};

MenuItemKind KindOf(std::string_view name)
{
    for (const auto& [element, kind] : ElementKinds)
        if (element == name)
            return kind;
    return MenuItemPlain;
}

std::string AttributeOf(const tinyxml2::XMLElement& element, const char* name)
{
    const char* value = element.Attribute(name);
    return value ? value : "";
}

std::string PlaceOf(const tinyxml2::XMLElement& element, const std::string& path)
{
    return "'" + path + "' at line " + IntToString(element.GetLineNum());
}

// Items and includes name their item; one without an id cannot be bound or found.
std::string RequiredId(const tinyxml2::XMLElement& element, const std::string& path)
{
    const char* id = element.Attribute("id");
    if (!id)
        throw Common::Exception("Menu element '" + std::string(element.Name()) + "' without 'id' in " +
                                PlaceOf(element, path));
    return id;
}

} // namespace

// The parsed root is not kept: every item is owned by the items map, so the document can be
// dropped on return. An include can only name an item created earlier, so a file that defines
// shared items has to be loaded before the files that include them.
void Menu::Load(const std::string& path)
{
    tinyxml2::XMLDocument document;
    bool wellFormed = files.LoadXml(document, path);
    const tinyxml2::XMLElement* root = document.FirstChildElement();
    if (!wellFormed || !root)
        throw Common::Exception("Error format of menu file '" + path + "'");
    std::vector<const MenuItem*> ancestors;
    ParseItem(*root, path, ancestors);
}

// Builds one item and, by recursion, its subtree. ancestors holds the chain of items still being
// parsed, from the root down to this element's parent.
MenuItem* Menu::ParseItem(const tinyxml2::XMLElement& element, const std::string& path,
                          std::vector<const MenuItem*>& ancestors)
{
    std::string_view name = element.Name();
    std::string id = RequiredId(element, path);
    if (name == "include")
    {
        // An include creates nothing: it hands back the existing item, so several pages can hold
        // the same pointer and share its index and callbacks.
        MenuItem* included = FindItem(id);
        // An item is registered before its children are parsed, so FindItem also finds unfinished
        // ancestors. Without this check an include could close a loop in the tree.
        if (std::find(ancestors.begin(), ancestors.end(), included) != ancestors.end())
            throw Common::Exception("Menu include of '" + id + "' names its own ancestor in " + PlaceOf(element, path));
        return included;
    }

    MenuItem* item = CreateItem(id, AttributeOf(element, "title"));
    item->kind = KindOf(name);
    item->index = ParseInt(AttributeOf(element, "index"));
    item->hint = AttributeOf(element, "hint");

    // Values are gathered in file order, since the item's index counts into them.
    for (const tinyxml2::XMLElement* child = element.FirstChildElement("value"); child;
         child = child->NextSiblingElement("value"))
        item->values.push_back(GetElementText(child));

    // Pushed only while the children are parsed. The pop must match it, or later siblings would
    // see this item as an ancestor.
    ancestors.push_back(item);
    for (const tinyxml2::XMLElement* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        if (std::string_view(child->Name()) != "value")
            item->children.push_back(ParseItem(*child, path, ancestors));
    ancestors.pop_back();

    // Comes after the file's own children, so the language entries follow them, and before the
    // clamp, so the count includes them.
    if (item->kind == MenuItemLanguageSet)
        AddLanguageEntries(*item);
    // An index past the page's entries or the set's values would be out of range at the first key.
    size_t count = item->children.empty() ? item->values.size() : item->children.size();
    // Children take precedence over values when counting. With 3 entries an index of 7 becomes 2
    // and -1 becomes 0; with no entries the index stays as read, which leaves a slider's or key's
    // number alone.
    if (count > 0)
        item->index = std::clamp(item->index, 0, int32_t(count) - 1);
    return item;
}

// One value and one entry per language of the list, then the entry that goes back.
void Menu::AddLanguageEntries(MenuItem& languageSet)
{
    uint32_t count = LanguageCount();
    for (uint32_t i = 0; i < count; ++i)
        languageSet.values.push_back("OwnLanguageName");
    for (uint32_t i = 0; i < count; ++i)
        languageSet.children.push_back(CreateItem("lang_" + UIntToString(i), languageSet.title));
    MenuItem* back = CreateItem("LanguagesBack", "Back");
    back->kind = MenuItemBack;
    languageSet.children.push_back(back);
}

MenuItem* Menu::CreateItem(const std::string& id, const std::string& title)
{
    // One lookup both tests and reserves the id. A duplicate leaves the existing item untouched; a
    // new entry holds null until the item is made just below.
    auto [place, added] = items.try_emplace(id);
    if (!added)
        throw Common::Exception("Menu item '" + id + "' already loaded");
    place->second = std::make_unique<MenuItem>();
    place->second->id = id;
    place->second->title = title;
    // The map owns the item through a unique_ptr, so this pointer stays valid while other items
    // are added.
    return place->second.get();
}

MenuItem* Menu::FindItem(const std::string& id) const
{
    auto found = items.find(id);
    if (found == items.end())
        throw Common::Exception("Unknown menu item '" + id + "'");
    return found->second.get();
}

} // namespace Vermora::Menus
