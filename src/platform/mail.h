#pragma once
// Handing a mail to the desktop's mail program: xdg-email is started with an argument
// vector, never through a shell, so no character of a field, a path or an address can turn
// into a command. The mail program shows the mail; the player sends it from there.
#include <functional>
#include <string>
#include <vector>

struct MailRequest {
  std::string To;  // may be empty: the mail program asks for it
  std::string Subject;
  std::string Body;
  std::vector<std::string> Attachments;  // paths
};

// The arguments given to xdg-email for `mail`, in order. Texts are passed as UTF-8.
std::vector<std::string> MailArguments(const MailRequest& mail);

// True for an address that may be handed over as the recipient: one '@' with a name before
// and a domain after it, no blanks or control characters, and not starting with '-' (never
// taken for an option).
bool IsMailAddress(const std::string& address);

enum class MailResult {
  Handed,         // the mail program took the mail
  NoMailProgram,  // xdg-email or a mail program behind it is missing
  Failed,         // xdg-email ran and said it failed
};

struct MailOutcome {
  MailResult Result = MailResult::Failed;
  std::string Reason;  // for the player, when it is not Handed
};

// Starts xdg-email for `mail` and waits for its answer; the game's windows take no input
// meanwhile but keep painting. A mail program that keeps xdg-email waiting (its window open)
// counts as having taken the mail.
MailOutcome SendMail(const MailRequest& mail);
