#include "ui/varnel_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/varnel_app.h"

CVarnelView::CVarnelView(CVarnelApp& app, QWidget* parent) : QWidget(parent), m_app(app) {
  setAutoFillBackground(true);
}

void CVarnelView::paintEvent(QPaintEvent*) {}

void CVarnelView::mouseReleaseEvent(QMouseEvent* event) { QWidget::mouseReleaseEvent(event); }
