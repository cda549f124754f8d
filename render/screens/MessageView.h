#pragma once

#include <string>

namespace Vermora::Render
{
struct ViewContext;

// A message the player must see, in the large font across the screen below the menu's items, held for a while and then
// faded out: a level that could not be read, a level that could not be saved.
class MessageView
{
public:
    explicit MessageView(const ViewContext& context) : context(context) {}

    // key: the localized text shown.
    void Show(const std::string& key);
    void Update(float dt);
    void Draw() const;

    const std::string& GetKey() const { return key; }
    float GetAlpha() const;

private:
    const ViewContext& context;
    std::string key;
    float timeLeft = 0;
};
} // namespace Vermora::Render
