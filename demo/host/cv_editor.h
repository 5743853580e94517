// The text area. Phrases reach it from the control's events, and by drag and drop.
#pragma once

#include <string>

#include "com_member.h"

class CvEditor : public ComMember<IDropTarget> {
public:
    explicit CvEditor(HWND edit);
    ~CvEditor();
    CvEditor(const CvEditor&) = delete;

    // Puts `text` at the caret, on lines of its own.
    void Insert(const std::wstring& text);
    void Insert(const std::string& text);

    STDMETHODIMP DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;
    STDMETHODIMP DragOver(DWORD, POINTL, DWORD* effect) override;
    STDMETHODIMP DragLeave() override { return S_OK; }
    STDMETHODIMP Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override;

private:
    HWND edit_;
    HFONT font_;
    DWORD dropEffect_ = DROPEFFECT_NONE;
};
