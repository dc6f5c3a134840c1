// The fuzz entries of the desktop program's readers.
#include <QGuiApplication>
#include <QString>
#include <QTextDocument>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <stdexcept>

#include "messages/host_messages.h"
#include "plugins/bookshop/bookframe.h"
#include "tests/fuzz/fuzz_targets.h"
#include "ui/databasereader.h"
#include "ui/languagexml.h"
#include "ui/texthelpers.h"

namespace tamlor::fuzz {

void LanguageXml(std::string_view bytes) {
  const QString file = QString::fromStdString(WriteScratch("languages.xml", bytes));
  try {
    TLanguageXML xml(file);
    xml.Select("spa");
    xml.GetName();
    xml.GetComObject();
    xml.AddLanguage("zzz", "Zed", "selvan8.Languages", "");
    xml.Save();
  } catch (const std::runtime_error&) {
    // A file that cannot be written is reported so.
  }
}

// Three parts: the catalogue, then the index and the data files it may name "a".
void AddOn(std::string_view bytes) {
  const std::vector<std::string_view> parts = Parts(bytes, 3);
  WriteScratch("wordinfo.txt", parts[0]);
  WriteScratch("a.index", parts[1]);
  WriteScratch("a.data", parts[2]);
  const QString folder = QString::fromStdString(ScratchFolder());
  TExtraDataGetter getter(folder);
  for (const char* word : {"tener", "hablar", "a", ""}) getter.GetInfo("spa", word, 0);
  const int keyLength = parts[1].size() >= 2 ? static_cast<signed char>(parts[1][0]) * 256 +
                                                   static_cast<unsigned char>(parts[1][1])
                                             : 12;
  TDataBaseReader reader(folder + "a.index", keyLength, folder + "a.data");
  for (int i = -1; i <= reader.Count() && i < 20; ++i) reader.TextAt(i);
  reader.Find("tener");
}

namespace {

// The HTML reader needs an application of the graphical kind (made once,
// without a screen).
void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace

// A reply of the book search, read as the book tab reads it: the totals and
// every item's row of the page.
void BookReply(std::string_view bytes) {
  EnsureGuiApplication();
  pugi::xml_document doc;
  if (!doc.load_buffer(bytes.data(), bytes.size())) return;
  int n = 0;
  pugi::xml_node items;
  for (pugi::xml_node child : doc.document_element().children())
    if (child.type() == pugi::node_element && ++n == 2) {
      items = child;
      break;
    }
  const int total = amazon::ReadTotalResults(items.child_value("TotalResults"));
  amazon::ReadTotalPages(items.child_value("TotalPages"));
  int rows = 0;
  for (pugi::xml_node item : items.children("Item")) {
    if (++rows > amazon::kMaxBooks) break;
    amazon::BookLine(amazon::ReadBook(item), rows, total);
  }
}

// A page of the wiki dictionary as its tab hands it to the viewer: only
// within the size and nesting limits.
void WikiReply(std::string_view bytes) {
  EnsureGuiApplication();
  const QByteArray page(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (HtmlNestingDepth(page, 256) > 256) return;
  QTextDocument document;
  document.setHtml(QString::fromUtf8(page));
  document.toPlainText();
}

// A message as a plug-in or the host receives it, read by each side.
void PluginMessage(std::string_view bytes) {
  TMessageData data;
  try {
    ParseMessageText("", bytes, data);
    ParseMessageText("Translations", bytes, data);
    ParseMessage("", Variant(WidenMessage(bytes)), data);
  } catch (const std::runtime_error&) {
    // Not well-formed: refused, as documented.
  }
}

}  // namespace tamlor::fuzz
