/*
 * Turns a watch event into one space-separated log line of kinds and names, then passes the event
 * name to the test's hook.
 */
#include "tests/game/support/FakeLevelScript.h"

namespace Vermora::Game::Testing {

void FakeLevelScript::CallWatchEvent(const std::string& event, int32_t otherKind, const std::string& otherName,
    int32_t sourceKind, const std::string& sourceName)
{
    log.push_back("script " + event + " " + std::to_string(otherKind) + " " + otherName + " " +
        std::to_string(sourceKind) + " " + sourceName);
    // Calling an unset std::function would throw.
    if (onWatchEvent)
        onWatchEvent(event);
}

} // namespace Vermora::Game::Testing
