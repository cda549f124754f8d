#include "CrashHandler.h"

#include "ReportWriter.h"
#include "ReporterState.h"

#include <csignal>
#include <cstddef>

namespace
{
constexpr int FatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
constexpr size_t SignalCount = sizeof(FatalSignals) / sizeof(FatalSignals[0]);

// Room for the handler when the crash is a stack overflow.
constexpr size_t AlternateStackSize = 64 * 1024;
alignas(16) char alternateStack[AlternateStackSize];

struct SavedHandlers
{
    struct sigaction actions[SignalCount];
    stack_t stack;
};

SavedHandlers saved;
volatile sig_atomic_t crashing = 0;

bool FaultHasAddress(int signal, const siginfo_t* info)
{
    // A signal sent by kill or raise names no address.
    return info != nullptr && info->si_code > 0 && signal != SIGABRT;
}

void OnFatalSignal(int signal, siginfo_t* info, void*)
{
    if (crashing == 0)
    {
        crashing = 1;
        void* address = FaultHasAddress(signal, info) ? info->si_addr : nullptr;
        ReporterState& state = Reporter();
        CR_CRASH_CALLBACK_INFO callbackInfo{sizeof(CR_CRASH_CALLBACK_INFO), signal, address, state.userParam};
        int answer = state.callback != nullptr ? state.callback(&callbackInfo) : CR_CB_DODEFAULT;
        if (answer == CR_CB_DODEFAULT)
            WriteCrashReport(signal, address);
    }
    // Dies of the signal: it is blocked while this runs and arrives with the default action on return
    // (a fault raises it again at the same instruction).
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    raise(signal);
}
} // namespace

bool InstallCrashHandlers()
{
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = AlternateStackSize;
    if (sigaltstack(&stack, &saved.stack) != 0)
        return false;
    struct sigaction action = {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < SignalCount; ++i)
    {
        if (sigaction(FatalSignals[i], &action, &saved.actions[i]) != 0)
        {
            while (i-- > 0)
                sigaction(FatalSignals[i], &saved.actions[i], nullptr);
            sigaltstack(&saved.stack, nullptr);
            return false;
        }
    }
    crashing = 0;
    return true;
}

void RestoreCrashHandlers()
{
    for (size_t i = 0; i < SignalCount; ++i)
        sigaction(FatalSignals[i], &saved.actions[i], nullptr);
    sigaltstack(&saved.stack, nullptr);
}
