/*
 * Declares a lock kept in 40 opaque, 8-aligned bytes: initialise before the first enter, delete
 * after the last leave.
 */
#pragma once

// Critical sections: recursive locks held in place.

#include "win32/BaseTypes.h"

struct CRITICAL_SECTION
{
    alignas(8) unsigned char opaque[40];
};
typedef CRITICAL_SECTION* LPCRITICAL_SECTION;

void InitializeCriticalSection(LPCRITICAL_SECTION section);
void EnterCriticalSection(LPCRITICAL_SECTION section);
void LeaveCriticalSection(LPCRITICAL_SECTION section);
void DeleteCriticalSection(LPCRITICAL_SECTION section);
