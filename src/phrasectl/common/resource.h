// The resources of zemole.rc and occupation.rc. The artwork has its own, in art/art_ids.h.
#pragma once

// Numbers the strings, dialogs and controls. A number need only be unique within its kind: 202 is
// both the search progress dialog and the encryption status control, and 100 is both a string and
// a dialog.
#define IDS_CONTROL_NAME 1
#define IDS_PAGE_NAME 2
#define IDS_PAGE_CAPTION 100

#define IDD_PROPERTY_PAGE 100

#define IDD_ENCRYPT_PROGRESS 201
#define IDC_ENCRYPT_STATUS 202
#define IDC_PROGRESS_BAR 219

#define IDD_SEARCH_PROGRESS 202
#define IDC_SEARCH_ANIMATION 220
#define IDC_SEARCH_STATUS 223

#define IDD_FIND_OCCUPATION 226
#define IDC_KEY_WORDS 207
#define IDC_SEARCH 214
#define IDC_KEY_WORDS_LABEL 241
#define IDC_EXAMPLE 243

#define IDD_INSERT_PHRASES 225
#define IDC_SECTION 232
#define IDC_FIND 233
#define IDC_SECTION_LABEL 234
#define IDC_JOB_TITLE_LABEL 235
#define IDC_JOB_TITLE 236
#define IDC_INSERT 237
#define IDC_PHRASES 238
#define IDC_PANEL 239
