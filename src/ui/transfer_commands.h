#pragma once
#include <QWidget>
#include <string>

class CVarnelApp;

// The File menu's commands that move a target configuration: Retrieve and
// Send run on a worker behind a wait window; Import and Export read and
// write a file the user chooses.
class CTransferCommands {
 public:
  // `window` parents the wait windows; `view` is repainted after a change.
  CTransferCommands(CVarnelApp& app, QWidget& window, QWidget& view);

  void Retrieve();
  void Send();
  void Import();
  void Export();

  // The name typed into a chooser with `extension` appended when it has none.
  static std::string WithDefaultExtension(const std::string& path, const std::string& extension);

 private:
  CVarnelApp& m_app;
  QWidget& m_window;
  QWidget& m_view;
};
