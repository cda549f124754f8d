#pragma once

#include <cstdint>
#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{
// The plain blocks of the settings. Read takes the root "user" and leaves every value the file
// does not give as it was; Write appends the block to the root.

struct CommonPreferences
{
    std::string language = "eng"; // a code of the language list
    std::string externalLanguage; // the last game language Steam reported
    bool redBlood = true;

    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;
};

struct VideoPreferences
{
    bool windowed = true;
    bool vsync = true;

    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;
};

struct AudioPreferences
{
    bool haveMusic = true;
    float musicVol = 1.0f;
    bool haveEffects = true;
    float effectsVol = 1.0f;
    float masterVol = 0.5f;

    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;
};

// Button action codes: 0 nothing, 1 control 1 (forward), 4 control 4 (jump), 5 control 5
// (adrenaline), 6 the menu key.
struct MousePreferences
{
    float sensibility = 1.0f;
    bool isFirstPlayer = true;
    bool isSecondPlayer = false;
    bool isSharpTurns = false;
    int32_t leftButton = 1;
    int32_t doubleLeftButton = 5;
    int32_t middleButton = 0;
    int32_t rightButton = 4;
    int32_t doubleRightButton = 0;

    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;
};
} // namespace Vermora
