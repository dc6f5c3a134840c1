/*
 * Keeps the language directory as an XML tree in memory and answers questions about one chosen
 * entry at a time. The constructor sees to it that a file exists and loads it; Select then looks
 * up a code, and the getters read the node it left behind. Additions change the tree and raise a
 * flag, and Save writes the whole tree back only when that flag is set.
 */
#include "app/languagexml.h"

#include <QFile>
#include <pugixml.hpp>
#include <stdexcept>

namespace tamlor {

struct TLanguageXML::Impl {
  pugi::xml_document doc;
  pugi::xml_node current;
  QString sil;
  QString fileName;
  bool modified = false;

  // The first match in document order wins; without one the result is a null node, which pugixml
  // lets callers test and read.
  pugi::xml_node Find(const QString& code) const {
    for (pugi::xml_node n : doc.child("languages").children("language"))
      if (QString::fromUtf8(n.attribute("sil").value()).compare(code, Qt::CaseInsensitive) == 0)
        return n;
    return {};
  }

  void Write() {
    const QByteArray path = QFile::encodeName(fileName);
    if (!doc.save_file(path.constData(), "  ", pugi::format_default, pugi::encoding_utf8))
      throw std::runtime_error("Cannot write " + fileName.toStdString());
  }
};

TLanguageXML::TLanguageXML(const QString& fileName) : d_(std::make_unique<Impl>()) {
  d_->fileName = fileName;
  if (!QFile::exists(fileName)) {
    d_->doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    d_->doc.first_child().append_attribute("encoding") = "UTF-8";
    d_->doc.append_child("languages");
    d_->Write();
    d_->doc.reset();
  }
  const QByteArray path = QFile::encodeName(fileName);
  pugi::xml_parse_result r = d_->doc.load_file(path.constData(), pugi::parse_default,
                                               pugi::encoding_utf8);
  if (!r)
    throw std::runtime_error(fileName.toStdString() + ": " + r.description());
  // A well-formed file with another root element gets an empty list, so that AddLanguage has a
  // parent to append to. This does not count as a modification.
  if (!d_->doc.child("languages")) d_->doc.append_child("languages");
}

TLanguageXML::~TLanguageXML() {
  try {
    Save();
  } catch (const std::exception&) {
    // Nothing is lost that was not already on disk; the caller could not act on it here.
  }
}

void TLanguageXML::Save() {
  if (!d_->modified) return;
  d_->Write();
  // Cleared only after the write, so a Save that throws is tried again by the next call or the
  // destructor.
  d_->modified = false;
}

void TLanguageXML::AddLanguage(const QString& silIn, const QString& name,
                               const QString& comobject, const QString& comstring) {
  const QString sil = silIn.toLower();
  // A known code keeps its first entry: a later name, ProgID or extension file for it is ignored.
  if (d_->Find(sil)) return;
  if (sil.trimmed().isEmpty()) return;
  pugi::xml_node n = d_->doc.child("languages").append_child("language");
  n.append_attribute("sil") = sil.toUtf8().constData();
  n.text().set(name.toUtf8().constData());
  n.append_attribute("comobject") = comobject.toUtf8().constData();
  n.append_attribute("comstring") = comstring.toUtf8().constData();
  d_->modified = true;
}

void TLanguageXML::Select(const QString& sil) {
  d_->sil = sil.toLower();
  d_->current = d_->Find(d_->sil);
}

bool TLanguageXML::NotFound() const { return !d_->current; }

QString TLanguageXML::GetName() const {
  if (!d_->current)
    return QString(QChar(0x00FF)) + QStringLiteral("(unknown: %1)").arg(d_->sil);
  return QString::fromUtf8(d_->current.text().get());
}

QString TLanguageXML::GetComObject() const {
  // When Select found nothing, the null node yields an empty string here.
  return QString::fromUtf8(d_->current.attribute("comobject").value());
}

QString TLanguageXML::GetComString() const {
  return QString::fromUtf8(d_->current.attribute("comstring").value());
}

}  // namespace tamlor
