/*
 * Keeps the language list as one XML document in memory and writes it back as a whole. The
 * constructor loads the file or starts an empty list, Select finds one entry and keeps it for the
 * getters, and AddLanguage appends to the document and marks it modified. Save and the destructor
 * write only while that mark is set. Reading accepts only the shape tested by IsLanguageList, and
 * writing goes through SaveXmlAtomically.
 */
#include "ui/languagexml.h"

#include <QFile>
#include <QSaveFile>
#include <pugixml.hpp>
#include <stdexcept>
#include <string_view>

namespace tamlor {

namespace {

// pugixml hands over its output in blocks and takes no result back, so the first short write is
// remembered in ok_ and the blocks after it are skipped.
class SaveFileWriter : public pugi::xml_writer {
 public:
  explicit SaveFileWriter(QSaveFile& file) : file_(file) {}
  void write(const void* data, size_t size) override {
    ok_ = ok_ && file_.write(static_cast<const char*>(data), static_cast<qint64>(size)) ==
                     static_cast<qint64>(size);
  }
  bool ok() const { return ok_; }

 private:
  // Not owned: the file must stay open and outlive the writer.
  QSaveFile& file_;
  bool ok_ = true;
};

}  // namespace

void SaveXmlAtomically(const pugi::xml_document& doc, const QString& fileName) {
  QSaveFile file(fileName);
  bool ok = file.open(QIODevice::WriteOnly);
  if (ok) {
    SaveFileWriter writer(file);
    doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    // commit() puts the new file in place and runs only when no block failed; otherwise the
    // QSaveFile is destroyed uncommitted and drops its temporary file.
    ok = writer.ok() && file.commit();
  }
  if (!ok) throw std::runtime_error("Cannot write " + fileName.toStdString());
}

// An element without children passes; one nested element or comment inside is enough to refuse it.
bool IsLanguageEntry(const pugi::xml_node& node) {
  if (std::string_view(node.name()) != "language") return false;
  for (pugi::xml_node inner : node.children())
    if (inner.type() != pugi::node_pcdata && inner.type() != pugi::node_cdata) return false;
  return true;
}

// A null node is refused and an empty list accepted. Only element children are checked, so
// comments between the entries do no harm.
bool IsLanguageList(const pugi::xml_node& languages) {
  if (!languages) return false;
  for (pugi::xml_node c : languages.children())
    if (c.type() == pugi::node_element && !IsLanguageEntry(c)) return false;
  return true;
}

struct TLanguageXML::Impl {
  pugi::xml_document doc;
  pugi::xml_node current;
  QString sil;
  QString fileName;
  bool modified = false;

  // Scans in document order and ignores letter case; the first match wins, and a null node means
  // there is none.
  pugi::xml_node Find(const QString& code) const {
    for (pugi::xml_node n : doc.child("languages").children("language"))
      if (QString::fromUtf8(n.attribute("sil").value()).compare(code, Qt::CaseInsensitive) == 0)
        return n;
    return {};
  }

  void Write() { SaveXmlAtomically(doc, fileName); }

  // The file is rewritten with the declaration that names its encoding.
  void KeepDeclaration() {
    // An existing version is kept, but the encoding is always overwritten, because
    // SaveXmlAtomically writes UTF-8.
    pugi::xml_node decl = doc.first_child();
    if (decl.type() != pugi::node_declaration) decl = doc.prepend_child(pugi::node_declaration);
    if (!decl.attribute("version")) decl.append_attribute("version") = "1.0";
    if (!decl.attribute("encoding")) decl.append_attribute("encoding");
    decl.attribute("encoding") = "UTF-8";
  }

  void MakeEmpty() {
    doc.reset();
    doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    doc.first_child().append_attribute("encoding") = "UTF-8";
    doc.append_child("languages");
  }
};

TLanguageXML::TLanguageXML(const QString& fileName) : d_(std::make_unique<Impl>()) {
  d_->fileName = fileName;
  if (QFile::exists(fileName)) {
    const QByteArray path = QFile::encodeName(fileName);
    // parse_default alone drops the declaration; parse_declaration keeps it in the document, where
    // KeepDeclaration looks for it.
    if (d_->doc.load_file(path.constData(), pugi::parse_default | pugi::parse_declaration,
                          pugi::encoding_utf8) &&
        (!d_->doc.document_element() || IsLanguageList(d_->doc.child("languages")))) {
      if (!d_->doc.child("languages")) d_->doc.append_child("languages");
      d_->KeepDeclaration();
      return;
    }
    // Damaged (an interrupted write, a hand edit): kept for the user to look
    // at, and the list is learnt again.
    const QString aside = fileName + QStringLiteral(".damaged");
    // QFile::rename does not replace an existing file, so an earlier ".damaged" copy has to go
    // first.
    QFile::remove(aside);
    if (!QFile::rename(fileName, aside))
      throw std::runtime_error("Cannot set aside the damaged " + fileName.toStdString());
  }
  // Reached for a missing file and for one just set aside. Writing at once reports an unwritable
  // place here, where the caller can still catch it.
  d_->MakeEmpty();
  d_->Write();
}

TLanguageXML::~TLanguageXML() {
  try {
    Save();
  } catch (const std::exception&) {
    // Nothing is lost that was not already on disk; the caller could not act on it here.
  }
}

// The mark is cleared only after Write returns: a failed write throws, the entry stays pending,
// and a later Save or the destructor tries again.
void TLanguageXML::Save() {
  if (!d_->modified) return;
  d_->Write();
  d_->modified = false;
}

// A known code keeps its first entry unchanged, and a blank code is ignored. Codes are stored in
// lower case, "ENG" as "eng". The selection is not refreshed: after a Select that found nothing,
// NotFound stays true until Select is called again.
void TLanguageXML::AddLanguage(const QString& silIn, const QString& name, const QString& comobject,
                               const QString& comstring) {
  const QString sil = silIn.toLower();
  if (d_->Find(sil)) return;
  if (sil.trimmed().isEmpty()) return;
  pugi::xml_node n = d_->doc.child("languages").append_child("language");
  n.append_attribute("sil") = sil.toUtf8().constData();
  n.text().set(name.toUtf8().constData());
  n.append_attribute("comobject") = comobject.toUtf8().constData();
  n.append_attribute("comstring") = comstring.toUtf8().constData();
  d_->modified = true;
}

// The code is kept beside the node so that GetName can show it when nothing was found.
void TLanguageXML::Select(const QString& sil) {
  d_->sil = sil.toLower();
  d_->current = d_->Find(d_->sil);
}

bool TLanguageXML::NotFound() const { return !d_->current; }

QString TLanguageXML::GetName() const {
  // After Select("XYZ") without a match this gives U+00FF followed by "(unknown: xyz)".
  if (!d_->current) return QString(QChar(0x00FF)) + QStringLiteral("(unknown: %1)").arg(d_->sil);
  return QString::fromUtf8(d_->current.text().get());
}

// Without a selection the null node yields an empty string, so no check is needed; GetComString
// relies on the same.
QString TLanguageXML::GetComObject() const {
  return QString::fromUtf8(d_->current.attribute("comobject").value());
}

QString TLanguageXML::GetComString() const {
  return QString::fromUtf8(d_->current.attribute("comstring").value());
}

}  // namespace tamlor
