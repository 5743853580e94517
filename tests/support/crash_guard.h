// Keeps crashes from going unnoticed in Windows programs.
#pragma once

// From now on a fault in our own code prints where it happened and ends the process. Without this,
// the system may swallow a fault inside a window procedure and carry on.
void ExitOnCrash();
