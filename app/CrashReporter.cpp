#include "app/CrashReporter.h"

#include "app/Version.h"
#include "common/Log.h"
#include "engine/base/StringConversions.h"

#include <CrashRpt.h>

#include <cstdint>
#include <string>

namespace Vermora
{
namespace
{
// UTF-8 to UTF-16 into a fixed buffer, cut to fit; a malformed byte becomes U+FFFD.
void CopyAsUtf16(const char* text, char16_t* buffer, size_t size)
{
    size_t used = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    while (*bytes != 0 && used + 2 < size)
    {
        uint32_t code = *bytes++;
        int following = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        if (code >= 0x80 && following == 0)
            code = 0xFFFD;
        else if (following > 0)
            code &= 0x3Fu >> following;
        for (; following > 0; --following)
        {
            if ((*bytes & 0xC0) != 0x80)
            {
                code = 0xFFFD;
                break;
            }
            code = (code << 6) | (*bytes++ & 0x3F);
        }
        if (code >= 0x10000 && code <= 0x10FFFF)
        {
            code -= 0x10000;
            buffer[used++] = char16_t(0xD800 + (code >> 10));
            buffer[used++] = char16_t(0xDC00 + (code & 0x3FF));
        }
        else
            buffer[used++] = char16_t(code > 0x10FFFF ? 0xFFFD : code);
    }
    buffer[used] = 0;
}
} // namespace

bool InstallCrashReporter()
{
    std::u16string name = Corvane::Utf8ToUtf16(ProgramName);
    std::u16string version = Corvane::Utf8ToUtf16(ProgramVersion);
    std::u16string url = Corvane::Utf8ToUtf16(CrashReportUrl);
    CR_INSTALL_INFO info{};
    info.cb = sizeof(info);
    info.pszAppName = name.c_str();
    info.pszAppVersion = version.c_str();
    info.pszUrl = url.c_str();
    info.uPriorities[CR_HTTP] = 1;
    info.uPriorities[CR_SMTP] = UINT(-1);
    info.uPriorities[CR_SMAPI] = UINT(-1);
    info.dwFlags = CR_INST_ALL_POSSIBLE_HANDLERS | CR_INST_HTTP_BINARY_ENCODING;
    if (crInstall(&info) == 0)
        return true;
    char16_t text[256] = {};
    crGetLastErrorMsg(text, 256);
    MessageBoxW(nullptr, text, u"Error", MB_TOPMOST | MB_ICONERROR);
    return false;
}

void RegisterCrashReport(const std::string& dataFolder)
{
    std::u16string log = Corvane::Utf8ToUtf16(dataFolder + "Log.txt");
    crAddFile2(log.c_str(), nullptr, u"Log File", CR_AF_MAKE_FILE_COPY);
    crSetCrashCallback(&CrashCallback, nullptr);
}

int CrashCallback(CR_CRASH_CALLBACK_INFO*)
{
    // Every log line is flushed as it is written, so the copy of the log already holds them all; the
    // log file itself is left alone, as closing it is not safe inside a signal handler.
    static char16_t lastLine[1024];
    CopyAsUtf16(Common::LastLogMessageText(), lastLine, sizeof(lastLine) / sizeof(lastLine[0]));
    crAddProperty(u"LastLogLine", lastLine);
    return CR_CB_DODEFAULT;
}

void UninstallCrashReporter()
{
    crUninstall();
}
} // namespace Vermora
