/*
 * Gives menu tests a Menu that reads files the test itself writes, and helpers that turn the
 * menu's state into plain ids and numbers to compare. Load and LoadError both write the text first
 * and then load it by name; they differ in whether an error ends the test or comes back as its
 * message. The language list is loaded before a test body runs, since language sets take their
 * entries from it.
 */
#pragma once

#include "common/GameFiles.h"
#include "core/Languages.h"
#include "menus/Menu.h"
#include "tests/game/support/DataFolder.h"
#include "tests/game/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace Vermora::Menus::Testing
{

// A menu over a fresh game folder, with a language list of its own.
class MenuFixture : public ::testing::Test
{
protected:
    MenuFixture() { UseLanguages({"rus", "eng", "spa"}); }
    // The current language is kept outside the fixture, so it is put back to index 0 for the next
    // test.
    ~MenuFixture() override { SetCurrentLanguage(0); }

    // Call it before loading a menu with a language set. A second call overwrites the same file
    // and loads it again.
    void UseLanguages(std::initializer_list<const char*> codes)
    {
        std::string text = "<languages>";
        for (const char* code : codes)
            text += std::string("<language>") + code + "</language>";
        folder.Write("Texts/languages.xml", text + "</languages>");
        LoadLanguages("Texts/languages.xml", files);
    }

    // Writes the file and loads it into the menu.
    void Load(const std::string& text, const std::string& name = "Menus/Test.xml")
    {
        folder.Write(name, text);
        menu.Load(name);
    }

    std::string LoadError(const std::string& text, const std::string& name = "Menus/Test.xml")
    {
        folder.Write(name, text);
        return Vermora::Testing::ErrorOf([&] { menu.Load(name); });
    }

    // Drains the queue, so a second call straight after it returns an empty list.
    std::vector<int32_t> PopEvents()
    {
        std::vector<int32_t> events;
        for (int32_t event = menu.PopEvent(); event != MenuEventNone; event = menu.PopEvent())
            events.push_back(event);
        return events;
    }

    std::vector<std::string> ChildIds(const std::string& id) const
    {
        std::vector<std::string> ids;
        for (const MenuItem* child : menu.FindItem(id)->children)
            ids.push_back(child->id);
        return ids;
    }

    std::string Selected() const { return menu.CurrentItem()->id; }

    Vermora::Testing::DataFolder folder;
    // Must stand before menu, which is built from it: members are constructed in the order they
    // are declared.
    GameFiles files{"", "Vermora.dat"};
    Menu menu{files};
};

} // namespace Vermora::Menus::Testing
