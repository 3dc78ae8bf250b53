// SPDX-License-Identifier: GPL-3.0-or-later
// varnel: the desktop program.
//
//   varnel [FILE]                 opens FILE (a document file), or starts a new document
//   varnel --print FILE           prints FILE's panel on the default printer and exits
//   varnel --print-to OUT.pdf FILE  writes that page to OUT.pdf instead
#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/varnel_doc.h"
#include "panel/panel.h"
#include "panel/panel_draw_data.h"
#include "platform/file_io.h"
#include "platform/prompts.h"
#include "render/panel_painter.h"
#include "ui/app_translations.h"
#include "ui/dark_palette.h"
#include "ui/main_frame.h"
#include "ui/native_file_name.h"
#include "ui/varnel_app.h"

namespace {
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The client size the printed drawing is laid out for: the main window's
// default view size, since no window is shown when printing.
constexpr int kPrintWidth = 1590;
constexpr int kPrintHeight = 881;

// True when the command line asks for something that shows no window (help,
// version, printing), so that it also works without a display.
bool RunsWithoutWindow(int argc, char** argv) {
  static const char* const kOptions[] = {"-h", "--help", "--help-all", "-v", "--version", "-p", "--print"};
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (std::strcmp(arg, "--") == 0) return false;
    if (std::strncmp(arg, "--print-to", 10) == 0) return true;
    for (const char* option : kOptions) {
      if (std::strcmp(arg, option) == 0) return true;
    }
  }
  return false;
}

// Gives the program its themed icon once the main window has painted: the
// look-up walks the icon theme's folders, which takes longer than the whole
// first paint, and the window need not wait for it.
class ThemedIconAfterFirstPaint : public QObject {
 public:
  explicit ThemedIconAfterFirstPaint(QWidget& view) : QObject(&view) { view.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon::fromTheme("varnel")); });
    }
    return false;
  }
};

int UsageError(const QCommandLineParser& parser, const QString& message) {
  std::fprintf(stderr, "varnel: %s\n\n%s", qPrintable(message), qPrintable(parser.helpText()));
  return kExitUsage;
}

// Opens the document as File Open does in a running program (whose panels
// carry the VELKOR type), without the roll call: printing touches no network.
std::unique_ptr<CVarnelDoc> OpenForPrinting(const QString& path) {
  auto doc = std::make_unique<CVarnelDoc>();
  std::string error;
  if (!LoadDocumentFile(*doc, native_file_name::Encode(path), error)) {
    Prompts().Message(error);
    return nullptr;
  }
  doc->CurrentPanel().SetType(CPanel::kVelkorType);
  return doc;
}

// Draws the current panel on the page, scaled to fit: its pixel-sized fonts
// and lines keep the proportions they have in the window.
void PaintPanelPage(QPainter& painter, const QRect& page, CVarnelDoc& doc) {
  const double scale =
      std::min(static_cast<double>(page.width()) / kPrintWidth, static_cast<double>(page.height()) / kPrintHeight);
  painter.scale(scale, scale);
  PaintCurrentPanel(painter, doc, PanelDrawData::kAddressByName, QSize(kPrintWidth, kPrintHeight));
}

// Screen resolution and a landscape page of the default size.
void SetUpPrinter(QPrinter& printer) { printer.setPageOrientation(QPageLayout::Landscape); }

int PrintOnDefaultPrinter(CVarnelDoc& doc, const QString& docName) {
  QPrinter printer(QPrinter::ScreenResolution);
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull()) {
    Prompts().Message(
        "No default printer is set up: choose one in the system's printer settings, or use --print-to FILE.pdf.");
    return kExitFailure;
  }
  printer.setPrinterName(defaultPrinter.printerName());
  printer.setDocName(docName);
  SetUpPrinter(printer);
  QPainter painter;
  if (!painter.begin(&printer)) {
    Prompts().Message("The printer could not be started.");
    return kExitFailure;
  }
  PaintPanelPage(painter, printer.pageLayout().paintRectPixels(printer.resolution()), doc);
  if (!painter.end() || printer.printerState() == QPrinter::Error) {
    Prompts().Message("The page could not be printed.");
    return kExitFailure;
  }
  return kExitOk;
}

