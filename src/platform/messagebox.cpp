#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/form.h"

namespace {

MessageBoxHook hook;

void ShowBox(const std::string& text) {
  if (hook) {
    hook(text);
    return;
  }
  if (!qApp) return;
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), s, QMessageBox::Ok);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace

void ShowMessage(const std::string& text) {
  RunModalOverActiveForm([&] { ShowBox(text); });
}

void ShowMessageBeforeExit(const std::string& text) { ShowBox(text); }

void InstallMessageBoxHook(MessageBoxHook h) { hook = std::move(h); }
