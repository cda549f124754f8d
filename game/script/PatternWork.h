#pragma once

#include <cstdint>
#include <string_view>

namespace Vermora::Game::Script
{

// An upper bound of the steps the string library's matcher can take for one call over subject,
// from every start position in it (one when anchored is set and the pattern starts with '^').
// Each repeated item ('*', '+', '-', '?') multiplies the bound by the choices it has: one more
// than the longest run of its class in the subject. A balance (%b) or a back reference (%1)
// can scan the rest of the subject on every try. Answers something above limit as soon as the
// bound passes it, or when finding the runs would take more than limit steps.
uint64_t PatternWork(std::string_view subject, std::string_view pattern, bool anchored, uint64_t limit);

} // namespace Vermora::Game::Script
