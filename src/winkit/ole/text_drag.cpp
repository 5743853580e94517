#include "winkit/ole/text_drag.h"

#include "winkit/clipboard.h"
#include "winkit/ole/enumerator.h"

namespace {

constexpr FORMATETC kTextFormat{CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};

struct ListedFormat {
    FORMATETC format;

    FORMATETC Export() const { return format; }
};

class TextData final : public SimpleComObject<IDataObject> {
public:
    explicit TextData(std::string text) : text_(std::move(text)) {}

    STDMETHODIMP GetData(FORMATETC* format, STGMEDIUM* medium) override {
        if (!medium) return E_INVALIDARG;
        if (const HRESULT status = QueryGetData(format); status != S_OK) return status;
        *medium = {};
        medium->hGlobal = winkit::MakeTextBlock(text_).release();
        if (!medium->hGlobal) return E_OUTOFMEMORY;
        medium->tymed = TYMED_HGLOBAL;
        return S_OK;
    }
    STDMETHODIMP QueryGetData(FORMATETC* format) override {
        if (!format) return E_INVALIDARG;
        if (format->cfFormat != kTextFormat.cfFormat) return DV_E_FORMATETC;
        if (format->dwAspect != kTextFormat.dwAspect) return DV_E_DVASPECT;
        return format->tymed & kTextFormat.tymed ? S_OK : DV_E_TYMED;
    }
    STDMETHODIMP EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        return StoreEnumeratorOf(formats, ListedFormat{kTextFormat});
    }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
        return FAILED(StoreResult(canonical, kTextFormat)) ? E_INVALIDARG : DATA_S_SAMEFORMATETC;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::string text_;
};

// Releasing the button drops; Esc or pressing the other button too cancels.
class DropSource final : public SimpleComObject<IDropSource> {
public:
    STDMETHODIMP QueryContinueDrag(BOOL escapePressed, DWORD keys) override {
        constexpr DWORD kBothButtons = MK_LBUTTON | MK_RBUTTON;
        const DWORD buttons = keys & kBothButtons;
        if (escapePressed || buttons == kBothButtons) return DRAGDROP_S_CANCEL;
        return buttons == 0 ? DRAGDROP_S_DROP : S_OK;
    }
    STDMETHODIMP GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

}  // namespace

void DragText(const std::string& text) {
    const auto data = MakeCom<TextData>(text);
    const auto source = MakeCom<DropSource>();
    // The host may have started COM alone, without OLE's drag and drop.
    if (FAILED(OleInitialize(nullptr))) return;
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(data.Get(), source.Get(), DROPEFFECT_COPY, &effect);
    OleUninitialize();
}
