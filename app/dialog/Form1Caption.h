// The dialog's caption, which Vemo.exe's version resource also gives as the program's
// description (Task Manager and Explorer show it): a macro, the one form the resource
// compiler reads, so the caption is written here alone. Keep this file free of C++ code.
#pragma once

#define VEMO_FORM1_CAPTION "Vemo - 分割点"
