// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

#include "ui/native_file_name.h"
#include "ui/prompt_translation.h"

CQtPrompts::CQtPrompts(QObject* parent) : QObject(parent) {}

template <typename F>
void CQtPrompts::OnGuiThread(F&& f) {
  // A blocking queued call to the caller's own thread would wait for itself forever, so there the
  // lambda runs directly.
  if (QThread::currentThread() == thread()) {
    f();
  } else {
    QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::BlockingQueuedConnection);
  }
}

void CQtPrompts::Message(const std::string& text) {
  OnGuiThread([this, text] {
    // What the core says is nearly always that something went wrong.
    const QString shown = QString::fromLocal8Bit(CPromptTranslation::Translate(text).c_str());
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varnel"), shown, QMessageBox::Ok, m_window);
    box.exec();
  });
}

std::optional<std::string> CQtPrompts::ChooseFile(const FileChooserRequest& request) {
  std::optional<std::string> answer;
  OnGuiThread([this, &request, &answer] { answer = RunFileChooser(m_window, request); });
  return answer;
}

void CQtPrompts::Repaint(std::optional<CRect> area) {
  OnGuiThread([this, area] {
    // Tested on the GUI thread just before use: the QPointer turns null when the view is
    // destroyed, and the repaint is then dropped.
    if (!m_view) return;
    if (area) {
      m_view->update(QRect(area->left, area->top, area->Width(), area->Height()));
    } else {
      m_view->update();
    }
  });
}

std::optional<std::string> CQtPrompts::RunFileChooser(QWidget* parent, const FileChooserRequest& request) {
  QFileDialog dialog(parent, QString::fromStdString(CPromptTranslation::Translate(request.title)),
                     native_file_name::Decode(request.startFolder));
  dialog.setAcceptMode(request.kind == FileChooserRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                      : QFileDialog::AcceptOpen);
  // Neither chooser insists that the file exists, and replacing a file is not asked about.
  dialog.setFileMode(request.kind == FileChooserRequest::Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (request.kind == FileChooserRequest::Kind::Open && !request.mustExist) dialog.setFileMode(QFileDialog::AnyFile);
  if (request.kind == FileChooserRequest::Kind::Folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
  }
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  dialog.setOption(QFileDialog::ReadOnly, false);
  QStringList filters;
  bool descriptionsShowPatterns = !request.filters.empty();
  for (const auto& f : request.filters) {
    filters << QString::fromStdString(CPromptTranslation::Translate(f.description)) + " (" +
                   QString::fromStdString(f.pattern) + ")";
    descriptionsShowPatterns = descriptionsShowPatterns && !f.description.empty() && f.description.back() == ')';
  }
  // Qt reads the pattern from the parentheses at the end of a filter and
  // shows them too; a description that names its own ("Data file(*.dat)")
  // is shown alone, as written.
  dialog.setOption(QFileDialog::HideNameFilterDetails, descriptionsShowPatterns);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.initialName.empty()) dialog.selectFile(native_file_name::Decode(request.initialName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return native_file_name::FromChooser(dialog.selectedFiles().first());
}

QMessageBox::StandardButton CQtPrompts::Ask(const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox::StandardButton button = QMessageBox::NoButton;
  OnGuiThread([this, &text, &button, buttons] {
    const QString shown = QString::fromLocal8Bit(CPromptTranslation::Translate(text).c_str());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Varnel"), shown, buttons, m_window);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
    button = box.standardButton(box.clickedButton());
  });
  return button;
}

IPrompts::Answer CQtPrompts::AskYesNoCancel(const std::string& text) {
  const auto button = Ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Closing the box with Escape or its close button is Cancel.
  return button == QMessageBox::Yes ? Answer::Yes : button == QMessageBox::No ? Answer::No : Answer::Cancel;
}

bool CQtPrompts::AskYesNo(const std::string& text) {
  return Ask(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
