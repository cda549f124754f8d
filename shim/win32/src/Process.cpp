/*
 * Ends the process at once through _exit: no atexit handlers, static destructors or stdio flush.
 */
#include <windows.h>

#include <unistd.h>

void ExitProcess(UINT exitCode)
{
    _exit(int(exitCode));
}
