// COlePropertyPage: a page of the standard property frame, for a control with nothing to edit.
#pragma once

#include <ocidl.h>

#include "winkit/dialog.h"
#include "winkit/ole/com_object.h"

class COlePropertyPage : public SimpleComObject<IPropertyPage> {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;
    STDMETHODIMP Activate(HWND parent, const RECT* position, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(const RECT* position) override;
    STDMETHODIMP SetObjects(ULONG, IUnknown**) override { return S_OK; }
    STDMETHODIMP IsPageDirty() override { return S_FALSE; }
    STDMETHODIMP Apply() override { return S_OK; }
    STDMETHODIMP Help(LPCOLESTR) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

protected:
    // The ids of a child-dialog template and of the string on the page's tab.
    COlePropertyPage(int templateId, UINT caption) : templateId_(templateId), caption_(caption) {}

private:
    SIZE MeasureTemplate() const;

    int templateId_;
    UINT caption_;
    ComPtr<IPropertyPageSite> site_;
    CDialog dialog_{templateId_};
};
