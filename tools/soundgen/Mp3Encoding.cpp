#include "tools/soundgen/Mp3Encoding.h"

#include "tools/soundgen/WavFile.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace Vermora::SoundGen
{
pid_t StartMp3Encoding(const std::vector<int16_t>& stereo, const std::filesystem::path& rawPath, const std::filesystem::path& mp3Path)
{
    std::vector<uint8_t> raw;
    raw.reserve(stereo.size() * 2);
    for (int16_t sample : stereo)
    {
        raw.push_back(uint8_t(uint16_t(sample)));
        raw.push_back(uint8_t(uint16_t(sample) >> 8));
    }
    WriteFile(rawPath, raw);
    std::filesystem::create_directories(mp3Path.parent_path());
    std::vector<std::string> arguments = {"lame", "--quiet", "-r", "-s", "44.1", "--bitwidth", "16", "--signed", "--little-endian", "-m", "j",
        "-b", "128", rawPath.string(), mp3Path.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Spawned directly, no shell: the paths are passed as they are.
    // Its chatter goes to a log beside the raw input.
    std::string logPath = rawPath.string() + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t process = 0;
    int result = posix_spawnp(&process, "lame", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        throw std::runtime_error("can't start lame (is the Debian package lame installed?)");
    return process;
}

void FinishMp3Encoding(pid_t process, const std::filesystem::path& mp3Path)
{
    int status = 0;
    if (waitpid(process, &status, 0) != process || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("lame failed on " + mp3Path.string() + " (its messages are in the work folder)");
}
} // namespace Vermora::SoundGen
