/*
 * Keeps one settings record per kind of object for the whole module. Setters replace a whole
 * record, and getters hand out a reference to the stored one, so a later set shows through a
 * reference that is still held. To change one field, copy the record, alter it and set it again.
 */
#include "skin/core/defaults.h"

namespace {

// The default fonts are filled in by a function call at start-up, so constructors of static
// objects in other source files cannot rely on these records.
struct Defaults {
    SubWndProps wnd;
    SubPaintProps paint;
    SubBtnProps button;
    SubPushLikeProps pushLike;
    SubDlgProps dialog;
    SubListProps list;
    SubListProps combo;
    SubEditProps edit;
    SubEditProps editReadOnly;
    SubPaintProps editPaint;
} defaults;

}  // namespace

void SubSetWndProps(const SubWndProps& props) { defaults.wnd = props; }
const SubWndProps& SubGetWndProps() { return defaults.wnd; }

void SubSetPaintProps(const SubPaintProps& props) { defaults.paint = props; }
const SubPaintProps& SubGetPaintProps() { return defaults.paint; }

void SubSetBtnProps(const SubBtnProps& props) { defaults.button = props; }
const SubBtnProps& SubGetBtnProps() { return defaults.button; }

void SubSetPushLikeProps(const SubPushLikeProps& props) { defaults.pushLike = props; }
const SubPushLikeProps& SubGetPushLikeProps() { return defaults.pushLike; }

void SubSetDlgProps(const SubDlgProps& props) { defaults.dialog = props; }
const SubDlgProps& SubGetDlgProps() { return defaults.dialog; }

void SubSetListProps(const SubListProps& props) { defaults.list = props; }
const SubListProps& SubGetListProps() { return defaults.list; }

// Combo boxes share the record type of list boxes but not the values, so a change to one leaves
// the other alone.
void SubSetComboProps(const SubListProps& props) { defaults.combo = props; }
const SubListProps& SubGetComboProps() { return defaults.combo; }

void SubSetEditProps(const SubEditProps& props) { defaults.edit = props; }
const SubEditProps& SubGetEditProps() { return defaults.edit; }

void SubSetEditReadOnlyProps(const SubEditProps& props) { defaults.editReadOnly = props; }
const SubEditProps& SubGetEditReadOnlyProps() { return defaults.editReadOnly; }

void SubSetEditPaintProps(const SubPaintProps& props) { defaults.editPaint = props; }
const SubPaintProps& SubGetEditPaintProps() { return defaults.editPaint; }
