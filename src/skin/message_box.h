// A message box in the skin's look.
#pragma once

#include <windows.h>

// Names the dialog resource of the box; message_box_ids.h lists the controls that it must have.
void SubSetMessageBoxId(int dialogId);

// Works like MessageBox for the button, icon and default-button flags of `style`. Either text may
// be null; an empty caption shows the application's name. A nonzero `helpId` adds a Help button.
// Returns IDOK, IDCANCEL and so on, or -1 when the dialog cannot be created.
int SubMessageBox(const char* text, const char* caption = nullptr, UINT style = MB_OK,
                  DWORD helpId = 0);
