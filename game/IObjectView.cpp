/*
 * Default event handler that does nothing, so a view may ignore events.
 */
#include "game/IObjectView.h"

namespace Vermora::Game {

void IObjectView::OnEvent(const std::string&, Object*)
{
}

} // namespace Vermora::Game
