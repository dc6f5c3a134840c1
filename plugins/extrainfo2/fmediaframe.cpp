// The extra verb information tab: on every change of language or verb it
// looks the verb up in the add-on files that the catalogue of the user's
// "addondata" folder lists for the language and shows what they say. The
// add-on data shipped beside the plug-in ("addondata/") is copied into the
// user's folder when that folder has no catalogue yet.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>
#include <dlfcn.h>

#include "app/browserframe.h"
#include "app/databasereader.h"
#include "app/sysenv.h"
#include "plugins/framework/myextensionformimpl1.h"
#include "plugins/framework/pluginpage.h"

namespace tamlor {
namespace {

QString AddOnFolder() { return GetDataFolder() + QStringLiteral("addondata/"); }

// The folder of this plug-in's file.
QString PluginFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&PluginFolder), &info) || !info.dli_fname) return {};
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + QLatin1Char('/');
}

// Copies the shipped add-on files into the user's folder unless the user has
// a catalogue of their own.
void InstallShippedAddOnData() {
  const QString target = AddOnFolder();
  if (QFile::exists(target + QStringLiteral("wordinfo.txt"))) return;
  const QDir shipped(PluginFolder() + QStringLiteral("addondata"));
  if (!shipped.exists() || !QDir().mkpath(target)) return;
  for (const QString& name : shipped.entryList(QDir::Files)) {
    QFile::remove(target + name);
    QFile::copy(shipped.filePath(name), target + name);
  }
}

class TMediaFrame : public TMediaFrameBase {
 public:
  explicit TMediaFrame(QWidget* parent)
      : TMediaFrameBase(parent), page_(QStringLiteral("verbextrainfo2.html")) {
    setObjectName(QStringLiteral("MediaFrame"));
    resize(443, 277);
    broker_.SenderName = "AdditionalVerbInfo";
    broker_.TabCaption = u"&Additional verb info";
    broker_.Info = u"This plugin shows additional information of the selected verb.";
    broker_.IconIndex = 9;
    broker_.OnLanguageChange = [this](void*, const std::string& comobject, const std::string& comstring,
                                      const std::u16string& sil, const std::u16string& verb,
                                      const std::u16string& friendlyname) {
      DoLanguageChange(comobject, comstring, QString::fromStdU16String(sil),
                       QString::fromStdU16String(verb), QString::fromStdU16String(friendlyname));
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    browserframe1 = new Tbrowserframe(TBrowserFrameSettings{}, this);
    browserframe1->setObjectName(QStringLiteral("browserframe1"));
    layout->addWidget(browserframe1);
    InstallShippedAddOnData();
  }

 private:
  void DoLanguageChange(const std::string& comobject, const std::string& comstring, const QString& sil,
                        const QString& verb, const QString& friendlyname) {
    if (sil == silcode_ && verb == verb_) return;
    silcode_ = sil;
    verb_ = verb;
    comobject_ = comobject;
    stringdata_ = comstring;
    languageName_ = friendlyname;
    page_.Write(browserframe1, languageName_, verb_, CollectExtraInfo(),
                QStringLiteral("<p>No additional info available for this verb.</p>"));
  }

  // The catalogue is read anew for every request.
  QString CollectExtraInfo() const {
    const TExtraDataGetter getter(AddOnFolder(), TAddOnFormat::kHtml);
    return getter.GetInfo(silcode_.toUpper(), verb_);
  }

  Tbrowserframe* browserframe1;
  QString languageName_;
  std::string comobject_;
  std::string stringdata_;
  TPluginPage page_;
  QString verb_;
  QString silcode_ = QStringLiteral("nolanguage");
};

}  // namespace

TMediaFrameBase* CreateMediaFrame(QWidget* parent) { return new TMediaFrame(parent); }

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorExtraInfo2", "{2A4996B3-240F-447D-8A5E-4C32A4C9E2B1}",
              "{76B9A418-988E-4055-97FE-21FCC6DF8391}")
