#include "tools/soundgen/LoopFile.h"
#include "tools/soundgen/Mp3Encoding.h"
#include "tools/soundgen/Music.h"
#include "tools/soundgen/SoundRecipes.h"
#include "tools/soundgen/WavFile.h"

#include <BassTesting.h>

#include <exception>
#include <filesystem>
#include <future>
#include <iostream>

namespace
{
using namespace Vermora::SoundGen;
namespace fs = std::filesystem;

struct PendingStream
{
    LoopedPiece piece;
    fs::path mp3;
    fs::path xml;
    pid_t encoder;
};

void WriteText(const fs::path& path, const std::string& text)
{
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Every sample, then all streams encoded at once and their loop files from the decode.
void Generate(const fs::path& output, const fs::path& work)
{
    for (const std::string& name : SampleNames())
        WriteFile(output / "Sounds" / (name + ".wav"), EncodeWav(MakeSample(name), 1));

    std::vector<PendingStream> streams;
    auto start = [&](LoopedPiece piece, const fs::path& folder, const std::string& name) {
        fs::path mp3 = output / folder / (name + ".mp3");
        pid_t encoder = StartMp3Encoding(piece.samples, work / (name + ".raw"), mp3);
        streams.push_back(PendingStream{std::move(piece), mp3, output / folder / (name + ".xml"), encoder});
    };
    start(ComposeStatic(), "Sounds", "static");
    // The tracks are composed side by side; each goes to its encoder when it is done.
    std::vector<std::future<LoopedPiece>> tracks;
    for (const TrackStyle& style : TrackStyles())
        tracks.push_back(std::async(std::launch::async, [&style] { return ComposeTrack(style); }));
    for (size_t i = 0; i < tracks.size(); ++i)
        start(tracks[i].get(), "Music", TrackStyles()[i].name);

    BassTesting_SetNoDevice(true);
    if (!BASS_Init(-1, 44100, 0, nullptr, nullptr))
        throw std::runtime_error("can't start the audio layer");
    for (PendingStream& stream : streams)
    {
        FinishMp3Encoding(stream.encoder, stream.mp3);
        WriteText(stream.xml, LoopDescription(stream.piece, DecodeAsPlayed(ReadFile(stream.mp3))));
    }
    BASS_Free();
    // The credits mode names this track as well: the same music.
    fs::copy_file(output / "Music" / "eda.mp3", output / "Music" / "credits.mp3", fs::copy_options::overwrite_existing);
    fs::copy_file(output / "Music" / "eda.xml", output / "Music" / "credits.xml", fs::copy_options::overwrite_existing);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: vermora-soundgen OUTPUT_FOLDER WORK_FOLDER\n"
                     "Writes Sounds/*.wav, Sounds/static.mp3/.xml and Music/*.mp3/.xml below OUTPUT_FOLDER.\n";
        return 2;
    }
    try
    {
        fs::create_directories(argv[2]);
        Generate(argv[1], argv[2]);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vermora-soundgen: " << error.what() << '\n';
        return 1;
    }
}
