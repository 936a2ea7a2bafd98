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
  if (target.empty() || target[0] == '-') return false;
  if (hook) return hook(target);
  const DefaultSignalsForChildren defaults;
  return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(target)});
}

bool OpenOrSayWhy(const std::string& target, const std::string& what) {
  std::error_code ec;
  if (!IsWebAddress(target) && !std::filesystem::is_regular_file(target, ec)) {
    ShowMessage("The " + what + " " + target + " is missing.");
    return false;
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
  for (unsigned char c : address)
    if (c <= ' ' || c == 127) return false;
  return address.find("://") + 3 < address.size();
}

void InstallOpenDocumentHook(OpenDocumentHook h) { hook = std::move(h); }
