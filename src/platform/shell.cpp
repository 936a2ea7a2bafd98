/*
 * Hands documents and web addresses to the desktop's opener, or to a hook when one is installed;
 * an empty target or one starting with '-' is refused before either sees it.
 */
#include "platform/shell.h"

#include <QProcess>
#include <QStringList>

namespace {
OpenDocumentHook hook;
}

bool OpenWithDefaultProgram(const std::string& target) {
  if (target.empty() || target[0] == '-') return false;
  if (hook) return hook(target);
  return QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(target)});
}

bool IsWebAddress(const std::string& address) {
  const bool scheme = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
  if (!scheme) return false;
  for (unsigned char c : address)
    if (c <= ' ' || c == 127) return false;
  return address.find("://") + 3 < address.size();
}

void InstallOpenDocumentHook(OpenDocumentHook h) { hook = std::move(h); }
