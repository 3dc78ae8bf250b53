// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/button_editor_dlg.h"

#include <QAbstractProxyModel>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QStringListModel>
#include <algorithm>

#include "app/varnel_doc.h"
#include "functions/choice_list.h"
#include "platform/prompts.h"
#include "ui/dialog_fields.h"
#include "ui/dialog_finish.h"
#include "ui/dialog_units.h"

namespace {
// The entries of both choices carry the names' own bytes: a name the local
// encoding cannot show is still found and stored exactly.
constexpr int kNameBytesRole = Qt::UserRole;

QByteArray Bytes(const std::string& text) { return QByteArray(text.data(), qsizetype(text.size())); }
}  // namespace

CButtonEditorDlg::CButtonEditorDlg(CVarnelDoc& doc, CPanelButton& button, int buttonNumber, QWidget* parent)
    : COkCancelDlg(parent), m_doc(doc), m_button(button), m_buttonNumber(buttonNumber) {
  BuildControls();
  FinishDialog(this);
  OnInitDialog();
}

void CButtonEditorDlg::BuildControls() {
  setWindowTitle(tr("Button Editor"));
  const CDialogUnits du(*this);
  setFixedSize(du.Size(360, 165));

  PlaceOkCancel(du, {303, 7}, {303, 24});

  auto* idLabel = new QLabel(tr("Button ID"), this);
  du.Place(idLabel, 22, 7, 32, 8);
  m_buttonId = new QLineEdit(this);
  du.Place(m_buttonId, 23, 18, 30, 14);
  m_buttonId->setReadOnly(true);
  m_buttonId->setAlignment(Qt::AlignCenter);

  auto* frame = new QGroupBox(tr("Function Selection"), this);
  du.Place(frame, 14, 42, 334, 112);

  auto addLabel = [&](const QString& text, int l, int t, int w, int h) {
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    du.Place(label, l, t, w, h);
    return label;
  };
  addLabel(tr("     In order to assist you in finding a new function for this button, functions are divided "
              "into function groups.  "),
           37, 57, 141, 31);
  addLabel(tr("     When you select a function group, a list of functions in that group will be provided for "
              "you in the Function drop down box"),
           197, 57, 138, 31);
  addLabel(tr("Function Group"), 42, 100, 50, 8);
  addLabel(tr("Function"), 257, 100, 28, 8);
  addLabel(tr("When no function appears, there is no function in that group currently selected"), 197, 130, 131, 19);

  m_groupChoice = new QComboBox(this);
  du.Place(m_groupChoice, 36, 114, 143, 12);
  m_groupChoice->setMaxVisibleItems(12);
  PickWhileTyping(m_groupChoice);
  m_functionChoice = new QComboBox(this);
  du.Place(m_functionChoice, 197, 114, 134, 12);
  m_functionChoice->setMaxVisibleItems(12);
  PickWhileTyping(m_functionChoice);

  m_clear = new QPushButton(tr("Clear Button Function"), this);
  du.Place(m_clear, 70, 132, 73, 14);

  BuildFilter(du);

  connect(m_clear, &QPushButton::clicked, this, &CButtonEditorDlg::OnClearButtonFunction);
  connect(m_groupChoice, &QComboBox::currentIndexChanged, this, &CButtonEditorDlg::OnGroupSelectionChanged);
  connect(m_functionChoice, &QComboBox::currentIndexChanged, this, &CButtonEditorDlg::OnFunctionSelectionChanged);
}

