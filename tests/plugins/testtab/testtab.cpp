// The test plug-in: a tab that lists the messages it receives and can send
// the host a "languagechange", at once (button "Send") or while it handles the
// next language change (check box "Answer the next language change"). Every
// message it receives is also appended, with its own name in front, to the
// application property "tamlor.testtab.log", so that a test sees the order in
// which several plug-ins were reached.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "plugins/framework/media_form.h"

namespace tamlor {
namespace {

class TMediaFrame : public TMediaFrameBase {
 public:
  explicit TMediaFrame(QWidget* parent) : TMediaFrameBase(parent) {
    broker_.SenderName = TESTTAB_NAME;
    broker_.TabCaption = TESTTAB_CAPTION;
    broker_.Info = u"This plugin lists the messages it receives.";
    broker_.IconIndex = TESTTAB_ICON;
    broker_.OnLanguageChange = [this](void*, const std::string& comobject, const std::string&,
                                      const std::u16string& sil, const std::u16string& verb,
                                      const std::u16string& friendlyname) {
      Log(QStringLiteral("languagechange %1 %2 %3 %4")
              .arg(QString::fromStdU16String(sil), QString::fromStdU16String(verb),
                   QString::fromStdString(comobject), QString::fromStdU16String(friendlyname)));
      if (chkAnswer->isChecked()) {
        chkAnswer->setChecked(false);
        Send();
      }
    };
    broker_.OnSelectTab = [this](void*) { Log(QStringLiteral("selecttab")); };

    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Messages of the host:"), this);
    memLog = new QPlainTextEdit(this);
    memLog->setObjectName(QStringLiteral("memLog"));
    memLog->setReadOnly(true);
    edtSil = new QLineEdit(this);
    edtSil->setObjectName(QStringLiteral("edtSil"));
    edtSil->setPlaceholderText(QStringLiteral("language code"));
    edtVerb = new QLineEdit(this);
    edtVerb->setObjectName(QStringLiteral("edtVerb"));
    edtVerb->setPlaceholderText(QStringLiteral("verb"));
    auto* send = new QPushButton(QStringLiteral("Send"), this);
    send->setObjectName(QStringLiteral("btnSend"));
    connect(send, &QPushButton::clicked, this, [this] { Send(); });
    chkAnswer = new QCheckBox(QStringLiteral("Answer the next language change"), this);
    chkAnswer->setObjectName(QStringLiteral("chkAnswer"));
    layout->addWidget(title);
    layout->addWidget(memLog, 1);
    layout->addWidget(edtSil);
    layout->addWidget(edtVerb);
    layout->addWidget(send);
    layout->addWidget(chkAnswer);
  }

 private:
  void Log(const QString& line) {
    memLog->appendPlainText(line);
    QStringList all = qApp->property("tamlor.testtab.log").toStringList();
    all << QStringLiteral(TESTTAB_NAME) + QLatin1Char(' ') + line;
    qApp->setProperty("tamlor.testtab.log", all);
  }
  void Send() {
    broker_.SendLanguageChange("", "", edtSil->text().toStdU16String(),
                               edtVerb->text().toStdU16String());
  }

  QPlainTextEdit* memLog;
  QLineEdit* edtSil;
  QLineEdit* edtVerb;
  QCheckBox* chkAnswer;
};

}  // namespace

TMediaFrameBase* CreateMediaFrame(QWidget* parent) { return new TMediaFrame(parent); }

}  // namespace tamlor

TAMLOR_PLUGIN(TESTTAB_NAME, TESTTAB_CLSID, TESTTAB_LIBID)
