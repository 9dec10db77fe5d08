#pragma once

// Shared by velmar.rc and the program.
#define IDI_VELMAR 1
#define IDB_INFO 2
#define IDD_INFO 100
#define IDC_IMAGE1 1001
#define IDC_LABEL1 1002
