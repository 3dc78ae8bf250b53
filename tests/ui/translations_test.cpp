// SPDX-License-Identifier: GPL-3.0-or-later
// The German catalogue: complete, with every value kept; and what the core
// says through the prompts, shown in German with its values byte for byte.
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>

#include "ui/prompt_translation.h"

namespace {
// Checks the German catalogue in both its forms. ReadCatalogue parses the .ts file into entries
// whose source and translation are compared by the values, menu keys and shortcuts they carry,
// while the later tests load the .qm file and ask it for translations. CPromptTranslation ties the
// two together: its formats must be in the .ts file under its own context, and its Translate() has
// to recognise the format behind a finished message, carry the values over and return an unknown
// text unchanged.
struct CatalogueEntry {
  QString context;
  QString source;
  QString translation;
  QString type;  // "unfinished", "vanished", ... or empty
};

// Gives an empty list for a file that does not open and also for broken XML, even if entries were
// read before the error, so a damaged catalogue never looks like a short one. It relies on the
// element order: a context's name precedes its messages, and a source precedes its translation,
// which completes the entry.
std::vector<CatalogueEntry> ReadCatalogue(const QString& path) {
  std::vector<CatalogueEntry> entries;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return entries;
  QXmlStreamReader xml(&file);
  QString context;
  CatalogueEntry entry;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      // Each message starts from empty fields, so one without a source cannot take over the text
      // of the message before it.
      entry = {context, {}, {}, {}};
    } else if (xml.name() == u"source") {
      entry.source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      // The attribute has to be read first, because readElementText() moves the reader on to the
      // end tag, which has none.
      entry.type = xml.attributes().value("type").toString();
      entry.translation = xml.readElementText();
      entries.push_back(entry);
    }
  }
  return xml.hasError() ? std::vector<CatalogueEntry>() : entries;
}

// The values a text carries, in their order of appearance for printf ones
// (they are filled in order) and as a set for Qt's numbered ones.
QStringList PrintfValues(const QString& text) {
  QStringList values;
  // The letters are captured without the percent sign: "%zu of %s" gives {"zu", "s"}. A
  // translation that swapped the two would give another list, and printf would then read its
  // arguments wrongly.
  static const QRegularExpression kPrintf("%(z?[sdux])");
  for (const auto& m : kPrintf.globalMatch(text)) values << m.captured(1);
  return values;
}
// Qt fills these by number, so a translation may reorder them: "%1 of %2" and "%2: %1" both give
// {"%1", "%2"}.
std::set<QString> NumberedValues(const QString& text) {
  std::set<QString> values;
  static const QRegularExpression kNumbered("%[1-9]");
  for (const auto& m : kNumbered.globalMatch(text)) values.insert(m.captured());
  return values;
}
// "Save &As..." gives "a". Text without an ampersand, or with its first one at the very end, gives
// an empty string, which the caller takes as no key.
QString MenuKey(const QString& text) {
  const int amp = text.indexOf('&');
  return amp < 0 || amp + 1 >= text.size() ? QString() : text.mid(amp + 1, 1).toLower();
}
}  // namespace

class TranslationsTest : public QObject {
  Q_OBJECT
 private slots:
  void everySourceTextIsTranslatedWithItsValues() {
    const auto entries = ReadCatalogue(VARNEL_SOURCE_DIR "/translations/varnel_de.ts");
    // An unreadable catalogue arrives as an empty list, and the loop below would pass on it
    // without a single check.
    QVERIFY(!entries.empty());
    for (const CatalogueEntry& e : entries) {
      const QString where = e.context + ": " + e.source;
      QVERIFY2(e.type.isEmpty(), qPrintable(where + " is " + e.type));
      QVERIFY2(!e.translation.trimmed().isEmpty(), qPrintable(where + " has no translation"));
      QVERIFY2(PrintfValues(e.source) == PrintfValues(e.translation), qPrintable(where));
      QVERIFY2(NumberedValues(e.source) == NumberedValues(e.translation), qPrintable(where));
      // Only the presence of a menu key has to agree, since the German word may need a different
      // letter.
      QCOMPARE(e.source.count('&') > 0, e.translation.count('&') > 0);
      // A shortcut after the tab is Qt's portable key name, not a translation.
      QCOMPARE(e.source.section('\t', 1), e.translation.section('\t', 1));
    }
  }

  void everyCoreFormatIsInTheCatalogue() {
    std::set<QString> core;
    for (const CatalogueEntry& e : ReadCatalogue(VARNEL_SOURCE_DIR "/translations/varnel_de.ts")) {
      if (e.context == CPromptTranslation::kContext) core.insert(e.source);
    }
    // The set holds a source at most once, so count() is 1 or 0. If the catalogue could not be
    // read, the first format already fails here.
    for (const char* format : CPromptTranslation::Formats()) QVERIFY2(core.count(format) == 1, format);
  }

