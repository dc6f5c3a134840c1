// The plug-in tabs of the main window: loading each plug-in of the plug-in
// folders onto a tab after the fixed ones, unloading them, the list of loaded
// plug-ins kept across sessions (the "plugins" setting, last tab first), and
// the host side of the plug-in messages: "clienthandles" once per plug-in,
// "languagechange" to every plug-in and "selecttab" to the visible one, and
// what the host does with the messages a plug-in sends back.
//
// A plug-in's message that arrives while the host is delivering or handling
// another one is queued and handled afterwards from the event loop, one per
// turn, so a plug-in that answers every message cannot nest the host without
// bound.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/hostchannel.h"

class QTabWidget;

namespace tamlor {

class TpsvAppletHost;

// The extension of plug-in files.
inline constexpr char kPluginExtension[] = "so";

// Where plug-ins are looked for, in order: the folders of $TAMLOR_PLUGIN_PATH
// (separated by ":") when it is set; otherwise "plugins/" in the per-user data
// folder, then "plugins/" beside the program. Each ends in "/".
QStringList PluginFolders();

// One plug-in tab's content: the host of the plug-in's control.
class TPluginFrame : public QWidget {
  Q_OBJECT
 public:
  explicit TPluginFrame(QWidget* parent = nullptr);

  TpsvAppletHost* appletHost = nullptr;
  QString FileName;  // name and extension, set after a successful load
};

// What a plug-in's GetInfo says of it.
struct TPluginInfo {
  QString tabcaption;
  QString info;
  int iconindex = -1;
};

class TPluginTabHost : public QObject {
  Q_OBJECT
 public:
  // The tabs already in `tabs` are the fixed ones.
  explicit TPluginTabHost(QTabWidget* tabs, QObject* parent = nullptr);
  ~TPluginTabHost() override;

  // A plug-in asked to show a verb in a language (its "languagechange").
  std::function<void(const QString& sil, const QString& verb)> OnLanguageAndVerb;
  // A plug-in sent its translations ("gettranslations"): the whole message.
  std::function<void(const std::string& message)> OnTranslations;
  // A line for the user: a plug-in that did not load, a message not understood.
  std::function<void(const QString& line)> OnStatus;

  QStringList Folders = PluginFolders();
  int FixedTabCount = 0;
  // In tab order. A frame goes with its tab page, which the tab widget owns.
  std::vector<QPointer<TPluginFrame>> PluginFrames;

  // The path of a plug-in file name in the folders; empty when no folder has
  // it or the name is not a plain file name.
  QString FindPluginFile(const QString& fileName) const;
  // The plug-in file names of the folders (each name once).
  QStringList AvailablePluginFiles() const;
  // GetInfo of a fresh instance of the plug-in; nullopt when its answer is
  // no "sendinfo". Throws when the plug-in cannot be created or answers with
  // an error.
  static std::optional<TPluginInfo> ReadPluginInfo(const QString& fileName);

  // Loads the plug-in onto a new last tab. A plug-in that cannot be loaded
  // leaves no tab and no frame, and its reason goes to OnStatus. A missing
  // file is skipped silently. True when the tab was added.
  bool LoadPlugin(const QString& path);
  void UnloadPlugins();
  // The loaded plug-ins' file names, last tab first; an empty list is left
  // as it was.
  void GetPluginFileNames(QStringList& list) const;
  // The "plugins" setting: loads its plug-ins so that they take their old
  // order; and the text to store at shutdown.
  void LoadPluginList(const QString& setting);
  QString PluginListSetting() const;

  // Hands a message to every plug-in (index < 0) or to the one at index;
  // what the plug-ins answer is not examined. Throws std::out_of_range for
  // an index past the last plug-in.
  void SendToPlugins(const std::string& message, int index);
  // "languagechange" to all, then "selecttab" to the visible plug-in.
  void SendLanguageChange(const QString& comobject, const QString& comstring, const QString& sil,
                          const QString& verb, const QString& friendlyname);
  // The page at `index` became the visible one.
  void TabChanged(int index);

  // A plug-in's message: the bytes of the channel, read by their count.
  void Receive(std::string_view bytes);
  HostHandle Channel() const { return channel_; }
  size_t PendingCount() const { return pending_.size(); }

 private:
  void Handle(const std::string& text);
  void ScheduleNext();
  void Status(const QString& line);

  QPointer<QTabWidget> tabs_;  // may go first when the window closes
  HostHandle channel_ = 0;
  int busy_ = 0;
  bool scheduled_ = false;
  std::deque<std::string> pending_;
};

}  // namespace tamlor
