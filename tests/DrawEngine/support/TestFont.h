#pragma once

#include <string>

namespace Vermora::Graphics::Testing
{
// A font of fixed sizes: line height 10; space 2 wide advancing 4; '?' 5/6; 'O' 7/8; braces advancing 3;
// every lower-case letter a to w 5 wide advancing 5.
std::string TestFontDescriptor();
} // namespace Vermora::Graphics::Testing
