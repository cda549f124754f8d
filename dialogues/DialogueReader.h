#pragma once

#include "dialogues/DialogueStep.h"

#include <string>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{
class GameFiles;
}

namespace Vermora::Dialogues
{
// Adds every "dialogue" of the file to the set. Raises Common::Exception for a file without the
// root "dialogues" and for a dialogue without "title"; the dialogues before it stay added.
void ReadDialogueFile(GameFiles& files, const std::string& path, DialogueSet& set);
// Appends the steps of one element of a dialogue; unknown names and values add none.
void CompileElement(const tinyxml2::XMLElement* element, Steps& steps);
} // namespace Vermora::Dialogues
