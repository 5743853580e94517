// The ids of test_dialog.rc.
#pragma once

#define IDD_SAMPLE 100
#define IDC_NAME 101
#define IDC_AGREED 102
#define IDC_CHOICES 103
#define IDC_APPLY 104
