#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace Vermora::Testing
{
// A pseudo-terminal for a program's standard output, as when a player starts the game from a terminal: the C
// library then writes it line by line, so the lines can be read while the program runs. Everything written is
// collected as it comes.
class Terminal
{
public:
    // Raises std::runtime_error when no pseudo-terminal can be had.
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    // The device a program opens as its standard output.
    const std::string& GetDevice() const { return device; }
    // Everything written so far; line ends as the program wrote them.
    std::string GetText() const;
    // Waits until what was written holds the text at least `count` times.
    bool WaitForCount(const std::string& text, size_t count, std::chrono::milliseconds timeout) const;

private:
    void Collect();

    int controller = -1;
    // Held open here too, so that reading never sees the terminal hung up between programs.
    int deviceHandle = -1;
    std::string device;
    mutable std::mutex lock;
    std::string text;
    std::atomic<bool> stopping{false};
    std::thread collector;
};

// How many times the text holds the part.
size_t CountOf(const std::string& text, const std::string& part);
} // namespace Vermora::Testing