void CButtonEditorDlg::PickWhileTyping(QComboBox* box) {
  // A drop-down with an edit field: typing selects the first entry that
  // begins with the text (letter case ignored) and completes it in the
  // field; only the selected entry counts, never the typed text.
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
  QLineEdit* edit = box->lineEdit();
  connect(edit, &QLineEdit::textEdited, this, [box, edit](const QString& typed) {
    // The " " entry's space may still stand before what is typed after it.
    QString afterSpaces = typed;
    while (afterSpaces.startsWith(' ')) afterSpaces.remove(0, 1);
    const int entry = [&] {
      for (const QString& text : {typed, afterSpaces}) {
        for (int i = 0; i < box->count() && !text.isEmpty(); ++i)
          if (box->itemText(i).startsWith(text, Qt::CaseInsensitive)) return i;
      }
      return -1;
    }();
    // Only a text that grew is completed: erasing takes the completion away.
    const bool grew = typed.size() > edit->property("typedLength").toInt();
    edit->setProperty("typedLength", typed.size());
    if (entry < 0) return;
    box->setCurrentIndex(entry);
    const QString entryText = box->itemText(entry);
    if (grew && afterSpaces.size() < entryText.size()) {
      const int typedPart = int(afterSpaces.size());
      edit->setText(entryText);
      edit->setSelection(int(entryText.size()), typedPart - int(entryText.size()));
      edit->setProperty("typedLength", typedPart);
    } else {
      edit->setText(typed);
    }
  });
  // Leaving the field shows the selected entry again.
  connect(edit, &QLineEdit::editingFinished, box, [box, edit] {
    edit->setProperty("typedLength", 0);
    box->setEditText(box->currentIndex() < 0 ? QString() : box->itemText(box->currentIndex()));
  });
}

namespace {
// A completer over a list that already holds only matches: it filters
// nothing itself (an empty path matches every entry).
class CPrefilteredCompleter : public QCompleter {
 public:
  using QCompleter::QCompleter;
  QStringList splitPath(const QString&) const override { return {QString()}; }
};
}  // namespace

void CButtonEditorDlg::BuildFilter(const CDialogUnits& du) {
  // A search over every group, beside the button number: typing part of a
  // name or label lists the matches; choosing one picks group and function.
  auto* label = new QLabel(tr("Find function"), this);
  du.Place(label, 70, 7, 80, 8);
  m_filter = new QLineEdit(this);
  m_filter->setPlaceholderText(tr("name or label"));
  m_filter->setClearButtonEnabled(true);
  m_filter->setFocus();  // typing at once searches
  du.Place(m_filter, 70, 18, 209, 14);

  // The list is refilled with the matches of what is typed: the words may
  // come in any order, so the completer shows the list as it is.
  auto* model = new QStringListModel(this);
  auto* completer = new CPrefilteredCompleter(model, this);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setMaxVisibleItems(12);
  m_filter->setCompleter(completer);
  connect(m_filter, &QLineEdit::textEdited, this, [this, model](const QString& text) {
    QStringList entries;
    m_matchIndexes.clear();
    for (const auto& [entry, index] : MatchingFunctions(text)) {
      entries << entry;
      m_matchIndexes << index;
    }
    model->setStringList(entries);
  });
  connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this, completer](const QModelIndex& index) {
            // The index is one of the completion model's, which maps back to
            // the full list's row.
            const QModelIndex source =
                static_cast<QAbstractProxyModel*>(completer->completionModel())->mapToSource(index);
            if (source.isValid() && source.row() < m_matchIndexes.size()) ChooseFunction(m_matchIndexes[source.row()]);
          });
}

QList<QPair<QString, int>> CButtonEditorDlg::MatchingFunctions(const QString& text) const {
  QList<QPair<QString, int>> matches;
  const QStringList words = text.split(' ', Qt::SkipEmptyParts);
  const CFunctionList& functions = m_doc.m_functions;
  for (int i = 0; i < functions.GetCount(); ++i) {
    const QString name = dialog_fields::ToQt(functions.GetName(i));
    const QString label = dialog_fields::ToQt(functions.GetLabel(i));
    const QString group = dialog_fields::ToQt(functions.GetGroupNameOf(i, m_doc.m_functionGroups));
    // Every word typed, in any order, in the name, the label or the group.
    const QString haystack = name + ' ' + label + ' ' + group;
    const bool all = std::all_of(words.begin(), words.end(),
                                 [&haystack](const QString& w) { return haystack.contains(w, Qt::CaseInsensitive); });
    if (all) {
      matches.append({QString("%1 \u2014 %2 [%3]").arg(name, group, label), i});
    }
  }
  return matches;
}

void CButtonEditorDlg::ChooseFunction(int functionIndex) {
  const std::string group = m_doc.m_functions.GetGroupNameOf(functionIndex, m_doc.m_functionGroups);
  const std::string name = m_doc.m_functions.GetName(functionIndex);
  // The same handlers run as when the user picks in the two choices.
  m_groupChoice->setCurrentIndex(m_groupChoice->findData(Bytes(group), kNameBytesRole));
  m_functionChoice->setCurrentIndex(m_functionChoice->findData(Bytes(name), kNameBytesRole));
}

