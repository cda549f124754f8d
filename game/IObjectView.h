#pragma once

#include <string>

namespace Vermora::Game {

class Object;

// An object's presentation, owned by the presentation.
class IObjectView {
public:
    virtual void OnEvent(const std::string& event, Object* other);
    virtual ~IObjectView() = default;
};

} // namespace Vermora::Game
