#pragma once
#include <QWidget>

class CVarnelApp;

// The one view of the document: paints the current panel to fit the client
// area and turns a left-button release over a button into editing it.
class CVarnelView : public QWidget {
  Q_OBJECT
 public:
  CVarnelView(CVarnelApp& app, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CVarnelApp& m_app;
};