  void menuKeysAreUniqueInEachMenu() {
    QTranslator german;
    QVERIFY(german.load(":/i18n/varnel_de.qm"));
    // These must equal the catalogue's sources to the letter, including the tab and shortcut.
    // translate() gives an empty string for a source it does not know, and the loop passes over an
    // item without a key.
    const QStringList menuBar = {"&File", "&Edit", "System", "Communications", "&Help"};
    const QStringList fileMenu = {"&New\tCtrl+N",    "&Open...\tCtrl+O",  "&Save\tCtrl+S",
                                  "Save &As...",     "&Print...\tCtrl+P", "Print Pre&view",
                                  "P&rint Setup...", "Sen&d...",          "E&xit"};
    for (const QStringList& menu : {menuBar, fileMenu}) {
      // The list starts empty for each menu, because the same key may serve once in the menu bar
      // and once in the File menu.
      QStringList keys;
      for (const QString& item : menu) {
        const QString key = MenuKey(german.translate("CMainFrame", item.toUtf8().constData()));
        if (key.isEmpty()) continue;
        QVERIFY2(!keys.contains(key), qPrintable(item + " repeats the key " + key));
        keys << key;
      }
    }
  }

  void coreMessagesAreShownInGerman_data() {
    // The columns hold bytes, not QString, because the \xff in the second row is not valid UTF-8
    // and would not survive the conversion.
    QTest::addColumn<QByteArray>("core");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("plain") << QByteArray("Error fetching configuration file from target")
                           << QByteArray("Fehler beim Abrufen der Konfigurationsdatei vom Zielgerät");
    // A name as the network gave it, not valid UTF-8, comes back unchanged.
    QTest::newRow("name as bytes") << QByteArray("Cannot Find Target Device from saved file PANEL\xff 2")
                                   << QByteArray(
                                          "Das Zielgerät PANEL\xff 2 aus der gespeicherten Datei wurde nicht "
                                          "gefunden");
    // The opcodes are hexadecimal, so "1f" and "2a" must be recognised as numbers in spite of
    // their letters.
    QTest::newRow("numbers") << QByteArray("Expected Data transfer Opcode 1f.  Received 2a")
                             << QByteArray("Erwartet wurde der Datenübertragungs-Opcode 1f.  Empfangen: 2a");
    QTest::newRow("a step inside a message")
        << QByteArray("Timed out after 5 seconds while connecting to the target at 127.0.0.1 port 2000")
        << QByteArray("Zeitüberschreitung nach 5 Sekunden beim Verbinden mit dem Zielgerät unter 127.0.0.1 Port 2000");
    QTest::newRow("lines each on their own")
        << QByteArray(
               "Error Sending configuration file to target\n\nCould not connect to 127.0.0.1 port 9: "
               "Connection refused.")
        << QByteArray(
               "Fehler beim Senden der Konfigurationsdatei an das Zielgerät\n\nKeine Verbindung zu "
               "127.0.0.1 Port 9: Connection refused.");
    // The path itself contains a colon and a blank, so the message can be split in more than one
    // place. The expected text keeps "/tmp/a: b.varn" in one piece and still translates the cause
    // after it.
    QTest::newRow("the most specific format")
        << QByteArray("Cannot open the document /tmp/a: b.varn: it is damaged or not a Varnel document (short).")
        << QByteArray(
               "Das Dokument /tmp/a: b.varn kann nicht geöffnet werden: Es ist beschädigt oder kein "
               "Varnel-Dokument (short).");
    QTest::newRow("a cause the catalogue does not know stays")
        << QByteArray("File /tmp/x.xpy could not be opened\nPermission denied")
        << QByteArray("Die Datei /tmp/x.xpy konnte nicht geöffnet werden\nPermission denied");
    // "many" stands where the format has a number, so the format does not apply and the whole
    // message stays in English.
    QTest::newRow("a number must be one") << QByteArray("Error: Too many function definitions (many not added)")
                                          << QByteArray("Error: Too many function definitions (many not added)");
    QTest::newRow("nothing known") << QByteArray("Something else entirely") << QByteArray("Something else entirely");
  }
  void coreMessagesAreShownInGerman() {
    QFETCH(QByteArray, core);
    QFETCH(QByteArray, shown);
    QTranslator german;
    QVERIFY(german.load(":/i18n/varnel_de.qm"));
    // Without a catalogue the core's text is shown as it is.
    QCOMPARE(QByteArray::fromStdString(CPromptTranslation::Translate(core.toStdString())), core);
    // The translator is removed before the comparison, since a failing QCOMPARE returns at once
    // and would skip the removal. The next row needs to start without a catalogue for its first
    // check.
    QCoreApplication::installTranslator(&german);
    const QByteArray translated = QByteArray::fromStdString(CPromptTranslation::Translate(core.toStdString()));
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(translated, shown);
  }
};

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
