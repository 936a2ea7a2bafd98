/*
 * Shows messages and yes/no questions in boxes that stay on top, or hands the text to an installed
 * hook. ShowMessage, ShowErrorMessage and AskYesNo run their box through RunModalOverActiveForm,
 * so the form below is activated again afterwards.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/form.h"

namespace {

MessageBoxHook hook;
YesNoHook yesNoHook;

QString BoxText(const std::string& text) {
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  // The pair goes first: "a\r\nb" becomes one line break, where replacing '\r' first would give
  // two.
  return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
}

void ShowBox(const std::string& text, QMessageBox::Icon icon = QMessageBox::NoIcon, const QString& caption = {}) {
  if (hook) {
    hook(text);
    return;
  }
  if (!qApp) return;
  QMessageBox box(icon, caption.isEmpty() ? QApplication::applicationName() : caption, BoxText(text), QMessageBox::Ok);
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace

void ShowMessage(const std::string& text) {
  RunModalOverActiveForm([&] { ShowBox(text); });
}

void ShowErrorMessage(const std::string& caption, const std::string& text) {
  RunModalOverActiveForm([&] { ShowBox(text, QMessageBox::Critical, QString::fromLatin1(caption.c_str())); });
}

// Goes around RunModalOverActiveForm, so no form's OnActivate runs between the message and the
// exit.
void ShowMessageBeforeExit(const std::string& text) { ShowBox(text); }

void InstallMessageBoxHook(MessageBoxHook h) { hook = std::move(h); }

bool AskYesNo(const std::string& text) {
  // The hook's answer is returned directly, with no change of the active form.
  if (yesNoHook) return yesNoHook(text);
  if (!qApp) return false;
  bool yes = false;
  RunModalOverActiveForm([&] {
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), BoxText(text),
                    QMessageBox::Yes | QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    yes = box.exec() == QMessageBox::Yes;
  });
  return yes;
}

void InstallYesNoHook(YesNoHook h) { yesNoHook = std::move(h); }
