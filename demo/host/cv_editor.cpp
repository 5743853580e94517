/*
 * Lets phrases flow into an edit control, handed over as strings or dropped as CF_TEXT. The object
 * is the control's drop target from construction to destruction. DragEnter judges the data once,
 * DragOver repeats that verdict while the mouse moves, and Drop reads the text and hands it to the
 * same Insert that direct callers use.
 */
#include "cv_editor.h"

namespace {

constexpr int kFontHeight = 15;
constexpr int kMargin = 8;

FORMATETC TextFormat() { return {CF_TEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

}  // namespace

CvEditor::CvEditor(HWND edit) : edit_(edit) {
    // A negative height asks for characters of 15 pixels, not for a line cell of that height.
    const LOGFONTA font{.lfHeight = -kFontHeight, .lfFaceName = "Times New Roman"};
    font_ = CreateFontIndirectA(&font);
    SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    SendMessageA(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(kMargin, kMargin));
    RegisterDragDrop(edit_, this);
}

CvEditor::~CvEditor() {
    RevokeDragDrop(edit_);
    SendMessageA(edit_, WM_SETFONT, 0, FALSE);
    DeleteObject(font_);
}

void CvEditor::Insert(const std::wstring& text) {
    SendMessageW(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>((text + L"\r\n").c_str()));
}

void CvEditor::Insert(const std::string& text) {
    SendMessageA(edit_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>((text + "\r\n").c_str()));
}

STDMETHODIMP CvEditor::DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) {
    FORMATETC format = TextFormat();
    dropEffect_ = data->QueryGetData(&format) == S_OK ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return DragOver(keys, at, effect);
}

// `effect` comes in with what the source allows, so a copy remains only when both sides agree to
// it.
STDMETHODIMP CvEditor::DragOver(DWORD, POINTL, DWORD* effect) {
    *effect &= dropEffect_;
    return S_OK;
}

STDMETHODIMP CvEditor::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) {
    *effect &= dropEffect_;
    FORMATETC format = TextFormat();
    STGMEDIUM medium;
    if (const HRESULT result = data->GetData(&format, &medium); FAILED(result)) return result;
    if (const auto* text = static_cast<const char*>(GlobalLock(medium.hGlobal))) {
        // The block may be larger than its text and may lack a NUL, so the text ends at whichever
        // comes first.
        std::string phrase(text, strnlen(text, GlobalSize(medium.hGlobal)));
        if (phrase.ends_with('\n')) phrase.pop_back();
        Insert(phrase);
        GlobalUnlock(medium.hGlobal);
    }
    ReleaseStgMedium(&medium);
    return S_OK;
}
