/*
 * Looks up library classes in the class registry and describes their server files. A finder keeps
 * the ProgIDs that matched at its last Scan, and the index overloads work on that list. Class ids,
 * server paths and the outcome of trial creations are not kept: each call asks again, so an answer
 * can differ from what held during the scan.
 */
#include "app/library_finder.h"

#include <QFileInfo>
#include <regex>

#include "platform/automation/client.h"
#include "platform/automation/registry.h"
#include "platform/versioninfo/versioninfo.h"

namespace tamlor {

TCOMFinder::TCOMFinder(const QString& pattern) : pattern_(pattern) { Scan(); }

void TCOMFinder::Scan() {
  progIds_.clear();
  std::string re = pattern_.toStdString();
  // Anchoring at both ends makes the pattern cover the whole ProgID: "selvan8.*.languages" becomes
  // "^selvan8.*.languages$". An empty pattern gets its "^" here, so back() on the next line has a
  // character to read.
  if (re.empty() || re.front() != '^') re.insert(re.begin(), '^');
  if (re.back() != '$') re.push_back('$');
  try {
    for (const std::string& id : ClassRegistry::Load().MatchProgIds(re))
      progIds_ << QString::fromStdString(id);
  } catch (const std::exception&) {
    // A pattern that is no regular expression finds nothing.
  }
}

// An index outside the list gives an empty string.
QString TCOMFinder::GetProgID(int index) const { return progIds_.value(index); }

bool TCOMFinder::CanCreate(const QString& progId) const {
  if (progId.isEmpty()) return false;
  try {
    // The test is a real creation; the object goes out of scope on return.
    AutoObject o = AutoObject::Create(progId.toStdString());
    return static_cast<bool>(o);
  } catch (const std::exception&) {
    return false;
  }
}

bool TCOMFinder::CanCreate(int index) const {
  return index >= 0 && index < Count() && CanCreate(progIds_[index]);
}

QString TCOMFinder::GetCLSID(const QString& progId) const {
  auto rec = ClassRegistry::Load().FindProgId(progId.toStdString());
  return rec ? QString::fromStdString(rec->clsid.ToString()) : QString();
}

QString TCOMFinder::GetServerPath(const QString& progId) const {
  auto rec = ClassRegistry::Load().FindProgId(progId.toStdString());
  if (!rec) return {};
  return QString::fromStdString(rec->server.string());
}

QString TCOMFinder::GetServerPath(int index) const {
  return (index >= 0 && index < Count()) ? GetServerPath(progIds_[index]) : QString();
}

QString TCOMFinder::GetReport() const {
  QString report;
  for (const QString& id : progIds_) {
    const QString path = GetServerPath(id);
    // The three texts are filled in at one go, so a percent sign in a path is not taken for a
    // placeholder.
    report +=
        QStringLiteral("\t%1; %2\r\n\t\t%3\r\n")
            .arg(id, CanCreate(id) ? QStringLiteral("OK.") : QStringLiteral("Failure."), path);
    report += QStringLiteral("\t\t%1\r\n").arg(GetFileVersionText(path));
  }
  return report;
}

QString GetFileVersionText(const QString& file) {
  if (file.isEmpty() || !QFileInfo::exists(file)) return {};
  auto v = ReadVersionInfo(file.toStdString());
  // The same text that three empty fields would give below.
  if (!v) return QStringLiteral(". . ");
  return QStringLiteral("%1. %2. %3")
      .arg(QString::fromStdString(v->fileDescription), QString::fromStdString(v->companyName),
           QString::fromStdString(v->legalCopyright));
}

QString GetFileProductVersion(const QString& file) {
  auto v = ReadVersionInfo(file.toStdString());
  return v ? QString::fromStdString(VersionText(v->productVersion)) : QString();
}

}  // namespace tamlor
