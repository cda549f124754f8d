/*
 * Writes the report of a crash into a new folder, using static buffers instead of the heap or
 * large locals. The base folder is chosen first, then extended with time and process id, and the
 * text file is opened inside it before the attached files are copied beside it. The buffers are
 * shared by all the steps, so the code handles one report at a time and the order in which they
 * are refilled matters.
 */
#include "ReportWriter.h"

#include "ReporterState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <csignal>

namespace
{
using Line = FixedText<NameCapacity + ValueCapacity + 64>;

// Static, not on the stack: the handler may run on the small alternate stack.
FixedText<PathCapacity> folder;
FixedText<PathCapacity> target;
Line line;
char copyBuffer[64 * 1024];

const char* SignalName(int signal)
{
    switch (signal)
    {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGBUS:
        return "SIGBUS";
    default:
        return "signal";
    }
}

// A write may take fewer bytes than asked: if 60 of 100 are accepted, the loop goes on with the
// remaining 40. An error or a write of zero bytes ends it with false.
bool WriteAll(int fd, const char* data, size_t count)
{
    while (count > 0)
    {
        ssize_t written = write(fd, data, count);
        if (written <= 0)
            return false;
        data += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// Clearing after the write lets the next line start with a plain Append.
void WriteLine(int fd)
{
    line.Append("\n");
    WriteAll(fd, line.text, line.length);
    line.Clear();
}

// The folder that holds report folders: the given one, else "CrashReports" beside the first attached file.
void ChooseBaseFolder(const ReporterState& state)
{
    folder.Clear();
    if (state.saveDir.length > 0)
    {
        folder.Append(state.saveDir.text);
        return;
    }
    if (state.fileCount > 0)
    {
        const FixedText<PathCapacity>& path = state.files[0].path;
        // Ends just after the last '/': "/game/data/a.log" gives 11, which keeps "/game/data/". A
        // path without a slash gives 0, so the folder becomes relative to the working directory.
        size_t slash = path.length;
        while (slash > 0 && path.text[slash - 1] != '/')
            --slash;
        folder.Append(path.text, slash);
    }
    folder.Append("CrashReports");
}

bool CopyFile(const char* from, const char* to)
{
    int source = open(from, O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    int copy = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool done = copy >= 0;
    // A read of 0 is the end of the source and leaves done true, so an empty file copies
    // successfully. A negative read or a failed write turns done false and stops the loop.
    for (ssize_t got = 0; done && (got = read(source, copyBuffer, sizeof(copyBuffer))) != 0;)
        done = got > 0 && WriteAll(copy, copyBuffer, static_cast<size_t>(got));
    if (copy >= 0)
        close(copy);
    close(source);
    return done;
}

void WriteReportText(int fd, const ReporterState& state, int signal, void* address)
{
    line.Clear();
    line.Append("Application: ");
    line.Append(state.appName.text);
    WriteLine(fd);
    line.Append("Version: ");
    line.Append(state.appVersion.text);
    WriteLine(fd);
    line.Append("Signal: ");
    line.AppendNumber(static_cast<uint64_t>(signal));
    line.Append(" ");
    line.Append(SignalName(signal));
    WriteLine(fd);
    line.Append("Address: 0x");
    line.AppendNumber(reinterpret_cast<uintptr_t>(address), 16);
    WriteLine(fd);
    line.Append("Upload URL (reports are never sent): ");
    line.Append(state.url.text);
    WriteLine(fd);
    for (int i = 0; i < state.propertyCount; ++i)
    {
        line.Append("Property ");
        line.Append(state.properties[i].name.text);
        line.Append(": ");
        line.Append(state.properties[i].value.text);
        WriteLine(fd);
    }
    for (int i = 0; i < state.fileCount; ++i)
    {
        const AttachedFile& file = state.files[i];
        bool copied = false;
        if (file.copy)
        {
            // Reusing target is fine here, because report.txt is already open and is reached
            // through fd from now on.
            target.Clear();
            // The && chain skips the copy when the joined path does not fit, so no file is made
            // under a shortened name.
            copied = target.Append(folder.text) && target.Append("/") && target.Append(file.destination.text) &&
                     CopyFile(file.path.text, target.text);
        }
        line.Append("File ");
        line.Append(file.destination.text);
        line.Append(": ");
        line.Append(file.path.text);
        line.Append(" (");
        line.Append(file.description.text);
        line.Append(!file.copy ? "), not copied" : copied ? "), copied" : "), copy failed");
        WriteLine(fd);
    }
}
} // namespace

void WriteCrashReport(int signal, void* address)
{
    const ReporterState& state = Reporter();
    ChooseBaseFolder(state);
    // The result is not checked because the folder often exists already; the mkdir of the report's
    // own folder below decides.
    mkdir(folder.text, 0777);
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    folder.Append("/Crash-");
    folder.AppendNumber(static_cast<uint64_t>(now.tv_sec));
    folder.Append("-");
    folder.AppendNumber(static_cast<uint64_t>(getpid()));
    // An existing folder counts as a failure too, so an earlier report of the same second and
    // process is not overwritten.
    bool made = mkdir(folder.text, 0777) == 0;
    int fd = -1;
    if (made)
    {
        target.Clear();
        target.Append(folder.text);
        target.Append("/report.txt");
        fd = open(target.text, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd >= 0)
    {
        WriteReportText(fd, state, signal, address);
        close(fd);
    }
    line.Clear();
    // fd still holds its old number after close, so it tells here whether the report was opened.
    line.Append(fd >= 0 ? "Crash report written to " : "Crash report could not be written to ");
    line.Append(folder.text);
    WriteLine(STDERR_FILENO);
}
