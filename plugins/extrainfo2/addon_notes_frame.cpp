// The extra verb information tab: on every change of language or verb it
// looks the verb up in the add-on files that the catalogue of the user's
// "addondata" folder lists for the language and shows what they say. The
// add-on data shipped beside the plug-in ("addondata/") is copied into the
// user's folder when that folder has no catalogue yet.
#include <dlfcn.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "plugins/framework/pluginpage.h"
#include "ui/databasereader.h"
#include "ui/sysenv.h"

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

class TMediaFrame : public TPageMediaFrame {
 public:
  explicit TMediaFrame(QWidget* parent)
      : TPageMediaFrame(parent, QStringLiteral("verbextrainfo2.html"),
                        QStringLiteral("<p>No additional info available for this verb.</p>")) {
    broker_.SenderName = "AdditionalVerbInfo";
    broker_.TabCaption = u"&Additional verb info";
    broker_.Info = u"This plugin shows additional information of the selected verb.";
    broker_.IconIndex = 9;
    InstallShippedAddOnData();
  }

 private:
  // The catalogue is read anew for every request.
  QString Collect() override {
    const TExtraDataGetter getter(AddOnFolder(), TAddOnFormat::kHtml);
    return getter.GetInfo(silcode_.toUpper(), verb_);
  }
};

}  // namespace

TMediaFrameBase* CreateMediaFrame(QWidget* parent) { return new TMediaFrame(parent); }

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorExtraInfo2", "{69E9066A-160A-4344-B8E9-F98E9C173B95}",
              "{55FAEE81-1D04-436A-A81F-E0DEF5B3BCAD}")
