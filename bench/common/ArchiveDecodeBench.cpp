/*
 * Times the decoding of the same compressible data three ways: as an archive member loaded through
 * the file service, as raw blocks handed to liblz4, and as a file given to the lz4 command. The
 * benchmarks share one fixture, built on first use, which holds the archive, the separate blocks
 * and the compressed file. Three benchmarks time one way each; the last interleaves them in a
 * single loop and reports their speeds and ratios as counters.
 */
#include "common/CunningFileSystem.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/StreamReader.h"
#include "engine/data/BlobFileSystem.h"
#include "tests/engine/data/support/TestData.h"
#include "tools/pack/DataPacker.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// Reading one archive member of 8 MB through the game's file service, against liblz4 decoding the
// same blocks straight into one buffer and against the lz4 command-line tool on the same bytes.
namespace
{
constexpr size_t DataSize = 8 << 20;
// LZ4 matches reach back less than 64 KB, so this much earlier output is all that a block can
// refer to.
constexpr size_t HistorySize = 0x10000;
const char* const MemberName = "Sounds/big.bin";

struct Fixture
{
    std::string data;
    Corvane::ptr<Vermora::CunningFileSystem> files;
    // Compressed blocks in stream order, without their length prefixes. A block may refer to the
    // output of earlier ones, so the order must be kept.
    std::vector<std::string> blocks;
    std::filesystem::path lz4File;
    bool haveLz4Tool = false;
};

const Fixture& GetFixture()
{
    // Built once, on the first call. The benchmarks fetch it before their timed loops, so packing
    // and file writing stay out of the figures.
    static const Fixture fixture = [] {
        Fixture f;
        f.data = TestData::Compressible(DataSize, 42);
        Corvane::ptr<Corvane::File> archive = Vermora::Pack::PackArchive({{MemberName, f.data}});
        f.files = Corvane::ptr<Vermora::CunningFileSystem>(
            new Vermora::CunningFileSystem(nullptr, Corvane::ptr<Corvane::Data::BlobFileSystem>(new Corvane::Data::BlobFileSystem(archive))));

        std::string stream = TestData::Text(Vermora::Pack::CompressLz4BlockStream(f.data));
        Corvane::StreamReader reader(Corvane::ptr<Corvane::InputStream>(new Corvane::FileInputStream(TestData::MakeFile(stream))));
        // Each block is preceded by its length. The loop ends when the reader has consumed the
        // whole stream.
        while (reader.GetReadCount() < stream.size())
        {
            std::string block(reader.ReadShortly(), '\0');
            reader.Read(block.data(), uint32_t(block.size()));
            f.blocks.push_back(std::move(block));
        }

        std::filesystem::path folder = std::filesystem::temp_directory_path();
        std::ofstream(folder / "vermora-bench.bin", std::ios::binary) << f.data;
        f.lz4File = folder / "vermora-bench.bin.lz4";
        // -f overwrites a file left by an earlier run; the quotes let the folder's path hold
        // spaces.
        std::string command = "lz4 -q -f '" + (folder / "vermora-bench.bin").string() + "' '" + f.lz4File.string() + "'";
        // A nonzero status, as when the command is not found, only turns the tool's measurements
        // off; the other benchmarks still run.
        f.haveLz4Tool = std::system(command.c_str()) == 0;
        return f;
    }();
    return fixture;
}

void LoadMember(const Fixture& f)
{
    Corvane::ptr<Corvane::File> file = f.files->LoadFile(MemberName);
    benchmark::DoNotOptimize(file->GetData());
}

void DecodeBlocks(const Fixture& f, std::vector<char>& out)
{
    size_t position = 0;
    for (const std::string& block : f.blocks)
    {
        // The first block has no history. At position 100000 the history is the full 65536 bytes
        // and starts at offset 34464.
        size_t history = std::min(position, HistorySize);
        // The dictionary is the output just before the write position, so earlier blocks must
        // already stand in the same buffer.
        int decoded = LZ4_decompress_safe_usingDict(block.data(), out.data() + position, int(block.size()),
            int(out.size() - position), out.data() + position - history, int(history));
        position += size_t(decoded);
    }
    benchmark::DoNotOptimize(out.data());
}

void RunLz4Tool(const Fixture& f)
{
    // The output is thrown away, but the time still includes starting a shell and the tool and
    // reading the file.
    std::string command = "lz4 -d -q -c '" + f.lz4File.string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0)
        std::abort();
}

template <typename Work>
double Seconds(Work work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ArchiveMemberLoad(benchmark::State& state)
{
    const Fixture& f = GetFixture();
    for (auto _ : state)
        LoadMember(f);
    state.SetBytesProcessed(int64_t(state.iterations() * DataSize));
}

void Lz4LibraryBlocks(benchmark::State& state)
{
    const Fixture& f = GetFixture();
    // Allocated and zeroed before the loop, so the library's time holds decoding only.
    std::vector<char> out(DataSize);
    for (auto _ : state)
        DecodeBlocks(f, out);
    state.SetBytesProcessed(int64_t(state.iterations() * DataSize));
}

void Lz4CommandLine(benchmark::State& state)
{
    const Fixture& f = GetFixture();
    if (!f.haveLz4Tool)
    {
        state.SkipWithError("the lz4 tool is not installed");
        return;
    }
    for (auto _ : state)
        RunLz4Tool(f);
    state.SetBytesProcessed(int64_t(state.iterations() * DataSize));
}

// All three in turn; the counters give the speeds and the file service's share of each reference.
void DecodeSpeedRatio(benchmark::State& state)
{
    const Fixture& f = GetFixture();
    std::vector<char> out(DataSize);
    double archive = 0, library = 0, tool = 0;
    bool archiveFirst = true;
    for (auto _ : state)
    {
        // Turn about, so neither always runs first after the tool's process has left the caches
        // cold and every page of this one copy-on-write.
        if (archiveFirst)
            archive += Seconds([&] { LoadMember(f); });
        library += Seconds([&] { DecodeBlocks(f, out); });
        if (!archiveFirst)
            archive += Seconds([&] { LoadMember(f); });
        archiveFirst = !archiveFirst;
        if (f.haveLz4Tool)
            tool += Seconds([&] { RunLz4Tool(f); });
    }
    // Megabytes of 1e6 bytes: 40 iterations of 8388608 bytes make about 335.5.
    double megabytes = double(state.iterations()) * double(DataSize) / 1e6;
    state.counters["archive_MBps"] = megabytes / archive;
    state.counters["lz4lib_MBps"] = megabytes / library;
    // A ratio of times over equal work, so above 1 the file service is faster. With 2.0 s for the
    // library and 2.5 s for the archive it is 0.8.
    state.counters["vs_lz4lib"] = library / archive;
    // Without the tool its total stays 0, and the ratios would mean nothing.
    if (f.haveLz4Tool)
    {
        state.counters["lz4tool_MBps"] = megabytes / tool;
        state.counters["vs_lz4tool"] = tool / archive;
    }
}
} // namespace

BENCHMARK(ArchiveMemberLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(Lz4LibraryBlocks)->Unit(benchmark::kMillisecond);
// The work happens in child processes, whose processor time is not counted for this one, so wall
// time is used.
BENCHMARK(Lz4CommandLine)->Unit(benchmark::kMillisecond)->UseRealTime();
// An even count gives each of the two orders 20 turns.
BENCHMARK(DecodeSpeedRatio)->Unit(benchmark::kMillisecond)->Iterations(40);
