// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>
#include <string>

// File > Send...: hands a copy of the document, as it is now, to the
// desktop's mail program (xdg-email) as an attachment named after the
// document with its .varn extension. Says so when no mail program could be
// started, also when xdg-email itself finds none.
class CDocumentMailer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  void Send(const QString& documentName, const std::string& documentBytes);

  // The attachment's file name for a document name ("Untitled" gives
  // "Untitled.varn").
  static QString AttachmentName(const QString& documentName);

 signals:
  // The mail program has ended (successfully or not); for tests.
  void Finished();

 private:
  void SayNoMailProgram(const QString& why);
};
