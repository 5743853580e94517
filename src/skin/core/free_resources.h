// The free share of the system's resource heaps, which only Windows 9x can run out of.
#pragma once

// Fills the values that are not null, in percent. Returns false, with all at 100, when the system
// does not tell.
bool SubReadFreeResources(int* system, int* user, int* gdi);

// The smallest of the three.
int SubGetFreeResources();

// Unloads the library that reports them, if the calls above had to load it.
void SubReleaseFreeResourcesLibrary();
