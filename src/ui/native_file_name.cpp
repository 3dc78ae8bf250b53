// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/native_file_name.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringList>
#include <memory>

namespace native_file_name {
namespace {
// Converts file names between raw bytes and QString so that names that are not valid UTF-8 survive
// the round trip. Decode turns each undecodable byte into a lone low surrogate, 0xE9 into 0xDCE9,
// and Encode turns it back. This is unambiguous because Utf8Sequence rejects encoded surrogates,
// so valid text never yields a lone one. FromChooser handles names in which bytes were already
// replaced by U+FFFD, by looking for the real entry on disk.
constexpr char16_t kEscapeBase = 0xDC00;  // + byte 0x80..0xFF

// The length of the valid UTF-8 sequence at `at` (0 when it is not one) and
// the code point it stands for.
size_t Utf8Sequence(std::string_view bytes, size_t at, char32_t& codePoint) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  size_t length = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would exceed 0x10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (byte(at + i) & 0x3F);
  }
  const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  // Rejects overlong forms such as E0 80 80, which would come back from Encode as different bytes,
  // and surrogates such as ED A0 80.
  if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) return 0;
  return length;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool Exists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link with a missing target still counts as an
  // existing name.
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` that Qt shows as `shown`, when there is exactly one.
std::string EntryShownAs(const std::string& folder, const QString& shown) {
  // An empty folder means the root: in an absolute path the part before the first slash is empty.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "/" : folder.c_str()), &::closedir);
  if (!dir) return {};
  std::string match;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (QFile::decodeName(entry->d_name) == shown) {
      match = entry->d_name;
      ++matches;
    }
  }
  // Different byte names can look the same once decoded; with several candidates none is chosen.
  return matches == 1 ? match : std::string();
}
}  // namespace

QString Decode(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (size_t at = 0; at < bytes.size();) {
    char32_t c = 0;
    const size_t length = Utf8Sequence(bytes, at, c);
    if (length == 0) {
      out += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
      // Skips one byte only, so a valid character right after a bad byte is still decoded.
      ++at;
      continue;
    }
    out += QString::fromUcs4(&c, 1);
    at += length;
  }
  return out;
}

std::string Encode(const QString& name) {
  std::string out;
  out.reserve(static_cast<size_t>(name.size()));
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t unit = name.at(i).unicode();
    // Pairs must be tested before escapes, since a pair's low half can lie in the escape range:
    // U+1F480 is D83D DC80.
    if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
      AppendUtf8(out, QChar::surrogateToUcs4(unit, name.at(i + 1).unicode()));
      ++i;
    } else if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
      out += static_cast<char>(unit - kEscapeBase);
    } else {
      // Any other lone surrogate has no UTF-8 form and becomes U+FFFD.
      AppendUtf8(out, QChar::isSurrogate(unit) ? char32_t{0xFFFD} : char32_t{unit});
    }
  }
  return out;
}

std::string FromChooser(const QString& chosen) {
  const std::string direct = Encode(chosen);
  if (Exists(direct) || !chosen.contains(QChar(QChar::ReplacementCharacter))) return direct;
  // Part by part: a part that exists as it is stays; one that does not is
  // looked for among the folder's entries; the rest (a new file's name) as given.
  const QStringList parts = chosen.split('/');
  std::string path;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    // Taken before the slash is added; for "/home/x" it is empty, then "/home".
    const std::string folder = path;
    if (i > 0) path += '/';
    const std::string part = Encode(parts[i]);
    // Empty parts come from leading or doubled slashes and are kept, so the path's shape does not
    // change.
    if (part.empty() || Exists(path + part)) {
      path += part;
      continue;
    }
    const std::string entry = parts[i].contains(QChar(QChar::ReplacementCharacter))
                                  ? EntryShownAs(i == 0 ? std::string(".") : folder, parts[i])
                                  : std::string();
    path += entry.empty() ? part : entry;
  }
  return path;
}

}  // namespace native_file_name
