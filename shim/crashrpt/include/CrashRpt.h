#pragma once

// The crash reporter. Installed, it catches the fatal signals (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS;
// uncaught exceptions end in SIGABRT), calls the crash callback, writes a report folder with the
// properties and copies of the attached files, and then lets the process die of the signal.
// Reports are never sent anywhere: the upload URL and transport priorities are only written into them.
// Every call answers 0 on success; crGetLastErrorMsg then tells why one failed.

#include <windows.h>

// Indices of CR_INSTALL_INFO::uPriorities; a priority of -1 (as UINT) switches a transport off.
#define CR_HTTP 0
#define CR_SMTP 1
#define CR_SMAPI 2

// Flag word bits. There are no exception kinds here beyond the signals, which are always caught.
#define CR_INST_ALL_POSSIBLE_HANDLERS 0x1FFF
#define CR_INST_HTTP_BINARY_ENCODING 0x4000

// crAddFile2 flags: copy the file into the report when the crash happens (otherwise only its path is noted).
#define CR_AF_MAKE_FILE_COPY 0x0001

// Crash callback answers.
#define CR_CB_DODEFAULT 0
#define CR_CB_CANCEL 1

struct CR_INSTALL_INFO
{
    // sizeof(CR_INSTALL_INFO).
    WORD cb;
    LPCWSTR pszAppName;
    LPCWSTR pszAppVersion;
    LPCWSTR pszUrl;
    UINT uPriorities[5];
    DWORD dwFlags;
    // Where report folders go; null: "CrashReports" beside the first attached file, or in the working
    // folder when none is attached.
    LPCWSTR pszErrorReportSaveDir;
};

struct CR_CRASH_CALLBACK_INFO
{
    WORD cb;
    // The fatal signal and the address it names (the faulting one for SIGSEGV, SIGBUS, SIGFPE, SIGILL).
    int nSignal;
    void* pFaultAddress;
    LPVOID pUserParam;
};

// Runs on the crashing thread, inside the signal handler, before the report is written. CR_CB_DODEFAULT
// writes it; CR_CB_CANCEL writes none. Either way the process then dies.
typedef int (*PFN_CRASH_CALLBACK)(CR_CRASH_CALLBACK_INFO* info);

int crInstall(const CR_INSTALL_INFO* info);
// Puts back the signal handlers that were there before crInstall.
int crUninstall();
// Path and description as given; destination: the name in the report, null for the file's own name.
int crAddFile2(LPCWSTR file, LPCWSTR destFile, LPCWSTR description, DWORD flags);
// A second call with the same name replaces the value. Safe to call from the crash callback.
int crAddProperty(LPCWSTR name, LPCWSTR value);
int crSetCrashCallback(PFN_CRASH_CALLBACK callback, LPVOID userParam);
// Copies the text of the last failure, null-terminated and cut to fit; answers the units copied, or -1.
int crGetLastErrorMsg(LPWSTR buffer, UINT size);