// The page goes to memory first and then to the file as every file is
// written: a full disk or a failed write leaves the old file and says so,
// and a FIFO or a device gets the bytes straight.
int PrintToPdf(CVarnelDoc& doc, const QString& docName, const std::string& pdfPath) {
  // The page a PDF printer would give: the default size, landscape.
  QPrinter reference(QPrinter::ScreenResolution);
  reference.setOutputFormat(QPrinter::PdfFormat);
  SetUpPrinter(reference);

  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(reference.resolution());
    writer.setPageLayout(reference.pageLayout());
    writer.setTitle(docName);
    QPainter painter;
    if (!painter.begin(&writer)) {
      Prompts().Message("Cannot write " + pdfPath + ": the page could not be drawn");
      return kExitFailure;
    }
    PaintPanelPage(painter, writer.pageLayout().paintRectPixels(writer.resolution()), doc);
    painter.end();
  }
  std::string why;
  if (!AtomicWriteFile(pdfPath, std::string_view(pdf.data().constData(), static_cast<size_t>(pdf.data().size())),
                       &why)) {
    Prompts().Message("Cannot write " + pdfPath + ": " + why);
    return kExitFailure;
  }
  return kExitOk;
}

// Prints the current panel of the document `path` on one landscape page:
// on the default printer, or as a PDF file when `pdfPath` is given.
int PrintDocument(const QString& path, const QString& pdfPath) {
  const auto doc = OpenForPrinting(path);
  if (!doc) return kExitFailure;
  const QString docName = QFileInfo(path).fileName();
  if (pdfPath.isEmpty()) return PrintOnDefaultPrinter(*doc, docName);
  return PrintToPdf(*doc, docName, native_file_name::Encode(pdfPath));
}

// The command line as text that keeps every byte of the file names on it.
QStringList ArgumentsKeepingBytes(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << native_file_name::Decode(argv[i]);
  return arguments;
}
}  // namespace

int main(int argc, char** argv) {
  // Without a display the offscreen platform still answers --help, --version,
  // printing and usage errors; a window then cannot be opened (see below).
  const bool windowless = RunsWithoutWindow(argc, argv);
  const bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
  const bool offscreenForced = std::getenv("QT_QPA_PLATFORM") == nullptr && (windowless || noDisplay);
  if (offscreenForced) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication takes Qt's own options (-platform, -style, ...) off the
  // command line; the parser sees the rest.
  QApplication qapp(argc, argv);
  QApplication::setApplicationName("Varnel");
  QApplication::setApplicationVersion(VARNEL_VERSION);
  QApplication::setDesktopFileName("varnel");
  // VARNEL_PALETTE=dark shows the program in the Fusion style on a dark
  // palette, as on a dark desktop.
  if (const char* palette = std::getenv("VARNEL_PALETTE"); palette && std::strcmp(palette, "dark") == 0) {
    QApplication::setStyle("Fusion");
    QApplication::setPalette(DarkPalette());
  }

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Configures the button panel of a broadcast master-control installation.\n"
      "Without FILE, starts a new document.");
  const QCommandLineOption helpOption = parser.addHelpOption();
  const QCommandLineOption versionOption = parser.addVersionOption();
  const QCommandLineOption printOption({"p", "print"}, "Print the panel of FILE on the default printer and exit.");
  const QCommandLineOption printToOption(
      "print-to", "Print the panel of FILE to the PDF file OUT.pdf instead of a printer, and exit.", "OUT.pdf");
  parser.addOption(printOption);
  parser.addOption(printToOption);
  parser.addPositionalArgument("FILE", "The document file to open (or to print).", "[FILE]");

  if (!parser.parse(ArgumentsKeepingBytes(argc, argv))) return UsageError(parser, parser.errorText());
  // Only the parser's own help lists Qt's options (-platform, -style, ...);
  // it prints them and ends the program with status 0.
  if (parser.isSet("help-all")) parser.process(ArgumentsKeepingBytes(argc, argv));
  if (parser.isSet(helpOption)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return kExitOk;
  }
  if (parser.isSet(versionOption)) {
    std::printf("varnel %s\n", VARNEL_VERSION);
    return kExitOk;
  }
  const QStringList documents = parser.positionalArguments();
  if (documents.size() > 1) return UsageError(parser, "give one document file at most");

  if (parser.isSet(printOption) || parser.isSet(printToOption)) {
    if (documents.isEmpty()) return UsageError(parser, "printing needs a document FILE");
    const QString pdfPath = parser.value(printToOption);
    if (parser.isSet(printToOption) && pdfPath.isEmpty()) return UsageError(parser, "--print-to needs a file name");
    return PrintDocument(documents.first(), pdfPath);
  }

  if (offscreenForced && QGuiApplication::platformName() == "offscreen") {
    std::fprintf(stderr, "varnel: no display to open the window on (DISPLAY is not set)\n");
    return kExitFailure;
  }
  // The window in the user's language; the command line above keeps its texts
  // in every locale (scripts read them).
  CAppTranslations::Install();
  CVarnelApp app;
  if (!app.InitInstance(documents)) return kExitFailure;
  if (QWidget* view = app.MainFrame() ? app.MainFrame()->centralWidget() : nullptr) {
    new ThemedIconAfterFirstPaint(*view);
  }
  return QApplication::exec();
}
