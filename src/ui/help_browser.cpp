// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help_browser.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <vector>

// Keeps the pictures in the shown page no wider than the viewport, scaling them down and letting
// them grow back to their own size when there is room. FitImages does this after each resize and
// whenever the document's contents change. Its own edits count as such changes, so m_fitting keeps
// the handler from entering itself again.
CHelpBrowser::CHelpBrowser(QWidget* parent) : QTextBrowser(parent) {
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    // Setting the pictures' sizes changes the contents too: once is enough.
    if (m_fitting) return;
    m_fitting = true;
    FitImages();
    m_fitting = false;
  });
}

void CHelpBrowser::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  FitImages();
}

// A resource may be held as an image, a pixmap or raw file bytes. Any other kind gives a null
// image, which FitImages skips.
QImage CHelpBrowser::PictureOf(const QString& name) {
  QVariant resource = document()->resource(QTextDocument::ImageResource, QUrl(name));
  if (!resource.isValid()) resource = loadResource(QTextDocument::ImageResource, QUrl(name));
  if (resource.canConvert<QImage>() && resource.typeId() == QMetaType::QImage) return resource.value<QImage>();
  if (resource.typeId() == QMetaType::QPixmap) return resource.value<QPixmap>().toImage();
  if (resource.typeId() == QMetaType::QByteArray) return QImage::fromData(resource.toByteArray());
  return {};
}

void CHelpBrowser::FitImages() {
  // A viewport of 600 pixels with a margin of 4 leaves 588.
  const int room = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 4;
  if (room <= 0) return;
  struct Picture {
    int position;
    int length;
    QTextImageFormat format;
  };
  // The pictures are gathered before any is changed, because setting a format can alter the
  // fragments being walked. The positions stay valid, as only formats change and no text is added
  // or removed.
  std::vector<Picture> pictures;
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().isImageFormat()) {
        pictures.push_back({fragment.position(), fragment.length(), fragment.charFormat().toImageFormat()});
      }
    }
  }
  for (Picture& picture : pictures) {
    const QImage image = PictureOf(picture.format.name());
    if (image.isNull() || image.width() <= 0) continue;
    // Measured from the picture itself, not its present format, so an earlier shrink can be
    // undone. A 1000 by 500 picture in 588 pixels becomes 588 by 294.
    const int width = std::min(image.width(), room);
    // Skipping pictures that already fit lets repeated passes come to rest.
    if (static_cast<int>(picture.format.width()) == width) continue;
    picture.format.setWidth(width);
    picture.format.setHeight(static_cast<double>(image.height()) * width / image.width());
    QTextCursor cursor(document());
    cursor.setPosition(picture.position);
    cursor.setPosition(picture.position + picture.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(picture.format);
  }
}
