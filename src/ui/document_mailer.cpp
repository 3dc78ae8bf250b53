// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_mailer.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "ui/native_file_name.h"

// Writes the document's bytes to a copy in the private folder and starts xdg-email with that copy
// attached, without waiting for it to end. Send emits Finished at once when it fails before the
// process is created; after that, one of the two process handlers emits it and frees the process.
QString CDocumentMailer::AttachmentName(const QString& documentName) {
  // Any suffix counts: "Plan.txt" stays as it is, while "Plan" becomes "Plan.varn".
  return QFileInfo(documentName).suffix().isEmpty() ? documentName + ".varn" : documentName;
}

void CDocumentMailer::SayNoMailProgram(const QString& why) {
  Prompts().Message(tr("No mail program could be started to send the document (%1). Install xdg-utils and set up a "
                       "mail program, or attach the saved file by hand.")
                        .arg(why)
                        .toStdString());
}

void CDocumentMailer::Send(const QString& documentName, const std::string& documentBytes) {
  const QString mailer = QStandardPaths::findExecutable("xdg-email");
  if (mailer.isEmpty()) {
    SayNoMailProgram(tr("xdg-email was not found"));
    emit Finished();
    return;
  }
  const std::string folder = paths::PrivateDir();
  const std::string copy = folder + "/" + native_file_name::Encode(AttachmentName(documentName));
  std::string error;
  // Without a private folder the write is not tried; the path would otherwise begin at the file
  // system's root.
  if (folder.empty() || !AtomicWriteFile(copy, documentBytes, &error, FileAccess::kPrivateFile)) {
    Prompts().Message(
        tr("The document could not be prepared for mailing: %1").arg(QString::fromStdString(error)).toStdString());
    emit Finished();
    return;
  }
  // xdg-email ends with an error of its own when it finds no mail program.
  auto* process = new QProcess(this);
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
    // A process that crashes after starting also emits finished, so handling other errors here
    // would report Finished twice. A failed start emits no finished signal and must be handled
    // here.
    if (e != QProcess::FailedToStart) return;
    SayNoMailProgram(tr("xdg-email could not be run"));
    process->deleteLater();
    emit Finished();
  });
  connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) {
      SayNoMailProgram(tr("xdg-email ended with exit code %1").arg(code));
    }
    process->deleteLater();
    emit Finished();
  });
  // The arguments go as a list, without a shell, so spaces in the name need no quoting.
  process->start(mailer, {"--attach", native_file_name::Decode(copy)});
}
