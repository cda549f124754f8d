/*
 * Records the attached files, the properties and the callback that a crash report draws on. They
 * go into fixed arrays in the shared reporter state, and the calls fail until the reporter is
 * installed. A new entry is counted only after it is filled, so a failed call adds none.
 */
#include "ReporterState.h"

#include <cstring>

namespace
{
// The part after the last '/' or '\\'.
const char16_t* LastComponent(const char16_t* path)
{
    // Points into the given path, without a copy. A path that ends in a separator gives an empty
    // name, which crAddFile2 refuses.
    const char16_t* last = path;
    for (const char16_t* c = path; *c != 0; ++c)
        if (*c == u'/' || *c == u'\\')
            last = c + 1;
    return last;
}
} // namespace

int crAddFile2(LPCWSTR file, LPCWSTR destFile, LPCWSTR description, DWORD flags)
{
    ReporterState& state = Reporter();
    if (!state.installed)
        return Fail(u"The crash reporter is not installed.");
    if (file == nullptr || *file == 0)
        return Fail(u"No file is given.");
    if (state.fileCount == MaxFiles)
        return Fail(u"Too many files are attached.");
    AttachedFile& attached = state.files[state.fileCount];
    // An earlier call that failed may have left text in this slot, and the appends below add to
    // what is there.
    attached.path.Clear();
    attached.destination.Clear();
    attached.description.Clear();
    // The name inside the report folder never leaves it.
    const char16_t* name = LastComponent(destFile != nullptr ? destFile : file);
    if (!attached.path.AppendUtf16(file) || !attached.destination.AppendUtf16(name) ||
        (description != nullptr && !attached.description.AppendUtf16(description)))
        return Fail(u"The file's path, name or description is too long.");
    if (attached.destination.length == 0)
        return Fail(u"The file has no name.");
    // Backslashes don't separate folders on POSIX systems. The destination needs no such change,
    // as it starts after the last separator.
    for (char& c : attached.path.text)
        c = c == '\\' ? '/' : c;
    attached.copy = (flags & CR_AF_MAKE_FILE_COPY) != 0;
    ++state.fileCount;
    return 0;
}

// Runs inside the crash handler too: fixed buffers only.
int crAddProperty(LPCWSTR name, LPCWSTR value)
{
    ReporterState& state = Reporter();
    if (!state.installed)
        return Fail(u"The crash reporter is not installed.");
    if (name == nullptr || *name == 0 || value == nullptr)
        return Fail(u"No property name or value is given.");
    FixedText<NameCapacity> key;
    if (!key.AppendUtf16(name))
        return Fail(u"The property name is too long.");
    int index = 0;
    // Names are compared in their stored UTF-8 form. The search ends at the match or at the first
    // free slot, so a full table still lets a known name take a new value and refuses only new
    // names.
    while (index < state.propertyCount && !(state.properties[index].name.length == key.length &&
                                            std::memcmp(state.properties[index].name.text, key.text, key.length) == 0))
        ++index;
    if (index == MaxProperties)
        return Fail(u"Too many properties are set.");
    ReportProperty& property = state.properties[index];
    property.name = key;
    property.value.Clear();
    // A value too long is kept cut short: the report is more use with it than without.
    property.value.AppendUtf16(value);
    if (index == state.propertyCount)
        ++state.propertyCount;
    return 0;
}

int crSetCrashCallback(PFN_CRASH_CALLBACK callback, LPVOID userParam)
{
    ReporterState& state = Reporter();
    if (!state.installed)
        return Fail(u"The crash reporter is not installed.");
    // Both values are replaced together. With a null callback the crash handler goes straight to
    // writing the report.
    state.callback = callback;
    state.userParam = userParam;
    return 0;
}
