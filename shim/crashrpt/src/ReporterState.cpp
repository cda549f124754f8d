/*
 * Holds the single reporter record, built at the first call of Reporter(), and the shared way to
 * fail.
 */
#include "ReporterState.h"

#include "LastError.h"

ReporterState& Reporter()
{
    static ReporterState state;
    return state;
}

int Fail(const char16_t* text)
{
    SetReporterError(text);
    return 1;
}
