// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/prompt_translation.h"

#include <QCoreApplication>
#include <algorithm>
#include <cctype>
#include <optional>

#include "ui/dialog_fields.h"

namespace {
// The core's messages, chooser titles and filter texts, exactly as it words
// them; lupdate takes them from here.
const std::vector<const char*> kFormats = {
    // Transfers to and from the target.
    QT_TRANSLATE_NOOP("CoreMessages", "Device %s not does not exist on network"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error establishing connection to Target"),
    QT_TRANSLATE_NOOP("CoreMessages", "Connection to Target over ethernet failed"),
    QT_TRANSLATE_NOOP("CoreMessages", "ERROR: Could not open file %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "ERROR: Could not write file %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "The send file could not be written: %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error Sending Data Request Opcode to Target"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error: Did not understand the receive data opcode from the target"),
    QT_TRANSLATE_NOOP("CoreMessages", "Expected Data transfer Opcode %x.  Received %x"),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The target announced a message length of %u bytes, less than the %u bytes of its header"),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The target closed the connection after %zu of %zu bytes of the configuration file"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error receiving the configuration file from the target (%zu of %zu bytes): %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "Temporary configuration file could not be opened"),
    QT_TRANSLATE_NOOP("CoreMessages", "Could not open config file"),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The configuration file has %zu bytes; at most %zu bytes can be sent to the "
                      "target. Nothing was sent."),
    QT_TRANSLATE_NOOP("CoreMessages",
                      "Config file did not transfer properly: %d out of %d bytes transferred; "
                      "Error = %x, Retry Count = %d"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error receiving operation status block"),
    QT_TRANSLATE_NOOP("CoreMessages", "Timed out after %s %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "The transfer did not finish within its limit of %s; stopped %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "Cancelled %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "while looking for the target on the network"),
    QT_TRANSLATE_NOOP("CoreMessages", "while connecting to the target at %s port %d"),
    QT_TRANSLATE_NOOP("CoreMessages", "while sending the request for the configuration file to the target"),
    QT_TRANSLATE_NOOP("CoreMessages", "while waiting for the target to answer the request"),
    QT_TRANSLATE_NOOP("CoreMessages", "while receiving the configuration file from the target (%zu of %zu bytes)"),
    QT_TRANSLATE_NOOP("CoreMessages", "while sending the configuration file to the target (%zu of %zu bytes)"),
    QT_TRANSLATE_NOOP("CoreMessages", "while waiting for the operation status block from the target"),
    QT_TRANSLATE_NOOP("CoreMessages", "1 second"),
    QT_TRANSLATE_NOOP("CoreMessages", "%d seconds"),
    QT_TRANSLATE_NOOP("CoreMessages", "%d ms"),
    // The GUI's own transfer commands and the document's target.
    QT_TRANSLATE_NOOP("CoreMessages", "Error fetching configuration file from target"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error Sending configuration file to target"),
    QT_TRANSLATE_NOOP("CoreMessages", "Could not connect to %s port %d: %s."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot Find Target Device from saved file %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot Find Target %s"),
    dialog_fields::kEnterIntegerMessage,
    QT_TRANSLATE_NOOP("CoreMessages",
                      "The copied function %s (group %d, operation code %d) is not in the function "
                      "table of this document. The button was not changed."),
    // Documents, configuration files and the networking file.
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot save the document %s: %s."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot open the document %s: %s."),
    QT_TRANSLATE_NOOP("CoreMessages", "Cannot open the document %s: it is damaged or not a Varnel document (%s)."),
    QT_TRANSLATE_NOOP("CoreMessages", "File %s cannot be opened for parsing from target"),
    QT_TRANSLATE_NOOP("CoreMessages", "File %s could not be opened"),
    QT_TRANSLATE_NOOP("CoreMessages", "there is no private folder for the send file"),
    QT_TRANSLATE_NOOP("CoreMessages", "The networking file cannot be read: %s"),
    // The function definition file.
    QT_TRANSLATE_NOOP("CoreMessages", "Unknown keyword in Function Definition File line %d: %s"),
    QT_TRANSLATE_NOOP("CoreMessages", "Can't open a function definition file.  Setting defaults function list."),
    QT_TRANSLATE_NOOP("CoreMessages", "New function file %s could not be opened"),
    QT_TRANSLATE_NOOP("CoreMessages", "no file name was given"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error: Too many function definitions"),
    QT_TRANSLATE_NOOP("CoreMessages", "Error: Too many function definitions (%d not added)"),
    QT_TRANSLATE_NOOP("CoreMessages", "Function Table File"),
    QT_TRANSLATE_NOOP("CoreMessages", "Function Table File Export"),
    QT_TRANSLATE_NOOP("CoreMessages", "Data file(*.txt)"),
    QT_TRANSLATE_NOOP("CoreMessages", "Text file(*.txt)"),
    QT_TRANSLATE_NOOP("CoreMessages", "All files(*.*)"),
};

// A format cut into literal text and placeholders (%s, %d, %u, %zu, %x).
struct Piece {
  bool placeholder = false;
  char kind = 0;     // 's', 'd', 'u' or 'x' for a placeholder
  std::string text;  // the literal text
};

std::vector<Piece> Pieces(const std::string& format) {
  std::vector<Piece> pieces;
  std::string literal;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      size_t k = i + 1;
      if (format[k] == 'z' && k + 1 < format.size()) ++k;
      const char kind = format[k];
      if (kind == 's' || kind == 'd' || kind == 'u' || kind == 'x') {
        if (!literal.empty()) pieces.push_back({false, 0, std::move(literal)});
        literal.clear();
        pieces.push_back({true, kind == 'u' ? 'd' : kind, {}});
        i = k;
        continue;
      }
    }
    literal += format[i];
  }
  if (!literal.empty()) pieces.push_back({false, 0, std::move(literal)});
  return pieces;
}

bool FitsNumber(char kind, char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (kind == 'x') return std::isxdigit(u) != 0;
  return std::isdigit(u) != 0 || (first && c == '-');
}

constexpr size_t kMaxMatches = 64;

// Every way `text` from `pos` on reads as pieces[i...], each as the values
// of the placeholders.
void Match(const std::vector<Piece>& pieces, size_t i, const std::string& text, size_t pos,
           std::vector<std::string>& values, std::vector<std::vector<std::string>>& matches) {
  if (matches.size() >= kMaxMatches) return;
  if (i == pieces.size()) {
    if (pos == text.size()) matches.push_back(values);
    return;
  }
  const Piece& piece = pieces[i];
  if (!piece.placeholder) {
    if (text.compare(pos, piece.text.size(), piece.text) == 0) {
      Match(pieces, i + 1, text, pos + piece.text.size(), values, matches);
    }
    return;
  }
  for (size_t end = pos; end <= text.size(); ++end) {
    if (piece.kind != 's') {
      if (end == pos) continue;  // a number has a digit at least
      if (!FitsNumber(piece.kind, text[end - 1], end - 1 == pos)) break;
    }
    values.push_back(text.substr(pos, end - pos));
    Match(pieces, i + 1, text, end, values, matches);
    values.pop_back();
  }
}

bool IsFormatted(const std::string& text);

// The values of the best reading of `line` as `format`: the one whose text
// values are most often messages of their own ("Timed out after %s %s").
std::optional<std::vector<std::string>> ReadAs(const char* format, const std::string& line) {
  std::vector<std::string> values;
  std::vector<std::vector<std::string>> matches;
  const std::vector<Piece> pieces = Pieces(format);
  Match(pieces, 0, line, 0, values, matches);
  if (matches.empty()) return std::nullopt;
  if (matches.size() == 1) return matches.front();
  auto score = [](const std::vector<std::string>& candidate) {
    return std::count_if(candidate.begin(), candidate.end(), [](const std::string& v) { return IsFormatted(v); });
  };
  return *std::max_element(matches.begin(), matches.end(),
                           [&](const auto& a, const auto& b) { return score(a) < score(b); });
}

bool IsFormatted(const std::string& text) {
  return std::any_of(kFormats.begin(), kFormats.end(), [&](const char* f) {
    std::vector<std::string> values;
    std::vector<std::vector<std::string>> matches;
    Match(Pieces(f), 0, text, 0, values, matches);
    return !matches.empty();
  });
}

size_t LiteralLength(const char* format) {
  size_t length = 0;
  for (const Piece& p : Pieces(format)) length += p.text.size();
  return length;
}

std::string TranslateLine(const std::string& line) {
  // Of the formats the line reads as, the most specific one.
  const char* best = nullptr;
  std::vector<std::string> values;
  for (const char* format : kFormats) {
    if (best && LiteralLength(format) <= LiteralLength(best)) continue;
    if (auto read = ReadAs(format, line)) {
      best = format;
      values = std::move(*read);
    }
  }
  if (!best) return line;
  const std::vector<Piece> source = Pieces(best);
  const std::vector<Piece> translated =
      Pieces(QCoreApplication::translate(CPromptTranslation::kContext, best).toStdString());
  const auto placeholders = [](const std::vector<Piece>& pieces) {
    std::string kinds;
    for (const Piece& p : pieces) {
      if (p.placeholder) kinds += p.kind;
    }
    return kinds;
  };
  // A translation that lost or reordered a value is not used.
  if (placeholders(translated) != placeholders(source)) return line;
  std::string out;
  size_t next = 0;
  for (const Piece& p : translated) {
    if (!p.placeholder) {
      out += p.text;
      continue;
    }
    const std::string& value = values[next++];
    out += p.kind == 's' ? TranslateLine(value) : value;
  }
  return out;
}
}  // namespace

std::string CPromptTranslation::Translate(const std::string& text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    out += TranslateLine(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    out += '\n';
    start = end + 1;
  }
}

const std::vector<const char*>& CPromptTranslation::Formats() { return kFormats; }
