#include "winkit/ole/property_page.h"

#include "winkit/geometry.h"
#include "winkit/module.h"
#include "winkit/ole/ole_text.h"

STDMETHODIMP COlePropertyPage::SetPageSite(IPropertyPageSite* site) {
    site_ = ComPtr(site);
    return S_OK;
}

STDMETHODIMP COlePropertyPage::GetPageInfo(PROPPAGEINFO* info) {
    if (!info) return E_POINTER;
    return ComBoundary([&] {
        *info = {.cb = sizeof *info, .size = MeasureTemplate()};
        info->pszTitle = NewTaskString(Widen(winkit::LoadResourceString(caption_)));
        return info->pszTitle ? S_OK : E_OUTOFMEMORY;
    });
}

STDMETHODIMP COlePropertyPage::Activate(HWND parent, const RECT* position, BOOL) {
    if (!position) return E_POINTER;
    return dialog_.Create(parent) ? Move(position) : E_UNEXPECTED;
}

STDMETHODIMP COlePropertyPage::Deactivate() {
    dialog_.DestroyWindow();
    return S_OK;
}

STDMETHODIMP COlePropertyPage::Show(UINT command) {
    dialog_.Show(static_cast<int>(command));
    return dialog_.Exists() ? S_OK : E_UNEXPECTED;
}

STDMETHODIMP COlePropertyPage::Move(const RECT* position) {
    if (!position) return E_POINTER;
    dialog_.Move(*position);
    return dialog_.Exists() ? S_OK : E_UNEXPECTED;
}

// The size in pixels depends on the template's font, so the template is tried out unseen.
SIZE COlePropertyPage::MeasureTemplate() const {
    CWnd parent;
    CDialog trial(templateId_);
    if (!parent.CreateEx(0, "STATIC", "", WS_POPUP, {}, nullptr) || !trial.Create(parent.Handle()))
        return {};
    const RECT rect = trial.WindowRect();
    return {winkit::Width(rect), winkit::Height(rect)};
}
