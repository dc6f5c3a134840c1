#include "app/library_languages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "app/library_finder.h"
#include "app/settings.h"
#include "platform/automation/client.h"
#include "ui/languagexml.h"

namespace tamlor {
namespace {

const char kPattern[] = "selvan8.*.languages";

std::u16string Wide(const QString& s) { return s.toStdU16String(); }

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

// True when a registered library, or a file of the data folder beside it
// (named as the library without its suffix: selvan8/ for selvan8.so), changed
// after the cache was written: a new build or new shipped data (a verb list
// that gives a language its verbs) must reach the language list.
bool LibrariesNewerThan(const TCOMFinder& finder, const QDateTime& cacheTime) {
  for (int i = 0; i < finder.Count(); ++i) {
    const QFileInfo server(finder.GetServerPath(i));
    if (!server.exists()) continue;
    if (server.lastModified() > cacheTime) return true;
    const QDir data(server.absolutePath() + QLatin1Char('/') + server.completeBaseName());
    if (!data.exists()) continue;
    for (const QFileInfo& file : data.entryInfoList(QDir::Files))
      if (file.lastModified() > cacheTime) return true;
  }
  return false;
}

// The registered libraries the list is built from: each ProgID with its
// server file, one per line. A library registered, moved or dropped since the
// cache was written changes it, whatever the files' times.
std::string LibrarySet(const TCOMFinder& finder) {
  std::string set;
  for (int i = 0; i < finder.Count(); ++i) {
    set += finder.GetProgID(i).toUtf8().toStdString();
    set += '\t';
    set += finder.GetServerPath(i).toUtf8().toStdString();
    set += '\n';
  }
  return set;
}

// The cache keeps the set in an attribute of its root.
constexpr const char kLibrariesAttribute[] = "libraries";

// A document read from a file keeps or gets the declaration that names UTF-8.
void EnsureDeclaration(pugi::xml_document& doc) {
  pugi::xml_node decl = doc.first_child();
  if (decl.type() != pugi::node_declaration) decl = doc.prepend_child(pugi::node_declaration);
  if (!decl.attribute("version")) decl.append_attribute("version") = "1.0";
  if (!decl.attribute("encoding")) decl.append_attribute("encoding");
  decl.attribute("encoding") = "UTF-8";
}

}  // namespace

struct TComAnalyzer::Impl {
  pugi::xml_document doc;
  TProgramFolders folders;
  QString cacheFile;
};

TComAnalyzer::TComAnalyzer(const TProgramFolders& folders) : d_(std::make_unique<Impl>()) {
  d_->folders = folders;
  if (!folders.data.isEmpty()) d_->cacheFile = folders.data + QStringLiteral("tamlorlanguages.xml");
  Clear();
}

TComAnalyzer::~TComAnalyzer() = default;

QString TComAnalyzer::CacheFile() const { return d_->cacheFile; }

void TComAnalyzer::Clear() {
  d_->doc.reset();
  pugi::xml_node decl = d_->doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  d_->doc.append_child("languages");
}

int TComAnalyzer::LanguageCount() const {
  int n = 0;
  for (pugi::xml_node c = d_->doc.child("languages").first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) ++n;
  return n;
}

bool TComAnalyzer::AddLibrary(const QString& progId, const QString& stringdata,
                              const QString& version, bool clear) {
  if (clear) Clear();
  if (progId.isEmpty()) return false;
  AutoObject root = AutoObject::Create(progId.toStdString());
  root.Put("htmldir", Wide(d_->folders.html));
  if (!stringdata.isEmpty()) root.Put("stringdata", Wide(stringdata));
  // GetXML hands the list out through its out argument.
  Variant list;
  root.Call("GetXML", Variant::ByRef(&list));
  // The answer reaches the program as UTF-16 text whose characters are the
  // library's 8-bit names widened; the list holds them as UTF-8.
  const std::string xml = Utf8(QString::fromStdU16String(list.AsString()));
  pugi::xml_document answer;
  pugi::xml_parse_result r =
      answer.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!r) throw std::runtime_error(std::string("The language list is not XML: ") + r.description());
  pugi::xml_node theirs = answer.document_element();
  if (!theirs) return false;
  pugi::xml_node ours = d_->doc.child("languages");
  for (pugi::xml_node c : theirs.children()) {
    if (c.type() != pugi::node_element) continue;
    if (!IsLanguageEntry(c)) continue;  // not a language: nothing the list can show
    pugi::xml_node copy = ours.append_copy(c);
    copy.remove_attribute("comobject");
    copy.remove_attribute("string");
    copy.remove_attribute("version");
    copy.append_attribute("comobject") = Utf8(progId).c_str();
    copy.append_attribute("string") = Utf8(stringdata).c_str();
    copy.append_attribute("version") = Utf8(version).c_str();
  }
  if (WriteLanguagesXml) WriteLanguagesXmlOf(root, progId, stringdata);
  root.Reset();
  return LanguageCount() > 0;
}

