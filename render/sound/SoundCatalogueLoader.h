#pragma once

#include "common/TaskQueue.h"

#include <array>

#include <string>

namespace Vermora
{
class GameFiles;
class ISoundEngine;
} // namespace Vermora

namespace Vermora::Render
{
// Queues one loading task per catalogue sound on the loading list: 77 creature, 7 device and
// 21 interface tasks, each sample "Sounds/" + name + ".wav" with one playback at most. The file
// service is taken for the renderer's other loaders; the sound tasks read through the engine.
class SoundCatalogueLoader
{
public:
    SoundCatalogueLoader(GameFiles& files, ISoundEngine& engine, Common::TaskQueue& loadingList);

    void QueueCreatureSounds();
    void QueueDeviceSounds();
    void QueueInterfaceSounds();
    // Loads "Sounds/static.mp3" with "Sounds/static.xml" into SoundCatalogue::StaticNoise.
    void LoadStaticNoise();

private:
    // Queues the sample's load into the slot; a null slot loads without keeping the id.
    void QueueSample(const std::string& name, int* slot);
    template <size_t N>
    void QueueTakes(const std::string& name, std::array<int, N>& takes);

    ISoundEngine& engine;
    Common::TaskQueue& loadingList;
};
} // namespace Vermora::Render
