// The HTML page of a plug-in view: one file in the per-user html folder,
// written whole on every change and shown in the view's browser frame; the
// file is deleted with the page.
#pragma once

#include <QString>

namespace tamlor {

class Tbrowserframe;

class TPluginPage {
 public:
  // fileName: the page's name in GetDataFolder() + "html/"; the folder is
  // created when missing.
  explicit TPluginPage(const QString& fileName);
  ~TPluginPage();
  TPluginPage(const TPluginPage&) = delete;
  TPluginPage& operator=(const TPluginPage&) = delete;

  const QString& FileName() const { return fileName_; }
  // Writes the page "<h2>title : verb</h2>" followed by body (emptyBody when
  // body is empty) and shows it in frame. title and verb are escaped here;
  // body is HTML. Throws std::runtime_error when the file cannot be written.
  void Write(Tbrowserframe* frame, const QString& title, const QString& verb, const QString& body,
             const QString& emptyBody) const;

 private:
  QString fileName_;
};

}  // namespace tamlor
