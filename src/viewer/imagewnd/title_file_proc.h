// Lets the whole process read a title's baggage through mmioOpen("title.t14+name").
#pragma once

#include <windows.h>

#include <mmsystem.h>

bool MmioInstallProc();
void MmioRemoveProc();

// The I/O procedure itself; `info` is an MMIOINFO. Files can be read and sought, never written.
LRESULT CALLBACK MmioTitleFileProc(LPSTR info, UINT message, LPARAM first, LPARAM second);
