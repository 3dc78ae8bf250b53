// SPDX-License-Identifier: GPL-3.0-or-later
// varnelctl layout DOC [--size WxH] [--type TEXT] [--json]
// varnelctl render DOC OUT.png [--size WxH] [--type TEXT]
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/varnel_doc.h"
#include "cli/cli_command.h"
#include "cli/cli_documents.h"
#include "cli/cli_output.h"
#include "panel/panel.h"
#include "panel/panel_draw_data.h"
#include "platform/file_io.h"
#include "render/qt_drawing_context.h"

namespace {
constexpr int32_t kDefaultWidth = 1590;
constexpr int32_t kDefaultHeight = 881;
constexpr int32_t kMaxSide = 32767;
// 256 MiB as 32-bit pixels: a long thin picture (32767x40) fits, a square
// one of the largest sides (4 GiB) does not.
constexpr int64_t kMaxPixels = 64ll << 20;

// "WxH", each side 0..32767.
bool ParseSize(const std::string& text, int32_t& width, int32_t& height) {
  // Only the first lower-case 'x' splits the text. A second one ends up among the height's
  // characters and fails the digit test: "10x20x30" splits into "10" and "20x30".
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto side = [](const std::string& digits, int32_t& out) {
    // Five digits at most keeps the value far below the overflow limit of strtol, so the
    // comparison with kMaxSide sees the true number: "99999" converts and is then refused. Leading
    // zeros count as digits, so "000800" is refused for its length.
    if (digits.empty() || digits.size() > 5) return false;
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
    }
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (value > kMaxSide) return false;
    out = static_cast<int32_t>(value);
    return true;
  };
  // The width is stored before the height is looked at, so a false result may leave the width
  // already changed ("100x" stores 100, then fails on the empty height). The caller has to drop
  // both values on failure.
  return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

// What both commands work from after parsing. The size keeps its defaults unless --size is given
// and valid.
struct LayoutRequest {
  ParsedArgs args;
  int32_t width = kDefaultWidth;
  int32_t height = kDefaultHeight;
};

// Parses the shared options; returns an exit code when it is done, -1 to go on.
int ParseRequest(const std::string& command, const std::vector<std::string>& args, size_t positional,
                 LayoutRequest& request) {
  std::string error;
  const std::vector<std::string> flags =
      command == "layout" ? std::vector<std::string>{"--json"} : std::vector<std::string>{};
  if (!ParseArgs(args, {"--size", "--type"}, flags, request.args, error)) return UsageError(command, error);
  if (request.args.positional.size() != positional) {
    return UsageError(command, positional == 1 ? "expected one document" : "expected a document and an image file");
  }
  if (request.args.Has("--size") && !ParseSize(request.args.Get("--size"), request.width, request.height)) {
    return UsageError(command, "--size must be WIDTHxHEIGHT, each from 0 to 32767");
  }
  return -1;
}

// Opens the document as File Open does in a running program, whose panels
// carry the VELKOR type; --type draws it as another type.
bool OpenForDrawing(CVarnelDoc& doc, const LayoutRequest& request) {
  // The type is set after the open, on the panel that is current by then. It changes the document
  // in memory only; neither command saves it.
  if (!OpenDocumentForCli(doc, request.args.positional[0])) return false;
  doc.CurrentPanel().SetType(request.args.Get("--type", CPanel::kVelkorType));
  return true;
}

// The result points into the document's function table instead of holding a copy, so the document
// must outlive the drawing call that uses it. The target is given by name whatever the document
// holds.
PanelDrawData DrawDataFor(const CVarnelDoc& doc) {
  PanelDrawData data;
  data.functions = &doc.m_functions;
  data.addressingMode = PanelDrawData::kAddressByName;
  data.targetAddress = doc.m_targetAddress;
  data.targetName = doc.TargetName();
  return data;
}

std::string RectFields(const CRect& rect) {
  return std::to_string(rect.left) + '\t' + std::to_string(rect.top) + '\t' + std::to_string(rect.right) + '\t' +
         std::to_string(rect.bottom);
}

int RunLayout(const std::vector<std::string>& args) {
  LayoutRequest request;
  if (const int done = ParseRequest("layout", args, 1, request); done >= 0) return done;
  auto doc = std::make_unique<CVarnelDoc>();
  if (!OpenForDrawing(*doc, request)) return kExitFailure;

  CPanel& panel = doc->CurrentPanel();
  panel.Layout({0, 0, request.width, request.height});
  const bool json = request.args.Has("--json");
  std::string out;
  cli_output::JsonArray records;
  auto rectMembers = [](const CRect& r) {
    return std::vector<cli_output::JsonArray::Member>{{"left", std::to_string(r.left)},
                                                      {"top", std::to_string(r.top)},
                                                      {"right", std::to_string(r.right)},
                                                      {"bottom", std::to_string(r.bottom)}};
  };
  using cli_output::JsonString;
  for (const CPanelArea* area : panel.AreasInLayoutOrder()) {
    const std::string name = area->ClassName();
    if (json) {
      auto members = rectMembers(area->GetAreaRect());
      members.insert(members.begin(), {{"kind", JsonString("area")}, {"class", JsonString(name)}});
      records.Add(members);
    } else {
      out += "area\t" + name + '\t' + RectFields(area->GetAreaRect()) + '\n';
    }
    const CButtonBlock& block = area->Block();
    for (int32_t slot = 0; slot < block.GetButtonCount(); ++slot) {
      const CPanelButton& button = *block.GetButton(slot);
      const std::string label = doc->m_functions.GetLabel(button.GetFunction());
      if (json) {
        auto members = rectMembers(button.GetRect());
        members.insert(members.begin(), {{"kind", JsonString("button")},
                                         {"class", JsonString(name)},
                                         {"slot", std::to_string(slot)},
                                         {"number", std::to_string(button.GetNumber())}});
        members.push_back({"label", JsonString(label)});
        records.Add(members);
      } else {
        out += "button\t" + name + '\t' + std::to_string(slot) + '\t' + std::to_string(button.GetNumber()) + '\t' +
               RectFields(button.GetRect()) + '\t' + cli_output::EscapeField(label) + '\n';
      }
    }
  }
  if (json) out = records.Text();
  if (!WriteToStdout(out)) {
    std::fprintf(stderr, "varnelctl: layout: cannot write to the standard output\n");
    return kExitFailure;
  }
  return kExitOk;
}

int RunRender(const std::vector<std::string>& args) {
  LayoutRequest request;
  if (const int done = ParseRequest("render", args, 2, request); done >= 0) return done;
  if (request.width == 0 || request.height == 0) return UsageError("render", "the image must be at least 1x1");
  if (int64_t{request.width} * request.height > kMaxPixels) {
    return UsageError("render", "the image of " + std::to_string(request.width) + "x" + std::to_string(request.height) +
                                    " pixels is larger than the limit of " + std::to_string(kMaxPixels) + " pixels");
  }
  const std::string& imagePath = request.args.positional[1];
  auto doc = std::make_unique<CVarnelDoc>();
  if (!OpenForDrawing(*doc, request)) return kExitFailure;

  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::unique_ptr<QGuiApplication> app;
  if (QGuiApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "varnelctl";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }

  QImage image(request.width, request.height, QImage::Format_RGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "varnelctl: render: cannot make an image of %dx%d pixels\n", request.width, request.height);
    return kExitFailure;
  }
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    CQtDrawingContext dc(painter, CQtDrawingContext::PanelFont(request.width, request.height));
    doc->CurrentPanel().Draw(dc, {0, 0, request.width, request.height}, DrawDataFor(*doc));
  }
  // Encoded in memory, then written as every file is (the name's bytes as
  // given, the old picture kept until the new one is whole).
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (!image.save(&png, "PNG")) {
    std::fprintf(stderr, "varnelctl: render: the picture could not be encoded\n");
    return kExitFailure;
  }
  const std::string_view bytes(png.data().constData(), static_cast<size_t>(png.data().size()));
  std::string why;
  const bool written = imagePath == "-" ? WriteToStdout(bytes) : AtomicWriteFile(imagePath, bytes, &why);
  if (!written) {
    std::fprintf(stderr, "varnelctl: render: cannot write %s: %s\n", imagePath.c_str(),
                 imagePath == "-" ? "the standard output" : why.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

CliRegistrar layoutRegistrar({"layout", "layout DOC [--size WxH] [--type TEXT] [--json]",
                              "Prints where the current panel's areas and buttons are drawn at that client size\n"
                              "(1590x881 unless given), one tab-separated line per area (area CLASS L T R B) and\n"
                              "after it one per button in slot order (button CLASS SLOT NUMBER L T R B LABEL).\n"
                              "--json prints one JSON array of the same records instead: objects with kind\n"
                              "(\"area\" or \"button\"), class, left, top, right, bottom and, for buttons,\n"
                              "slot, number and label.\n"
                              "The panel is drawn as \"VELKOR_PANEL\" unless --type names another type, which\n"
                              "selects the fallback layout.",
                              &RunLayout});
CliRegistrar renderRegistrar({"render", "render DOC OUT.png|- [--size WxH] [--type TEXT]",
                              "Draws the current panel as the main window shows it at that client size\n"
                              "(1590x881 unless given; at most 67108864 pixels) and writes the picture to\n"
                              "OUT.png, or to the standard output for -. --type as for layout.",
                              &RunRender});
}  // namespace
