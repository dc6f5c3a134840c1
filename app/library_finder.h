// Finds the registered core libraries: the ProgIDs of the class registry that
// a pattern matches as a whole ("selvan8.*.languages"), their class ids and
// server files, and a report of them for the technical information.
#pragma once

#include <QString>
#include <QStringList>

namespace tamlor {

class TCOMFinder {
 public:
  explicit TCOMFinder(const QString& pattern);
  void Scan();
  int Count() const { return static_cast<int>(progIds_.size()); }
  QString GetProgID(int index) const;
  bool CanCreate(const QString& progId) const;
  bool CanCreate(int index) const;
  QString GetCLSID(const QString& progId) const;
  QString GetServerPath(const QString& progId) const;
  QString GetServerPath(int index) const;
  QString GetReport() const;

 private:
  QString pattern_;
  QStringList progIds_;
};

// "FileDescription. CompanyName. LegalCopyright" of a library file; empty when
// the file does not exist.
QString GetFileVersionText(const QString& file);
// The product version "%d.%d.%d.%d" of a library file; empty when it has none.
QString GetFileProductVersion(const QString& file);

}  // namespace tamlor
