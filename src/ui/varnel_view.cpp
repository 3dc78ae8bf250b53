#include "ui/varnel_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/varnel_doc.h"
#include "ui/button_editor_dlg.h"
#include "ui/main_frame.h"
#include "ui/panel_painter.h"
#include "ui/varnel_app.h"

CVarnelView::CVarnelView(CVarnelApp& app, QWidget* parent) : QWidget(parent), m_app(app) {
  setAutoFillBackground(true);
  setMouseTracking(false);
}

void CVarnelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintCurrentPanel(painter, m_app.Document(), m_app.Transfer().TargetAddressingMode(), size());
}

void CVarnelView::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  CVarnelDoc& doc = m_app.Document();
  doc.CurrentPanel().OnClick(at.x(), at.y(), [this, &doc](CPanelButton& button, int32_t number) {
    CButtonEditorDlg editor(doc, button, number, this);
    editor.exec();
    if (auto* frame = m_app.MainFrame()) frame->UpdateTitle();
  });
}
