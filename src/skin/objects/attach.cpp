/*
 * Pairs windows with skin objects held in the registry. The public attach functions end in the
 * Attach template, which checks the window, takes off its old object, registers the new one and
 * lets it take hold. SubCreateForClass picks the object's type from the window class. Detaching
 * removes the object from the registry first, then lets it undo its work, and finally settles the
 * enabled state.
 */
#include "skin/objects/attach.h"

#include "skin/core/window_util.h"
#include "skin/objects/registry.h"
#include "skin/objects/sub_btn.h"
#include "skin/objects/sub_dlg.h"
#include "skin/objects/sub_edit.h"
#include "skin/objects/sub_lists.h"
#include "skin/objects/sub_rect.h"
#include "skin/objects/sub_static.h"

namespace {

template <typename Object>
Object* Attach(HWND window, SubEnableMode mode = SubEnableMode::kKeep) {
    if (!IsWindow(window) || !SubObjects().IsOpen()) return nullptr;
    // The registry is used without locks, so windows of other threads are refused.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    // This comes before the question of suitability, because detaching puts the window's own style
    // back. A window that is then refused stays without a skin.
    SubDetachWindow(window, mode);
    // Types that have no Suits function accept the window as it is.
    if constexpr (requires { Object::Suits(window); }) {
        if (!Object::Suits(window)) return nullptr;
    }
    const auto object = std::make_shared<Object>(window);
    // Registered before OnAttach, so that messages sent from there already find the object.
    SubObjects().Add(object);
    object->OnAttach();
    // Attaching sends messages, and their handlers may have taken the object off again.
    return SubObjects().Find<Object>(window).get();
}

bool IsSkinnedWithDialog(HWND child, bool ownerDrawnLists) {
    // This picks by class alone; Attach may still refuse a control that does not suit its type.
    if (HasClass(child, "listbox") || HasClass(child, "combobox")) return ownerDrawnLists;
    return HasClass(child, "static") || HasClass(child, "button") || HasClass(child, "edit");
}

}  // namespace

void SubSkinDialogControls(HWND dialog, int /*reserved*/, bool ownerDrawnLists) {
    // A dialog that already has its object keeps it, whereas the controls below get new ones.
    if (!SubDlgFromHandle(dialog) && !SubAttachWindow(dialog)) return;
    for (const HWND child : ChildrenOf(dialog)) {
        if (IsSkinnedWithDialog(child, ownerDrawnLists)) SubAttachWindow(child);
    }
}

CSubWnd* SubAttachWindow(HWND window, SubEnableMode mode) {
    // The mode is applied here. The detach inside Attach then uses kKeep, finds no object and
    // leaves the enabled state as it was just set.
    SubDetachWindow(window, mode);
    return SubCreateForClass(window, ClassAtomOf(window), winkit::WindowClassName(window).c_str());
}

CSubBtn* SubAttachButton(HWND window, SubEnableMode mode) { return Attach<CSubBtn>(window, mode); }

CSubStatic* SubAttachStatic(HWND window, SubEnableMode mode) {
    return Attach<CSubStatic>(window, mode);
}

CSubRect* SubAttachRect(HWND window, SubEnableMode mode) { return Attach<CSubRect>(window, mode); }

CSubWnd* SubCreateForClass(HWND window, ATOM classAtom, const char* className) {
    if (!className) return nullptr;
    // Names are compared whole and without regard to case, so "Button" matches, but a control
    // class registered under a name of its own gets the plain CSubWnd.
    const auto is = [className](const char* name) { return _stricmp(className, name) == 0; };
    if (classAtom == kDialogClassAtom) return Attach<CSubDlg>(window);
    if (is("button")) return Attach<CSubBtn>(window);
    if (is("static")) return Attach<CSubStatic>(window);
    if (is("listbox")) return Attach<CSubListBox>(window);
    if (is("combobox")) return Attach<CSubComboBox>(window);
    if (is("edit")) return Attach<CSubEdit>(window);
    return Attach<CSubWnd>(window);
}

void SubDetachWindow(HWND window, SubEnableMode mode) {
    if (!window) return;
    // The style that detaching puts back holds the enabled state of an earlier time.
    const bool wasEnabled = IsWindowEnabled(window);
    // Once removed, the object is no longer found by messages that OnDetach causes. The local
    // pointer holds it until that call is over.
    if (const SubWndPtr object = SubObjects().Remove(window)) object->OnDetach();

    // A window that was disabled when skinned and enabled since gets the old disabled style back;
    // kKeep then enables it again. The mode also takes effect on a window that had no object.
    const bool enable = mode == SubEnableMode::kKeep ? wasEnabled : mode == SubEnableMode::kEnable;
    if (enable != static_cast<bool>(IsWindowEnabled(window))) EnableWindow(window, enable);
}

CSubWnd* SubFromHandle(HWND window) { return SubObjects().Find(window).get(); }
CSubPaint* SubPaintFromHandle(HWND window) { return SubObjects().Find<CSubPaint>(window).get(); }
CSubBtn* SubBtnFromHandle(HWND window) { return SubObjects().Find<CSubBtn>(window).get(); }
CSubDlg* SubDlgFromHandle(HWND window) { return SubObjects().Find<CSubDlg>(window).get(); }
