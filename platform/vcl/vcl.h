#pragma once

// Everything a program written against the UI layer uses.
#include "ansi_string.h"
#include "application.h"
#include "button.h"
#include "dialogs.h"
#include "edit.h"
#include "events.h"
#include "file_exists.h"
#include "form.h"
#include "label.h"
#include "menu.h"
#include "open_dialog.h"
#include "progress_bar.h"
#include "synchronize.h"
#include "thread.h"
#include "timer.h"
#include "vcl_exception.h"
