#pragma once

// Everything the crash handler needs, set up in advance in static storage.

#include "FixedText.h"

#include <CrashRpt.h>

constexpr size_t PathCapacity = 4096;
constexpr size_t NameCapacity = 256;
constexpr size_t ValueCapacity = 4096;
constexpr int MaxFiles = 16;
constexpr int MaxProperties = 32;
// The installer shows at most this many units of the last error.
constexpr size_t ErrorCapacity = 256;

struct AttachedFile
{
    FixedText<PathCapacity> path;
    FixedText<NameCapacity> destination;
    FixedText<NameCapacity> description;
    bool copy = false;
};

struct ReportProperty
{
    FixedText<NameCapacity> name;
    FixedText<ValueCapacity> value;
};

struct ReporterState
{
    bool installed = false;
    FixedText<NameCapacity> appName;
    FixedText<NameCapacity> appVersion;
    FixedText<PathCapacity> url;
    UINT priorities[5] = {};
    // Empty: chosen at the crash from the first attached file.
    FixedText<PathCapacity> saveDir;
    AttachedFile files[MaxFiles];
    int fileCount = 0;
    ReportProperty properties[MaxProperties];
    int propertyCount = 0;
    PFN_CRASH_CALLBACK callback = nullptr;
    LPVOID userParam = nullptr;
};

ReporterState& Reporter();

// Sets the text crGetLastErrorMsg answers and returns the failure code of the calls, 1.
int Fail(const char16_t* text);
