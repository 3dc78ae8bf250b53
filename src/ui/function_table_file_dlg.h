#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

class CFunctionDefFile;

// "Function Table File": shows the current function definition file name
// and lets the user change or clear it. The new name takes effect with the
// next new document.
class CFunctionTableFileDlg : public QDialog {
  Q_OBJECT
 public:
  CFunctionTableFileDlg(CFunctionDefFile& functionDefFile, QWidget* parent = nullptr);

  QLineEdit* FileNameEdit() const { return m_fileName; }
  QPushButton* ChangeButton() const { return m_change; }
  QPushButton* ClearButton() const { return m_clear; }
  QPushButton* OkButton() const { return m_ok; }
  QPushButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 private:
  void BuildControls();
  void OnChange();

  CFunctionDefFile& m_functionDefFile;
  QLineEdit* m_fileName = nullptr;
  QPushButton* m_change = nullptr;
  QPushButton* m_clear = nullptr;
  QPushButton* m_ok = nullptr;
  QPushButton* m_cancel = nullptr;
};
