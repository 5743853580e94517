/*
 * Keeps a pointer to the resource's bytes without copying them, so the module must stay loaded
 * while a sound plays.
 */
#include "skin/core/sound.h"

#include "skin/core/resource.h"
#include "skin/core/services.h"

void CSubSound::Load(HINSTANCE module, int id) {
    // Without a device, the holder stays as it was.
    if (SubServices().countWaveDevices() == 0) return;
    data_ = SubFindResource(module, id, "WAVE").data();
}

void CSubSound::Play(bool noInterrupt) const {
    if (!data_ || SubServices().countWaveDevices() == 0) return;
    SubServices().playSound(data_, SND_MEMORY | SND_ASYNC | (noInterrupt ? SND_NOSTOP : 0));
}
