// The module-wide settings. A skin object copies the record of its kind when it is attached, so
// a change affects only the windows that are skinned afterwards.
#pragma once

#include "skin/core/props.h"

void SubSetWndProps(const SubWndProps& props);
const SubWndProps& SubGetWndProps();

void SubSetPaintProps(const SubPaintProps& props);
const SubPaintProps& SubGetPaintProps();

void SubSetBtnProps(const SubBtnProps& props);
const SubBtnProps& SubGetBtnProps();

void SubSetPushLikeProps(const SubPushLikeProps& props);
const SubPushLikeProps& SubGetPushLikeProps();

void SubSetDlgProps(const SubDlgProps& props);
const SubDlgProps& SubGetDlgProps();

void SubSetListProps(const SubListProps& props);
const SubListProps& SubGetListProps();

void SubSetComboProps(const SubListProps& props);
const SubListProps& SubGetComboProps();

void SubSetEditProps(const SubEditProps& props);
const SubEditProps& SubGetEditProps();

void SubSetEditReadOnlyProps(const SubEditProps& props);
const SubEditProps& SubGetEditReadOnlyProps();

void SubSetEditPaintProps(const SubPaintProps& props);
const SubPaintProps& SubGetEditPaintProps();
