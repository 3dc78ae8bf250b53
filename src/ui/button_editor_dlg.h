// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "ui/ok_cancel_dlg.h"

class CVarnelDoc;
class CPanelButton;
struct CChoiceList;

// The modal dialog in which the user gives one panel button a function, in
// two steps: a function group, then a function of that group.
class CButtonEditorDlg : public COkCancelDlg {
  Q_OBJECT
 public:
  CButtonEditorDlg(CVarnelDoc& doc, CPanelButton& button, int buttonNumber, QWidget* parent = nullptr);

  QComboBox* GroupChoice() const { return m_groupChoice; }
  QComboBox* FunctionChoice() const { return m_functionChoice; }
  QLineEdit* ButtonIdField() const { return m_buttonId; }
  QPushButton* ClearButton() const { return m_clear; }
  QLineEdit* FilterField() const { return m_filter; }
  // The functions in whose name, label or group name every word of the text
  // appears, in any order (letter case ignored), as "Name — Group [label]"
  // entries with their function indexes.
  QList<QPair<QString, int>> MatchingFunctions(const QString& text) const;
  // Selects the function's group and then the function in the two choices,
  // as if the user had picked them.
  void ChooseFunction(int functionIndex);
  int CurrentFunction() const { return m_currentFunction; }

 private slots:
  void OnGroupSelectionChanged();
  void OnFunctionSelectionChanged();
  void OnClearButtonFunction();

 protected:
  bool WriteBack() override;

 private:
  void BuildControls();
  void BuildFilter(const class CDialogUnits& du);
  void PickWhileTyping(QComboBox* box);
  void OnInitDialog();
  void FillFunctionChoice(int groupNumber, int selected);
  static void ShowChoices(QComboBox* box, const CChoiceList& choices);
  static int FirstEntryBeginningWith(const QComboBox* box, const std::string& prefix);
  // The name bytes of the selected entry; empty when nothing is selected.
  static std::string ChoiceBytes(const QComboBox* box);

  CVarnelDoc& m_doc;
  CPanelButton& m_button;
  int m_buttonNumber;
  int m_currentFunction = -1;
  bool m_filling = false;  // the handlers ignore changes made while refilling

  QLineEdit* m_buttonId = nullptr;
  QComboBox* m_groupChoice = nullptr;
  QComboBox* m_functionChoice = nullptr;
  QPushButton* m_clear = nullptr;
  QLineEdit* m_filter = nullptr;
  // The function index of each entry the search list shows.
  QList<int> m_matchIndexes;
};
