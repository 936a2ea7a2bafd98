/*
 * Turns a mail request into an argument list, runs xdg-email with it as a child process and
 * reduces what happens to a MailOutcome. SendMail holds its caller for up to 5 seconds until the
 * process starts, then for about 15 more until it exits. An exit in that time is judged by its
 * code; a process still running counts as Handed and outlives the call.
 */
#include "platform/mail.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include "platform/childprocess.h"

namespace {

// How long xdg-email may take to answer before the mail program is taken to hold the mail.
constexpr int AnswerWaitMs = 15000;

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// xdg-email's exit codes: 1 bad arguments, 2 a file that does not exist, 3 a tool it needs
// is missing, 4 the action failed.
MailOutcome FromExitCode(int code) {
  switch (code) {
    case 0:
      return {MailResult::Handed, {}};
    case 2:
      return {MailResult::Failed, "A score file to attach is missing."};
    case 3:
      return {MailResult::NoMailProgram, "No mail program is set up on this computer."};
    case 4:
      return {MailResult::Failed, "The mail program could not open the mail."};
    default:
      return {MailResult::Failed, "xdg-email refused the mail (code " + std::to_string(code) + ")."};
  }
}

}  // namespace

std::vector<std::string> MailArguments(const MailRequest& mail) {
  std::vector<std::string> args = {"--utf8", "--subject", mail.Subject, "--body", mail.Body};
  for (const std::string& path : mail.Attachments) {
    args.push_back("--attach");
    args.push_back(path);
  }
  // An address that fails the check is dropped without an error, and the mail goes out with no
  // recipient, as for an empty To.
  if (IsMailAddress(mail.To)) args.push_back(mail.To);
  return args;
}

bool IsMailAddress(const std::string& address) {
  if (address.empty() || address[0] == '-') return false;
  // Unsigned, so that UTF-8 bytes above 127 do not turn negative and count as blanks.
  for (unsigned char c : address)
    if (c <= ' ' || c == 127) return false;
  const std::size_t at = address.find('@');
  // "a@b" passes (at = 1, size 3); "a@" fails since 2 < 2 is false, "@b" since at is 0.
  return at != std::string::npos && at > 0 && at + 1 < address.size() && address.find('@', at + 1) == std::string::npos;
}

MailOutcome SendMail(const MailRequest& mail) {
  // On the heap because it may have to outlive this call; each return below deletes it or leaves
  // that to its finished signal.
  auto* process = new QProcess;
  QStringList args;
  for (const std::string& a : MailArguments(mail)) args << Utf8(a);
  process->setProgram(QStringLiteral("xdg-email"));
  process->setArguments(args);
  process->setStandardInputFile(QProcess::nullDevice());
  {
    const DefaultSignalsForChildren defaults;
    process->start();
  }
  if (!process->waitForStarted(5000)) {
    delete process;
    return {MailResult::NoMailProgram, "xdg-email, which hands mails to the mail program, is not installed."};
  }
  QElapsedTimer waited;
  waited.start();
  while (process->state() != QProcess::NotRunning && waited.elapsed() < AnswerWaitMs) {
    process->waitForFinished(50);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  if (process->state() != QProcess::NotRunning) {
    // The mail program holds xdg-email while its window is open: leave it be.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return {MailResult::Handed, {}};
  }
  // Checked before the code, which means nothing after a crash; both are read before the delete.
  const bool crashed = process->exitStatus() != QProcess::NormalExit;
  const int code = process->exitCode();
  delete process;
  if (crashed) return {MailResult::Failed, "xdg-email stopped before it handed the mail over."};
  return FromExitCode(code);
}
