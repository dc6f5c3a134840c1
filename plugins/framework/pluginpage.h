// The page views of the information tabs: a view that rebuilds one HTML page
// in the per-user html folder on every change of language or verb, and shows
// it in its browser frame. The page file is deleted with the view.
#pragma once

#include <QString>
#include <string>

#include "plugins/framework/media_form.h"

namespace tamlor {

class Tbrowserframe;

class TPluginPage {
 public:
  // fileName: the page's name (per process, see ProcessFileName) in GetDataFolder() + "html/"; the
  // folder is created when missing.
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

// A view made of one browser frame ("browserframe1") showing its page. On a
// "languagechange" that changes the language or the verb it stores the
// message's data, then writes the page with Collect() (emptyBody when that is
// empty). The data is stored first, so a failure is not tried again for the
// same message.
class TPageMediaFrame : public TMediaFrameBase {
 public:
  TPageMediaFrame(QWidget* parent, const QString& pageFileName, const QString& emptyBody);

 protected:
  // The page's body for the stored language and verb.
  virtual QString Collect() = 0;

  Tbrowserframe* pageBrowser;
  QString languageName_;
  std::string comobject_;
  std::string stringdata_;
  QString verb_;
  QString silcode_ = QStringLiteral("nolanguage");

 private:
  void DoLanguageChange(const std::string& comobject, const std::string& comstring,
                        const QString& sil, const QString& verb, const QString& friendlyname);

  TPluginPage page_;
  QString emptyBody_;
};

}  // namespace tamlor
