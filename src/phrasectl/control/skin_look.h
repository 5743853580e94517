// The look of the control's dialogs.
#pragma once

// Makes our artwork, fonts and colours the skin's defaults.
void InstallSkinLook();
