#pragma once

#define IDD_MAIN 100

#define IDC_CV 1001
#define IDC_NAME 1002
#define IDC_PHRASES 1003 /* Marks the place of the embedded control. */
#define IDC_WHOLE_JOB 1004
#define IDC_ENCYCLOPEDIA 1005
#define IDC_QUERY 1006
#define IDC_SEARCH 1007
#define IDC_MATCHES 1008
#define IDC_STATUS 1009