void CButtonEditorDlg::ShowChoices(QComboBox* box, const CChoiceList& choices) {
  box->clear();
  for (const auto& item : choices.items) box->addItem(dialog_fields::ToQt(item), Bytes(item));
  box->setCurrentIndex(choices.selected);
}

std::string CButtonEditorDlg::ChoiceBytes(const QComboBox* box) {
  const int selected = box->currentIndex();
  return selected < 0 ? std::string() : box->itemData(selected, kNameBytesRole).toByteArray().toStdString();
}

int CButtonEditorDlg::FirstEntryBeginningWith(const QComboBox* box, const std::string& prefix) {
  // The drop-down's own select-string rule, on the entries' bytes.
  CChoiceList entries;
  for (int i = 0; i < box->count(); ++i) entries.Add(box->itemData(i, kNameBytesRole).toByteArray().toStdString());
  entries.SelectFirstBeginningWith(prefix);
  return entries.selected;
}

void CButtonEditorDlg::OnInitDialog() {
  m_filling = true;
  m_buttonId->setText(QString::number(m_buttonNumber));

  // The group choice is a sorted control: its entries are shown in
  // alphabetical order, letter case ignored (" " first).
  CChoiceList groups;
  m_doc.m_functionGroups.FillGroupChoices(groups);
  std::stable_sort(groups.items.begin(), groups.items.end(), [](const std::string& a, const std::string& b) {
    return dialog_fields::ToQt(a).compare(dialog_fields::ToQt(b), Qt::CaseInsensitive) < 0;
  });
  groups.selected = -1;
  ShowChoices(m_groupChoice, groups);

  const int f = m_button.GetFunction();
  m_currentFunction = f;
  if (f == -1) {
    m_groupChoice->setCurrentIndex(groups.items.empty() ? -1 : 0);
  } else {
    const std::string groupName = m_doc.m_functions.GetGroupNameOf(f, m_doc.m_functionGroups);
    m_groupChoice->setCurrentIndex(FirstEntryBeginningWith(m_groupChoice, groupName));
    FillFunctionChoice(m_doc.m_functions.GetGroupNumber(f), f);
  }
  m_filling = false;
}

// Puts m_filling back to its earlier value instead of clearing it, because OnInitDialog calls this
// with the flag already set and still needs it afterwards.
void CButtonEditorDlg::FillFunctionChoice(int groupNumber, int selected) {
  const bool wasFilling = m_filling;
  m_filling = true;
  CChoiceList functions;
  m_doc.m_functions.FillFunctionChoices(functions, groupNumber, selected);
  ShowChoices(m_functionChoice, functions);
  m_filling = wasFilling;
}

void CButtonEditorDlg::OnGroupSelectionChanged() {
  if (m_filling) return;
  const int group = m_doc.m_functionGroups.FindGroupNumber(ChoiceBytes(m_groupChoice));
  if (group == -1) return;
  FillFunctionChoice(group, m_currentFunction);
}

void CButtonEditorDlg::OnFunctionSelectionChanged() {
  if (m_filling) return;
  m_currentFunction = m_doc.m_functions.FindFunctionByGroupAndName(ChoiceBytes(m_functionChoice),
                                                                   ChoiceBytes(m_groupChoice), m_doc.m_functionGroups);
}

// Changes only the dialog; the button keeps its function until accept. With the handlers silenced
// the function box is not refilled, so m_currentFunction has to be reset here by hand.
void CButtonEditorDlg::OnClearButtonFunction() {
  m_filling = true;
  m_groupChoice->setCurrentIndex(FirstEntryBeginningWith(m_groupChoice, " "));
  m_functionChoice->setCurrentIndex(FirstEntryBeginningWith(m_functionChoice, " "));
  m_filling = false;
  m_currentFunction = -1;
}

bool CButtonEditorDlg::WriteBack() {
  const std::string g = ChoiceBytes(m_groupChoice);
  const std::string n = ChoiceBytes(m_functionChoice);
  int function = -1;
  if (g != " " && n != " ") function = m_doc.m_functions.FindFunctionByGroupAndName(n, g, m_doc.m_functionGroups);
  m_button.SetFunction(function);
  Prompts().Repaint(m_button.GetRect());
  m_doc.SetModifiedFlag(true);
  return true;
}
