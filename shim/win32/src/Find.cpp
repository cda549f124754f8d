/*
 * Implements directory searches as snapshots. FindFirstFileW gathers the matching entries into a
 * FindObject up front and returns the first; FindNextFileW then only steps an index through that
 * list, so later changes on disk don't show up in a running search. FindClose frees the list.
 */
#include "KernelErrors.h"
#include "KernelObjects.h"
#include "KernelTesting.h"
#include "Utf16Text.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>

namespace
{
// A path that stat can't read, such as a dangling link, counts as a normal file. The hidden mark
// is looked up by the exact path text, so it must be spelled as it was given to SetHidden.
DWORD AttributesOf(const std::string& path)
{
    struct stat status;
    DWORD attributes = stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY
                                                                                     : FILE_ATTRIBUTE_NORMAL;
    if (IsMarkedHidden(path))
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

// Null for a name too long for cFileName.
std::optional<WIN32_FIND_DATAW> EntryOf(const std::string& directory, const std::string& name)
{
    std::u16string wide = Utf8ToUtf16Lenient(name);
    // The name must stay shorter than MAX_PATH to leave room for the terminating zero, which comes
    // from the zeroed entry since the copy below doesn't write one.
    if (wide.size() >= MAX_PATH)
        return std::nullopt;
    WIN32_FIND_DATAW entry{};
    entry.dwFileAttributes = AttributesOf(directory + name);
    std::copy(wide.begin(), wide.end(), entry.cFileName);
    return entry;
}

// "dir/*" lists dir; any other pattern names one entry.
bool List(const std::string& pattern, std::vector<WIN32_FIND_DATAW>& entries)
{
    if (pattern.empty() || pattern.back() != '*')
    {
        struct stat status;
        if (stat(pattern.c_str(), &status) != 0)
            return FailWithErrno(errno);
        // The directory part keeps its slash: "a/b.txt" splits into "a/" and "b.txt", while a bare
        // "b.txt" has an empty directory.
        std::size_t slash = pattern.find_last_of('/');
        std::string directory = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
        if (auto entry = EntryOf(directory, pattern.substr(directory.size())))
            entries.push_back(*entry);
        return true;
    }
    std::string directory = pattern.substr(0, pattern.size() - 1);
    // A lone "*" leaves no directory text, which opendir would reject, so the current directory is
    // listed.
    DIR* listing = opendir(directory.empty() ? "." : directory.c_str());
    if (listing == nullptr)
        return FailWithErrno(errno);
    std::vector<std::string> names;
    while (dirent* found = readdir(listing))
        names.emplace_back(found->d_name);
    closedir(listing);
    // readdir promises no order; sorting by bytes makes results repeatable.
    std::sort(names.begin(), names.end());
    // EntryOf simply joins directory and name, so the slash has to be in place first.
    if (!directory.empty() && directory.back() != '/')
        directory += '/';
    for (const std::string& name : names)
        if (auto entry = EntryOf(directory, name))
            entries.push_back(*entry);
    return true;
}
} // namespace

HANDLE FindFirstFileW(LPCWSTR pattern, LPWIN32_FIND_DATAW data)
{
    if (pattern == nullptr || data == nullptr)
    {
        FailWith(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto* find = new FindObject();
    bool listed = List(PosixPath(pattern), find->entries);
    // List can succeed with nothing to show when names were too long for an entry. The index below
    // needs at least one entry, so that case becomes a failure.
    if (listed && find->entries.empty())
        listed = FailWith(ERROR_FILE_NOT_FOUND);
    if (!listed)
    {
        delete find;
        return INVALID_HANDLE_VALUE;
    }
    *data = find->entries[find->next++];
    // The first entry is already handed out and next is 1, so FindNextFileW carries on with the
    // second.
    return static_cast<KernelObject*>(find);
}

BOOL FindNextFileW(HANDLE find, LPWIN32_FIND_DATAW data)
{
    FindObject* object = KernelObjectOf<FindObject>(find);
    if (object == nullptr)
        return FALSE;
    // next stays at the end, so further calls keep giving the same error.
    if (object->next == object->entries.size())
        return FailWith(ERROR_NO_MORE_FILES);
    *data = object->entries[object->next++];
    return TRUE;
}

BOOL FindClose(HANDLE find)
{
    FindObject* object = KernelObjectOf<FindObject>(find);
    if (object == nullptr)
        return FALSE;
    delete object;
    return TRUE;
}
