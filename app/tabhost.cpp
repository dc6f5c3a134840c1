/*
 * Runs plug-ins in extra tabs behind the program's own tabs and passes messages both ways. Saved
 * file names are looked up in a list of folders, and each plug-in found is started in an applet
 * host, asked about itself and handed the channel's handles. Outgoing messages are delivered
 * directly; incoming ones are handled at once only when nothing else is under way, and otherwise
 * wait in a queue emptied one message per event-loop turn. A counter of running deliveries decides
 * between the two. The tab arithmetic rests on plug-in tabs following the fixed ones in the order
 * of the frame list.
 */
#include "app/tabhost.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTabWidget>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/applethost.h"
#include "app/images16x16.h"
#include "kernel/code_pages.h"
#include "messages/host_messages.h"
#include "platform/automation/automation.h"
#include "ui/sysenv.h"

namespace tamlor {
namespace {

// More waiting messages than this are dropped: a plug-in that floods the
// host must not grow the queue without bound.
constexpr size_t kMaxPending = 64;

std::string Ansi(const QString& text) { return UnicodeToAnsi(text.toStdU16String()); }

// The wait cursor while messages are delivered, restored in every case.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

QStringList PluginFolders() {
  // The order matters, because FindPluginFile takes the first folder that holds the file. The
  // environment variable replaces the default folders altogether.
  QStringList folders;
  const QString path = qEnvironmentVariable("TAMLOR_PLUGIN_PATH");
  if (!path.isEmpty()) {
    folders = path.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  } else {
    // With an empty data folder this is the relative "plugins", which the filter below drops.
    folders << GetDataFolder() + QStringLiteral("plugins");
    // Beside the program (the build tree), and in lib/tamlor/ of an installed tree.
    if (QCoreApplication::instance()) {
      const QString program = QCoreApplication::applicationDirPath();
      folders << program + QStringLiteral("/plugins")
              << QDir::cleanPath(program + QStringLiteral("/../lib/tamlor/plugins"));
    }
  }
  // A relative folder would depend on the current directory.
  folders.removeIf([](const QString& f) { return !QDir::isAbsolutePath(f); });
  for (QString& f : folders)
    if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return folders;
}

TPluginFrame::TPluginFrame(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  appletHost = new TpsvAppletHost(this);
  appletHost->setObjectName(QStringLiteral("psvAppletHost1"));
  appletHost->InActiveColor = palette().color(QPalette::Base);
  appletHost->AutoResize = false;
  appletHost->AutoRegister = false;
  layout->addWidget(appletHost);
}

TPluginTabHost::TPluginTabHost(QTabWidget* tabs, QObject* parent) : QObject(parent), tabs_(tabs) {
  // The program's own tabs must be in place by now: whatever is added later counts as a plug-in
  // tab, both for TabChanged and for UnloadPlugins.
  FixedTabCount = tabs->count();
  // A task may be handed over after this object is gone, and the guarded pointer then turns it
  // into nothing. The receiving callback holds a plain `this`, so the channel must be closed
  // before the object ends.
  QPointer<TPluginTabHost> self(this);
  channel_ = HostChannel::Open([this](std::string_view bytes) { Receive(bytes); },
                               [self](std::function<void()> task) {
                                 if (self)
                                   QMetaObject::invokeMethod(self.data(), std::move(task),
                                                             Qt::QueuedConnection);
                               });
}

TPluginTabHost::~TPluginTabHost() {
  // Closed first, so that the channel is given up before the plug-ins are torn down.
  HostChannel::Close(channel_);
  UnloadPlugins();
}

// Takes a bare file name only: "sub/x", "../x" and names starting with a dot give an empty result,
// so a saved setting cannot point outside the folders.
QString TPluginTabHost::FindPluginFile(const QString& fileName) const {
  if (fileName.isEmpty() || fileName != QFileInfo(fileName).fileName() || fileName.startsWith('.'))
    return {};
  for (const QString& folder : Folders) {
    const QString path = folder + fileName;
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

// A name found in several folders is listed once, in keeping with FindPluginFile, which would open
// only the first of them.
QStringList TPluginTabHost::AvailablePluginFiles() const {
  QStringList names;
  const QStringList pattern{QStringLiteral("*.") + QLatin1String(kPluginExtension)};
  for (const QString& folder : Folders)
    for (const QString& name : QDir(folder).entryList(pattern, QDir::Files))
      if (!names.contains(name)) names << name;
  return names;
}

// The object's name comes from the file name up to its last dot, so "verbs" plus the extension
// asks for "verbs.MediaForm". An answer of another message kind gives nullopt, and LoadPlugin then
// adds a tab without a caption; a picture index that is not a number throws, and the tab is given
// up.
std::optional<TPluginInfo> TPluginTabHost::ReadPluginInfo(const QString& fileName) {
  const QString progId = QFileInfo(fileName).completeBaseName() + QStringLiteral(".MediaForm");
  Variant result;
  {
    AutoObject probe = AutoObject::Create(progId.toStdString());
    probe.Call("GetInfo", Variant::ByRef(&result));
  }
  TMessageData data;
  if (ParseMessage("", result, data) != mtSendInfo) return std::nullopt;
  TPluginInfo info{QString::fromStdU16String(data[0]), QString::fromStdU16String(data[1]), -1};
  bool number = false;
  info.iconindex = QString::fromStdU16String(data[2]).toInt(&number);
  if (!number)
    throw std::runtime_error("The picture index \"" + NarrowUtf8(data[2]) + "\" is not a number");
  return info;
}

// The frame has no parent until it enters the page's layout, so the catch block deletes it. A
// failure is reported through Status and returned as false, not thrown.
bool TPluginTabHost::LoadPlugin(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile() || !tabs_) return false;
  auto* frame = new TPluginFrame();
  try {
    TpsvAppletHost* host = frame->appletHost;
    host->SetFolder(file.absolutePath());
    host->SetFileName(file.fileName());
    host->SetActive(true);
    const std::optional<TPluginInfo> info = ReadPluginInfo(file.fileName());
    host->SetFloatProperty(4, 0);  // AxBorderStyle: no border
    host->InvokeMethod(QStringLiteral("SetMessage"),
                       {Variant(WidenMessage(ComposeClientHandles(channel_)))});
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    frame->FileName = file.fileName();
    const int at = info ? tabs_->addTab(page, Images16x16(info->iconindex), info->tabcaption)
                        : tabs_->addTab(page, QString());
    tabs_->setTabToolTip(at, info ? info->info : QString());
    // addTab appends, so entry i of this list belongs to tab FixedTabCount + i. SendToPlugins and
    // TabChanged depend on that.
    PluginFrames.push_back(frame);
    return true;
  } catch (const std::exception& e) {
    delete frame;
    Status(QStringLiteral("The tab of %1 was not loaded: %2")
               .arg(file.fileName(), QString::fromStdString(e.what())));
    return false;
  }
}

void TPluginTabHost::UnloadPlugins() {
  // The list is emptied before anything is deleted, so code that runs during the deletions finds
  // no plug-ins. A frame already gone reads as null, and deleting null does nothing.
  std::vector<QPointer<TPluginFrame>> frames;
  frames.swap(PluginFrames);
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) delete it->data();
  if (!tabs_) return;
  while (tabs_->count() > FixedTabCount) delete tabs_->widget(tabs_->count() - 1);
}

// Without plug-ins the list is left as it was, not cleared. The names come last tab first.
void TPluginTabHost::GetPluginFileNames(QStringList& list) const {
  if (PluginFrames.empty()) return;
  list.clear();
  for (auto it = PluginFrames.rbegin(); it != PluginFrames.rend(); ++it)
    if (*it) list << (*it)->FileName;
}

void TPluginTabHost::LoadPluginList(const QString& setting) {
  const QStringList lines =
      setting.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
  // Read from the last line up to undo the reversed order of GetPluginFileNames: tabs A, B, C are
  // saved as C, B, A and open again as A, B, C.
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    // A file that is in none of the folders is passed over without a message.
    const QString path = FindPluginFile(it->trimmed());
    if (!path.isEmpty()) LoadPlugin(path);
  }
}

QString TPluginTabHost::PluginListSetting() const {
  QStringList names;
  GetPluginFileNames(names);
  QString text;
  for (const QString& n : names) text += n + QStringLiteral("\r\n");
  return text;
}

// A negative index sends to every plug-in tab; an index past the last one throws.
void TPluginTabHost::SendToPlugins(const std::string& message, int index) {
  if (index >= static_cast<int>(PluginFrames.size()))
    throw std::out_of_range("No plug-in tab " + std::to_string(index));
  // A plug-in may run the event loop while it handles the message; a frame
  // unloaded meanwhile is skipped.
  std::vector<QPointer<TPluginFrame>> targets;
  if (index < 0)
    targets = PluginFrames;
  else
    targets.push_back(PluginFrames[index]);
  const Variant msg(WidenMessage(message));
  WaitCursor wait;
  // While this is above 0, Receive queues what the plug-ins send back instead of handling it in
  // the middle of the loop.
  ++busy_;
  for (const QPointer<TPluginFrame>& frame : targets) {
    if (!frame || !frame->appletHost->Active()) continue;
    try {
      frame->appletHost->InvokeMethod(QStringLiteral("SetMessage"), {msg});
    } catch (const std::exception&) {
      // What a plug-in does with a message is its own affair.
    }
  }
  --busy_;
  ScheduleNext();
}

void TPluginTabHost::SendLanguageChange(const QString& comobject, const QString& comstring,
                                        const QString& sil, const QString& verb,
                                        const QString& friendlyname) {
  if (PluginFrames.empty()) return;
  SendToPlugins(ComposeLanguageChange("", Ansi(comobject), Ansi(comstring), sil.toStdU16String(),
                                      verb.toStdU16String(), friendlyname.toStdU16String()),
                -1);
  // Follows the language change so that a plug-in whose tab is in front is told again that it is
  // selected; a fixed tab in front sends nothing.
  if (tabs_) TabChanged(tabs_->currentIndex());
}

// With three fixed tabs, index 4 is plug-in 1. Index 1 gives -2 and is ignored, as is the -1 of a
// widget without tabs.
void TPluginTabHost::TabChanged(int index) {
  const int plugin = index - FixedTabCount;
  if (plugin >= 0 && plugin < static_cast<int>(PluginFrames.size()))
    SendToPlugins(ComposeSelectTab(""), plugin);
}

void TPluginTabHost::Receive(std::string_view bytes) {
  // Read by count; the sender's terminating zero is not part of the text.
  if (!bytes.empty() && bytes.back() == '\0') bytes.remove_suffix(1);
  // A message also queues behind others already waiting, even when nothing is being delivered, so
  // that the order of arrival is kept.
  if (busy_ > 0 || !pending_.empty()) {
    if (pending_.size() >= kMaxPending) {
      Status(QStringLiteral("Too many messages from the plug-ins: one was dropped"));
      return;
    }
    pending_.emplace_back(bytes);
    ScheduleNext();
    return;
  }
  Handle(std::string(bytes));
}

void TPluginTabHost::Handle(const std::string& text) {
  // A count and not a flag, because a callback may call SendToPlugins, which raises and lowers it
  // again while this message is still being handled.
  ++busy_;
  try {
    TMessageData data;
    switch (ParseMessageText("", text, data)) {
      case mtLanguageChange:
        if (OnLanguageAndVerb)
          OnLanguageAndVerb(QString::fromStdU16String(data[0]), QString::fromStdU16String(data[1]));
        break;
      case mtGetTranslations:
        if (OnTranslations) OnTranslations(text);
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    Status(QStringLiteral("A message from a plug-in was not understood: %1")
               .arg(QString::fromStdString(e.what())));
  }
  --busy_;
  ScheduleNext();
}

// Keeps at most one call queued. It does nothing during a delivery, so whoever lowers busy_ has to
// call it afterwards, as Handle and SendToPlugins do.
void TPluginTabHost::ScheduleNext() {
  if (busy_ > 0 || pending_.empty() || scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scheduled_ = false;
        // Checked again because a delivery may have begun since the call was queued; its end
        // schedules the next turn.
        if (busy_ > 0 || pending_.empty()) return;
        std::string next = std::move(pending_.front());
        // Taken out before handling, since Handle ends by looking at the queue again and would
        // otherwise find the same message.
        pending_.pop_front();
        Handle(next);
      },
      Qt::QueuedConnection);
}

void TPluginTabHost::Status(const QString& line) {
  if (OnStatus) OnStatus(line);
}

}  // namespace tamlor
