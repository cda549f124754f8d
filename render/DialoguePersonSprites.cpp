/*
 * Copies two neighbouring sizes of the preloaded person sprites into the shared dialogue table.
 * The ids are copied, so a later change to Preloaded needs another call.
 */
#include "render/DialoguePersonSprites.h"

#include "render/PreloadedSprites.h"

namespace Vermora::Render
{
DialoguePersonSprites DialoguePersons{};

void SelectDialoguePersonSprites(int32_t k)
{
    for (int person = 0; person < 3; ++person)
        for (int size = 0; size < 2; ++size)
        {
            // With k = 1, preloaded sizes 1 and 2 land in slots 0 and 1.
            DialoguePersons.body[person][size] = Preloaded.PersonBodySprites[person][k + size];
            for (int emotion = 0; emotion < 5; ++emotion)
                DialoguePersons.emotions[person][emotion][size] = Preloaded.PersonEmotionSprites[person][emotion][k + size];
        }
}
} // namespace Vermora::Render
