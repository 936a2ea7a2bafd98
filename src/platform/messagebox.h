#pragma once
// Message boxes: a text and an OK button, modal over the active form. When the box
// closes, the form under it is activated again, as after any modal form.
#include <functional>
#include <string>

// Shows `text` (lines separated by carriage returns or new lines) and waits for OK.
void ShowMessage(const std::string& text);

// The same with a caption of its own and the error icon.
void ShowErrorMessage(const std::string& caption, const std::string& text);

// The same box for a program that ends after it: no form is activated again.
void ShowMessageBeforeExit(const std::string& text);

// Shows `text` with Yes and No; true for Yes.
bool AskYesNo(const std::string& text);

// Tests answer message boxes themselves: while a hook is installed it is called with the
// text instead of showing a box. nullptr puts the real boxes back.
using MessageBoxHook = std::function<void(const std::string&)>;
void InstallMessageBoxHook(MessageBoxHook hook);
// The same for the Yes/No question: the hook's answer stands for the player's.
using YesNoHook = std::function<bool(const std::string&)>;
void InstallYesNoHook(YesNoHook hook);
