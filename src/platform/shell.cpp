/*
 * Opens files and web addresses through one detached xdg-open process, checking files on disk
 * first and addresses only for their form; a file-wide hook can stand in for the opener.
 */
#include "platform/shell.h"

#include <QProcess>
#include <QStringList>
#include <filesystem>

#include "core/paths.h"
#include "platform/childprocess.h"
#include "platform/messagebox.h"

namespace {
OpenDocumentHook hook;
}

bool OpenWithDefaultProgram(const std::string& target) {
  // Tested before the hook, so a hook never gets an empty target or one that xdg-open could take
  // for an option.
  if (target.empty() || target[0] == '-') return false;
  if (hook) return hook(target);
  const DefaultSignalsForChildren defaults;
  return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(target)});
}

bool OpenOrSayWhy(const std::string& target, const std::string& what) {
  if (!IsWebAddress(target)) {
    std::error_code ec;
    const auto status = std::filesystem::status(target, ec);
    std::string fault;
    // Comes before the test of ec, which a missing file may set too.
    if (status.type() == std::filesystem::file_type::not_found)
      fault = " is missing.";
    else if (ec)
      fault = " cannot be read (" + ec.message() + ").";
    else if (status.type() != std::filesystem::file_type::regular)
      fault = " is not a file.";
    if (!fault.empty()) {
      ShowMessage("The " + what + " " + target + fault);
      return false;
    }
  }
  // Once started, the opener reports a missing browser itself, if at all.
  if (OpenWithDefaultProgram(target)) return true;
  ShowMessage("No program was found to open the " + what + " " + target +
              ".\rThe game opens it with xdg-open (package xdg-utils) and the desktop's web browser.");
  return false;
}

std::string HelpPagePath() { return GamePath("/help/help.htm"); }

bool OpenHelpPage() { return OpenOrSayWhy(HelpPagePath(), "help page"); }

bool IsWebAddress(const std::string& address) {
  const bool scheme = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  if (!scheme) return false;
  // Unsigned, because a signed char would make UTF-8 bytes negative and refuse them as control
  // characters.
  for (unsigned char c : address)
    if (c <= ' ' || c == 127) return false;
  return address.find("://") + 3 < address.size();
}

void InstallOpenDocumentHook(OpenDocumentHook h) { hook = std::move(h); }