void TComAnalyzer::WriteLanguagesXmlOf(const AutoObject& root, const QString& progId,
                                       const QString& stringdata) {
  if (d_->folders.data.isEmpty()) return;
  TLanguageXML store(d_->folders.data + QStringLiteral("languages.xml"));
  const int count = root.Get("Count").AsInt32();
  for (int i = 0; i < count; ++i) {
    AutoObject item = root.Obj("Item", static_cast<int32_t>(i));
    store.AddLanguage(QString::fromStdU16String(item.Get("silcode").AsString()).toLower(),
                      QString::fromStdU16String(item.Get("Name").AsString()), progId, stringdata);
  }
  store.Save();
}

bool TComAnalyzer::QueryFilter(const QString& progId, QString* filter) {
  filter->clear();
  AutoObject root;
  try {
    root = AutoObject::Create(progId.toStdString());
  } catch (const std::exception&) {
    return false;
  }
  try {
    *filter = QString::fromStdU16String(root.Get("filter").AsString());
  } catch (const std::exception&) {
    filter->clear();
  }
  return true;
}

void TComAnalyzer::ScanLibraries() {
  TCOMFinder finder(QString::fromLatin1(kPattern));
  Clear();
  d_->doc.child("languages").append_attribute(kLibrariesAttribute) = LibrarySet(finder).c_str();
  for (int i = 0; i < finder.Count(); ++i) {
    const QString progId = finder.GetProgID(i);
    if (!finder.CanCreate(i)) continue;
    const QString path = finder.GetServerPath(i);
    if (path.isEmpty() || !QFile::exists(path)) continue;
    const QString version = GetFileProductVersion(path);
    QString filter;
    if (QueryFilter(progId, &filter) && filter.isEmpty())
      AddLibrary(progId, QString(), version, false);
  }
}

std::string TComAnalyzer::GetExtensionLanguagesXml(const QString& progId, const QString& fileName) {
  if (AddLibrary(progId, fileName, QString(), true)) return GetXml();
  return {};
}

std::string TComAnalyzer::GetSystemLanguagesXml() { return SystemLanguagesXml(false); }

std::string TComAnalyzer::RebuildSystemLanguagesXml() { return SystemLanguagesXml(true); }

std::string TComAnalyzer::SystemLanguagesXml(bool rebuild) {
  const QByteArray path = QFile::encodeName(d_->cacheFile);
  const TCOMFinder finder(QString::fromLatin1(kPattern));
  rebuild = rebuild || !QFile::exists(d_->cacheFile) ||
            LibrariesNewerThan(finder, QFileInfo(d_->cacheFile).lastModified());
  if (!rebuild) {
    pugi::xml_document cached;
    // A cache saved without any language (no library was registered then) is
    // built again, so that a library installed later is found.
    // So is a cache that is not a language list (damaged, or nested without
    // bound): it is never indented again as it stands. And so is one built
    // from another set of registered libraries.
    rebuild =
        !cached.load_file(path.constData(), pugi::parse_default | pugi::parse_declaration,
                          pugi::encoding_utf8) ||
        !cached.child("languages").child("language") ||
        !IsLanguageList(cached.child("languages")) ||
        LibrarySet(finder) != cached.child("languages").attribute(kLibrariesAttribute).as_string();
    if (!rebuild) {
      EnsureDeclaration(cached);
      d_->doc.reset(cached);
    }
  }
  if (rebuild) {
    ScanLibraries();
    if (!d_->cacheFile.isEmpty()) SaveXmlAtomically(d_->doc, d_->cacheFile);
  }
  return GetXml();
}

std::string TComAnalyzer::GetXml() const {
  std::ostringstream out;
  d_->doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

QString LanguageAttribute(const pugi::xml_node& language, const char* name) {
  return QString::fromUtf8(language.attribute(name).value());
}

QString LanguageName(const pugi::xml_node& language) {
  return QString::fromUtf8(language.text().get());
}

}  // namespace tamlor
