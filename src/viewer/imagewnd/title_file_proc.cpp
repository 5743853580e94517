/*
 * Serves multimedia file I/O from the baggage of a title. An open splits the name, opens the title
 * and then the baggage in it, and leaves both in the user words of the MMIOINFO, where reads and
 * seeks find the baggage again. Close takes them back out and frees them. Reads and seeks also
 * keep lDiskOffset in step with the baggage position.
 */
#include "viewer/imagewnd/title_file_proc.h"

#include <exception>
#include <string_view>
#include <utility>

#include "engine/title/baggage.h"
#include "engine/title/title.h"

namespace {

constexpr FOURCC kTitleCode = mmioFOURCC('T', '1', '4', ' ');
constexpr size_t kMaxNameLength = 527;
constexpr LRESULT kFailed = -1;

// The user words of an open file own these.
enum UserWord { kTitleWord, kBaggageWord };

BaggageHandle* BaggageOf(const MMIOINFO& info) {
    return reinterpret_cast<BaggageHandle*>(info.adwInfo[kBaggageWord]);
}

LRESULT MmioOpenTitleFile(MMIOINFO& info, const char* fullName) {
    const std::string_view name = fullName ? fullName : "";
    const size_t plus = name.find('+');
    // The first plus divides the name: "a.t14+b.wav" is the baggage "b.wav" in the title "a.t14".
    if (plus == name.npos || name.size() > kMaxNameLength) return MMIOERR_CANNOTOPEN;
    // These arrive as opens too, and a success would claim that the title had been changed.
    if (info.dwFlags & (MMIO_DELETE | MMIO_GETTEMP)) return MMIOERR_CANNOTOPEN;

    // Until the release below, smart pointers own the title and the baggage, so every early return
    // closes both, the baggage first.
    TitlePtr title(TitleOpen(name.substr(0, plus), nullptr, 0, true));
    if (!title) return MMIOERR_FILENOTFOUND;
    Status error = kOk;
    BaggagePtr baggage = BaggageOpen(title.get(), name.substr(plus + 1), true, &error);
    if (!baggage) return MMIOERR_FILENOTFOUND;

    // No close follows an open that only asks about the name.
    if (info.dwFlags & (MMIO_PARSE | MMIO_EXIST)) return 0;
    // The user words are DWORDs, so this relies on 32-bit pointers.
    info.adwInfo[kTitleWord] = reinterpret_cast<DWORD>(title.release());
    info.adwInfo[kBaggageWord] = reinterpret_cast<DWORD>(baggage.release());
    info.lDiskOffset = 0;
    return 0;
}

LRESULT MmioCloseTitleFile(MMIOINFO& info) {
    // The baggage was opened from the title and so goes before it. The exchange clears each word,
    // leaving no stale pointer behind.
    delete reinterpret_cast<BaggageHandle*>(std::exchange(info.adwInfo[kBaggageWord], 0));
    TitleClose(reinterpret_cast<TitleRecord*>(std::exchange(info.adwInfo[kTitleWord], 0)));
    return 0;
}

LRESULT MmioReadTitleFile(MMIOINFO& info, uint8_t* buffer, LONG count) {
    if (count < 0) return kFailed;
    Status error = kOk;
    const int32_t read = BaggageRead(BaggageOf(info), {buffer, static_cast<size_t>(count)}, &error);
    if (error != kOk) return kFailed;
    // Advances by what was really read, which may be less than the count asked for.
    info.lDiskOffset += read;
    return read;
}

LRESULT MmioSeekTitleFile(MMIOINFO& info, LONG offset, SeekOrigin origin) {
    Status error = kOk;
    const int32_t position = BaggageSeek(BaggageOf(info), offset, origin, &error);
    if (error != kOk) return kFailed;
    return info.lDiskOffset = position;
}

}  // namespace

bool MmioInstallProc() {
    mmioInstallIOProcA(kTitleCode, MmioTitleFileProc, MMIO_INSTALLPROC);
    return true;
}

void MmioRemoveProc() { mmioInstallIOProcA(kTitleCode, nullptr, MMIO_REMOVEPROC); }

// The try block spans the whole body, so that no exception leaves through the system's multimedia
// code. An open reports an error code, the other messages -1.
LRESULT CALLBACK MmioTitleFileProc(LPSTR info, UINT message, LPARAM first, LPARAM second) try {
    MMIOINFO& file = *reinterpret_cast<MMIOINFO*>(info);
    switch (message) {
        case MMIOM_OPEN: return MmioOpenTitleFile(file, reinterpret_cast<const char*>(first));
        case MMIOM_CLOSE: return MmioCloseTitleFile(file);
        case MMIOM_READ: return MmioReadTitleFile(file, reinterpret_cast<uint8_t*>(first), second);
        case MMIOM_SEEK: return MmioSeekTitleFile(file, first, static_cast<SeekOrigin>(second));
        case MMIOM_WRITE:
        case MMIOM_WRITEFLUSH: return kFailed;
        default: return 0;
    }
} catch (const std::exception&) {
    return message == MMIOM_OPEN ? LRESULT{MMIOERR_CANNOTOPEN} : kFailed;
}
