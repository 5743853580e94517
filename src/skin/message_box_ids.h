// The controls of the skinned message box, for its code and for its dialog template.
#pragma once

#define IDC_SUBMSG_YES 1024
#define IDC_SUBMSG_NO 1025
#define IDC_SUBMSG_ABORT 1026
#define IDC_SUBMSG_RETRY 1027
#define IDC_SUBMSG_IGNORE 1028
#define IDC_SUBMSG_OK 1029
#define IDC_SUBMSG_CANCEL 1030
#define IDC_SUBMSG_HELP 1031
#define IDC_SUBMSG_TEXT 1088
