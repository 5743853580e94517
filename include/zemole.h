/* ZEMOLE.OCX: the phrase-writing control, as a C or C++ host sees it.
 *
 * Register the library once (regsvr32 ZEMOLE.OCX). Then, all on one thread:
 *
 *   1. Create CLSID_ZEMOLE, and connect a sink to DIID__DZEMOLEEvents. Embedding the control is
 *      optional; it shows as a push button without a caption of its own: once the control is in
 *      place, the host sets one, and a font, on the button's window (WM_SETTEXT, WM_SETFONT).
 *   2. InitFL, once for each control. Only one control of a process can be started at a time: a
 *      second control is started by its own InitFL, called once the first has been released.
 *   3. SetZEMDirectory, SetTWDirectory and SetContext. Without either folder the control looks in
 *      the current folder, and shows the message boxes below.
 *   4. As needed: SetReplaceText, SetPosWindow, SetSelection, SetSendOnClickNotify.
 *   5. RunWordloom, or let the user click the button. Phrases arrive in InsertString.
 *   6. While the modeless dialog is open, pass keyboard messages to PreTranslateDlgMessage.
 *
 * All methods are called through IDispatch::Invoke. Below, "bool" is VT_BOOL, "short" VT_I2, "long"
 * VT_I4 and "string" VT_BSTR. While a dialog is open or about to open, the methods of step 3 answer
 * false and InitFL does nothing. An event handler may call any method, and may release the control.
 *
 * Where an answer is false:
 *   - SetZEMDirectory, SetTWDirectory, SetContext: only while a dialog is open, or the control is
 *     loading or enciphering tables.
 *     Neither a folder nor a context is checked here; SetContext takes any number.
 *   - RunWordloom, after a message box that names the file: a table of the menu (ZemDat01 to
 *     ZemDat03) is missing or damaged. This is checked first, before InitFL, so it is also what a
 *     host sees that never called SetZEMDirectory: "Could not open Wordloom database" and the path
 *     of ZemDat01.dbf in the current folder. Call SetZEMDirectory with the folder of the tables.
 *   - RunWordloom, without a word to the user, once the tables have been read: InitFL was not
 *     called, or another control of the process was started first; the context is 0, or the
 *     phrase menu has no section for it; or the control is loading or enciphering tables, when it
 *     is called from a message that this work lets through.
 *   - RunWordloom(ZEMOLE_RUN_INSERT_ALL), besides: the user closed the dialog without inserting.
 *   - SetReplaceText: an index outside 1 to 9.
 *   - EncryptDatabase: the table is missing, its name leads out of the phrase folder, or it cannot
 *     be rewritten (after a message); or another table is being enciphered.
 * RunWordloom answers true at once, and only brings the dialog forward, while it is open.
 *
 * Message boxes for a missing file. Their text is the database error text of ZemDat01 ("The phrase
 * database could not be opened." in the sample), or "Could not open Wordloom database" as long as
 * ZemDat01 has not been read:
 *   - RunWordloom: the text and the path of the table of the menu that is missing, ZemDat01.dbf to
 *     ZemDat03.dbf. For a table that is there but cannot be read, what is wrong with it follows:
 *     ZemDat01.dbf without ZemDat01.dbt gives its path and "The table's memo file cannot be
 *     opened.".
 *   - In "Find Occupation", at every search: the text and the path of the title to search (Jobs.t14
 *     in the sample), when it is not in the folder that SetTWDirectory gave, or SetTWDirectory was
 *     never called. Call it with the folder of the titles.
 *   - In "Insert Phrases", on choosing a section whose phrase table is missing or cannot be read:
 *     the text alone, without a path. When the table is made from its plain form and the copy
 *     fails, as the folder cannot be written, "Could not issue shell command" comes first, with the
 *     names of the file copied and of its copy.
 *
 * The type library is registered for locale 0x409 only. Load it with
 * LoadRegTypeLib(LIBID_ZEMOLELib, 1, 0, 0x409, ...), or with LoadTypeLib from the control's file;
 * LoadRegTypeLib for any other locale, 0x809 and 0x407 among them, fails with
 * TYPE_E_LIBNOTREGISTERED (0x8002801D).
 */
#ifndef ZEMOLE_H
#define ZEMOLE_H

#define ZEMOLE_PROGID "ZEMOLE.ZEMOLECtrl.1"

/* Methods of _DZEMOLE. It also has AboutBox (DISPID_ABOUTBOX), which does nothing. */

/* bool (string szZemDirectory): the folder of the phrase database. A missing trailing backslash is
 * added. */
#define DISPID_ZEMOLE_SETZEMDIRECTORY 1
/* bool (short nType): opens "Insert Phrases" for the context. ZEMOLE_RUN_MODELESS answers whether
 * the dialog is open; ZEMOLE_RUN_INSERT_ALL waits for the user, and answers whether they pressed
 * Insert. Either opens on the section that SetSelection chose, or else on the one last used in the
 * context, so ZEMOLE_RUN_INSERT_ALL inserts the phrases of that section.
 * - A section that lists job titles, and has none found yet, opens the modal "Find Occupation" by
 *   itself as the dialog opens. A host that drives the dialog by program must answer it first.
 * - ZEMOLE_RUN_INSERT_ALL on such a section, with no job title chosen, lists no phrases; Insert
 *   then sends InsertString with an empty text, and the answer is true.
 * - %1 to %9 stay as they are in a phrase until SetReplaceText gives them a text. */
