/*
 * Queues the loading of the program's sounds and stores the resulting ids in SoundCatalogue. The
 * Queue methods only push tasks, one per file, so the slots change when the loading list runs them
 * and not when the methods return. Samples and takes go through QueueSample, while the static
 * noise has its own task because it is a stream.
 */
#include "render/sound/SoundCatalogueLoader.h"

#include "render/sound/ISoundEngine.h"
#include "render/sound/SoundCatalogue.h"

namespace Vermora::Render
{
SoundCatalogueLoader::SoundCatalogueLoader(GameFiles&, ISoundEngine& engine, Common::TaskQueue& loadingList)
    : engine(engine)
    , loadingList(loadingList)
{
}

// The task keeps a copy of the name, since QueueTakes passes a temporary, but it holds only
// pointers to the loader and the slot. Both must still exist when the task runs; the catalogue's
// slots do, being static.
void SoundCatalogueLoader::QueueSample(const std::string& name, int* slot)
{
    loadingList.Push([this, name, slot]() {
        int id = engine.LoadSample(1, "Sounds/" + name + ".wav");
        // Reached only after a successful return, so if LoadSample throws, the slot keeps its old
        // value.
        if (slot)
            *slot = id;
    });
}

template <size_t N>
void SoundCatalogueLoader::QueueTakes(const std::string& name, std::array<int, N>& takes)
{
    // File numbers start at 1 and elements at 0: "worm_jump" with two takes loads worm_jump1 into
    // element 0 and worm_jump2 into element 1.
    for (size_t take = 1; take <= N; ++take)
        QueueSample(name + std::to_string(take), &takes[take - 1]);
}

// The name given to QueueTakes is a stem that gets a number, while QueueSample uses its name as it
// is. Changing a slot between single and array therefore also changes the file names it needs.
void SoundCatalogueLoader::QueueCreatureSounds()
{
    using C = SoundCatalogue;
    QueueTakes("aphid_squeal", C::AphidSqueal);
    QueueTakes("aphid_bleat", C::AphidBleat);
    QueueTakes("aphid_eat", C::AphidEat);
    QueueTakes("bug_squeal", C::BugSqueal);
    QueueTakes("bug_hiss", C::BugHiss);
    QueueTakes("worm_bite", C::WormBite);
    QueueSample("worm_birth", &C::WormBirth);
    QueueTakes("worm_eat", C::WormEat);
    QueueTakes("worm_hiss", C::WormHiss);
    QueueSample("worm_jump_prepare", &C::WormJumpPrepare);
    QueueTakes("worm_jump", C::WormJump);
    QueueSample("worm_jump_cancel", &C::WormJumpCancel);
    QueueSample("worm_drop", &C::WormDrop);
    QueueTakes("worm_die", C::WormDie);
    QueueSample("worm_egg_start", &C::WormEggStart);
    QueueSample("worm_egg_push", &C::WormEggPush);
    QueueSample("worm_egg_drop", &C::WormEggDrop);
    QueueSample("worm_adrenaline_ready", &C::WormAdrenalineReady);
    QueueSample("worm_adrenaline_use", &C::WormAdrenalineUse);
    QueueTakes("berry_eat", C::BerryEat);
    QueueSample("flea_jump", &C::FleaJump);
    QueueTakes("flea_bleat", C::FleaBleat);
    QueueSample("flea_drop", &C::FleaDrop);
    QueueSample("larva_squeeze", &C::LarvaSqueeze);
    QueueSample("larva_quick_squeeze", &C::LarvaQuickSqueeze);
    QueueTakes("fly_eat", C::FlyEat);
    QueueSample("fly_takeoff", &C::FlyTakeoff);
    QueueTakes("blob_rise", C::BlobRise);
    QueueTakes("blob_drop", C::BlobDrop);
    QueueTakes("blob_move", C::BlobMove);
}

void SoundCatalogueLoader::QueueDeviceSounds()
{
    using C = SoundCatalogue;
    QueueSample("display_triggered", &C::DisplayTriggered);
    QueueSample("display_released", &C::DisplayReleased);
    QueueSample("feeder_on", &C::FeederOn);
    QueueSample("feeder_off", &C::FeederOff);
    QueueSample("feeder_light_on", &C::FeederLightOn);
    QueueSample("feeder_light_off", &C::FeederLightOff);
    QueueSample("feeder_creature", &C::FeederCreature);
}

void SoundCatalogueLoader::QueueInterfaceSounds()
{
    using C = SoundCatalogue;
    loadingList.Push([this]() { LoadStaticNoise(); });
    // Never played, but loaded like the others: the files must exist.
    QueueSample("test1", nullptr);
    QueueSample("test2", nullptr);
    QueueSample("test3", nullptr);
    QueueSample("crack", &C::Crack);
    QueueSample("win", &C::Win);
    QueueSample("defeat", &C::Defeat);
    QueueSample("show_char", &C::ShowChar);
    QueueSample("hide_char", &C::HideChar);
    QueueSample("prof_replic", &C::ProfReplic);
    QueueSample("jeka_replic", &C::JekaReplic);
    QueueSample("shpilka_replic", &C::ShpilkaReplic);
    // QueueTakes does not fit here: it would ask for replic_show1, while the first file has no
    // number.
    QueueSample("replic_show", &C::ReplicShow[0]);
    QueueSample("replic_show2", &C::ReplicShow[1]);
    QueueSample("replic_show3", &C::ReplicShow[2]);
    QueueSample("replics_shift", &C::ReplicsShift);
    QueueSample("pop", &C::Pop);
    QueueSample("menu_in", &C::MenuIn);
    QueueSample("wriggle_left", &C::WriggleLeft);
    QueueSample("wriggle_right", &C::WriggleRight);
    QueueSample("spray", &C::Spray);
}

// Runs inside a queued task, so the stream is opened along with the samples and not while the
// queue is being built.
void SoundCatalogueLoader::LoadStaticNoise()
{
    SoundCatalogue::StaticNoise = engine.LoadStream("Sounds/static.mp3", "Sounds/static.xml");
}
} // namespace Vermora::Render
