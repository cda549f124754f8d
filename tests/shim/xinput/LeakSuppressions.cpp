// SDL's controller start-up loads the desktop bus library, which keeps allocations past exit.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n";
}