#define DISPID_ZEMOLE_RUNWORDLOOM 2
/* bool (string pDir): the folder of the titles that "Find Occupation" searches. A missing trailing
 * backslash is added. */
#define DISPID_ZEMOLE_SETTWDIRECTORY 3
/* void (long nSafeMode): starts the control and its dialogs' skin; pass 0 for the ordinary look. */
#define DISPID_ZEMOLE_INITFL 4
/* bool (IUnknown* pMsg, the address of a MSG): true when the dialog consumed the message; the host
 * then neither translates nor dispatches it. Without this call the modeless dialog gets no dialog
 * keys: Tab does not move between its controls, Esc does not close it, and Enter inserts no phrase.
 * The address travels as VT_UNKNOWN although it is no object, so neither copy nor clear that
 * VARIANT with the Variant functions. */
#define DISPID_ZEMOLE_PRETRANSLATEDLGMESSAGE 5
/* bool (string pDBName): enciphers the phrases of a plain table in the phrase folder. Once only:
 * nothing marks a table as enciphered. */
#define DISPID_ZEMOLE_ENCRYPTDATABASE 6
/* bool (long lContext): 0 none, 1 to 99 a main context, parent * 100 + section a sub-context.
 * Brings back the replace texts that were last used in that context. A context without sections
 * is accepted too; only RunWordloom answers false for it. */
#define DISPID_ZEMOLE_SETCONTEXT 7
/* bool (short nIndex, string pText): what %nIndex, %1 to %9, stands for in the phrases listed from
 * now on. */
#define DISPID_ZEMOLE_SETREPLACETEXT 8
/* void (OLE_HANDLE hWnd): a window's handle, as a 32-bit integer. The modeless dialog opens centred
 * above this window, or else right-aligned below it; always inside the work area of its monitor.
 * Without a window it is centred on its owner. */
#define DISPID_ZEMOLE_SETPOSWINDOW 9
/* void (short nPrimary, short nSecondary): the section and job title that the next run starts with;
 * -1 for what was used last. */
#define DISPID_ZEMOLE_SETSELECTION 10
/* void (bool bSendOnClick): true makes a click on the button fire OnClick instead of opening the
 * dialog. */
#define DISPID_ZEMOLE_SETSENDONCLICKNOTIFY 11
/* bool () */
#define DISPID_ZEMOLE_GETSENDONCLICKNOTIFY 12
/* string (short nIndex) */
#define DISPID_ZEMOLE_GETREPLACETEXT 13

/* The argument of RunWordloom. */
#define ZEMOLE_RUN_MODELESS 0
#define ZEMOLE_RUN_INSERT_ALL 1

/* Events of _DZEMOLEEvents. */

/* (string pText): one phrase, or after ZEMOLE_RUN_INSERT_ALL all of them, joined by CR LF. */
#define DISPID_ZEMOLE_INSERTSTRING 1
/* () */
#define DISPID_ZEMOLE_ONCLICK 2
/* (short nPrimary, short nSecondary, string pPrimary, string pSecondary): an entry of the second
 * box was chosen, in any section that shows that box: a job title, or an entry of the section's own
 * list, under the label that the section gives (in section 4 of the sample, "Kind:" with
 * "Strengths", "Languages" and "Computers"). nPrimary and pPrimary are the section, nSecondary and
 * pSecondary the entry, by number and by text. It comes also when the dialog opens, or a section is
 * chosen, on an entry of that box: choosing section 4 of the sample sends Skills and Strengths. */
#define DISPID_ZEMOLE_ONSECONDARYSEL 3

#ifndef __WIDL__ /* The type library shares the numbers above. */

#include <guiddef.h>

/* clang-format off */
static const GUID LIBID_ZEMOLELib =
    {0xbc84c5f8, 0xb40e, 0x4814, {0xa1, 0x71, 0x25, 0xb8, 0x24, 0x31, 0x55, 0x62}};
static const GUID DIID__DZEMOLE =
    {0x528451d4, 0x30f4, 0x4051, {0x84, 0xdf, 0xc7, 0x28, 0x18, 0x0f, 0x08, 0x72}};
static const GUID DIID__DZEMOLEEvents =
    {0x9ecbc224, 0x3a6b, 0x4930, {0xba, 0xc8, 0xe3, 0xc1, 0x6a, 0x56, 0x24, 0x4a}};
static const GUID CLSID_ZEMOLE =
    {0x1768df53, 0xa6d9, 0x4b0c, {0xb8, 0xf2, 0x0a, 0x0f, 0x93, 0xd0, 0xe4, 0x7f}};
static const GUID CLSID_ZEMOLEPropPage =
    {0x6b42cbf0, 0x5173, 0x4099, {0xb8, 0xf2, 0x22, 0x43, 0x1a, 0x8c, 0x85, 0x69}};
/* clang-format on */

#endif /* __WIDL__ */

#endif /* ZEMOLE_H */
