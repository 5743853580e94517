#include "viewer/imagewnd/image_source.h"

#include <mmsystem.h>

#include <type_traits>
#include <utility>

#include "engine/common/ascii.h"
#include "engine/common/folder_name.h"
#include "engine/title/baggage.h"
#include "engine/title/title.h"
#include "viewer/imagewnd/bmp_file.h"
#include "viewer/imagewnd/image_registry.h"

namespace {

constexpr char kInTitle = '!';
constexpr char kResource = '+';
constexpr int32_t kHeadSize = 5;
constexpr std::string_view kTitleExtension = ".t14";

struct MmioCloser {
    void operator()(HMMIO file) const { mmioClose(file, 0); }
};
using MmioPtr = std::unique_ptr<std::remove_pointer_t<HMMIO>, MmioCloser>;

std::optional<Bytes> ReadFromTitle(std::optional<ImageHandler>& handler, TitleRecord* title,
                                   std::string_view name) {
    Status error = kOk;
    const BaggagePtr file = BaggageOpen(title, name, true, &error);
    Bytes bytes(kHeadSize);
    if (!file || BaggageRead(file.get(), bytes, &error) != kHeadSize) return std::nullopt;
    if (!handler) handler = ImageHandlerChoose(bytes, false);
    if (handler && handler->ReadsSource()) return std::nullopt;

    bytes.resize(std::max(BaggageSize(file.get(), &error), kHeadSize));
    const std::span<uint8_t> rest = std::span(bytes).subspan(kHeadSize);
    if (BaggageRead(file.get(), rest, &error) != std::ssize(rest)) return std::nullopt;
    return bytes;
}

std::optional<Bytes> ReadResource(HWND window, const char* name) {
    const auto module =
        reinterpret_cast<HMODULE>(GetWindowLongPtrA(GetParent(window), GWLP_HINSTANCE));
    const HRSRC resource = module ? FindResourceA(module, name, RT_BITMAP) : nullptr;
    const void* dib = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!dib) return std::nullopt;
    return BmpFileFromPackedDib(
        {static_cast<const uint8_t*>(dib), SizeofResource(module, resource)});
}

// The multimedia calls give a name with a "+" to the reader of the extension in front of its last
// "+". Only our title reader ("T14 ") splits it, at its first "+", and opens the title before it;
// any other reader, the standard one among them, would take the whole name as a path.
bool ReachesOnlyOurReader(std::string_view name) {
    const auto endsInTitle = [&](size_t plus) {
        return plus >= kTitleExtension.size() &&
               EqualsIgnoringCase(
                   name.substr(plus - kTitleExtension.size(), kTitleExtension.size()),
                   kTitleExtension);
    };
    const size_t first = name.find('+');
    return first == name.npos || (endsInTitle(first) && endsInTitle(name.rfind('+')));
}

// Whatever a reader may take as a path must stay in the folder: the whole name, or the title in
// front of the first "+". What follows it names a file inside that title, which is no path and may
// hold what a path may not, such as the "|" of a stored picture.
bool OpensOnlyInFolder(std::string_view name) {
    const size_t plus = name.find('+');
    if (plus == name.npos) return StaysInFolder(name);
    return ReachesOnlyOurReader(name) && StaysInFolder(name.substr(0, plus));
}

// Through the multimedia calls, so that "other.t14+name" reaches into another title. The name comes
// from the title, so the file that it names must lie in the title's folder.
std::optional<Bytes> ReadBesideTitle(const std::string& titlePath, const std::string& name) {
    if (!OpensOnlyInFolder(name)) return std::nullopt;
    std::string path = titlePath.substr(0, FileNameStart(titlePath)) + name;
    const MmioPtr file(mmioOpenA(path.data(), nullptr, MMIO_READ));
    const LONG size = file ? mmioSeek(file.get(), 0, SEEK_END) : 0;
    if (size <= 0 || mmioSeek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;
    Bytes bytes(size);
    if (mmioRead(file.get(), reinterpret_cast<HPSTR>(bytes.data()), size) != size)
        return std::nullopt;
    return bytes;
}

ImageBytes Remember(const std::string& key, std::optional<Bytes> loaded) {
    if (!loaded) return nullptr;
    const auto bytes = std::make_shared<const Bytes>(std::move(*loaded));
    ImageCache* cache = ImageThreadCache();
    if (ImageCache::Entry* entry = cache ? ImageCacheTake(*cache) : nullptr) *entry = {key, bytes};
    return bytes;
}

ImageBytes Recall(const std::string& key) {
    const ImageCache* cache = ImageThreadCache();
    const ImageCache::Entry* entry = cache ? ImageCacheFind(*cache, key) : nullptr;
    return entry ? entry->bytes : nullptr;
}

}  // namespace

ImageBytes LoadImageData(std::optional<ImageHandler>& handler, HWND window, TitleRecord* title,
                         const std::string& name) {
    const std::string titlePath = TitlePath(title);
    const auto read = [&] {
        if (name.starts_with(kInTitle)) return ReadFromTitle(handler, title, name.substr(1));
        if (name.starts_with(kResource)) return ReadResource(window, name.c_str() + 1);
        return ReadBesideTitle(titlePath, name);
    };
    const std::string key = name + titlePath;
    ImageBytes bytes = Recall(key);
    if (!bytes) bytes = Remember(key, read());
    if (bytes && !handler) handler = ImageHandlerChoose(*bytes, true);
    return bytes;
}
