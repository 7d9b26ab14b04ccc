// The help hooks that a caller hands to a dialog: one names the help context of the dialog (kind and
// context number), the other shows help. Either may be empty; a dialog then skips that step.
#pragma once

#include <functional>

using SetHelpContextCallback = std::function<void(int kind, int context)>;
using ShowHelpCallback = std::function<void()>;

// The kind of help context that dialogs name.
inline constexpr int kDialogHelpContextKind = 2;
