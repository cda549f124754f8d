#pragma once

// The report of one crash, written from inside the signal handler with open, read, write, close and
// mkdir only.

// "<folder>/Crash-<seconds since 1970>-<process id>/report.txt" and the attached files' copies; one line
// on stderr says where.
void WriteCrashReport(int signal, void* address);
