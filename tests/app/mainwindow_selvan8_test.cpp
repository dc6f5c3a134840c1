// The program on the build's own core library and shipped data: start-up,
// Spanish, "tener" typed and Enter pressed, the page shown, and the language
// back at the next start. A screenshot of the window is saved when
// TAMLOR_SCREENSHOT names a PNG file.
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QTabWidget>
#include <QTreeView>
#include <gtest/gtest.h>

#include "app/browserframe.h"
#include "app/technicalinfo.h"
#include "app/wordlistmodel.h"
#include "platform/automation/registry.h"
#include "tests/app/mainwindow_fixture.h"

namespace tamlor {
namespace {

class MainWindowOnSelvan8 : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    const QString registry = QStringLiteral(TAMLOR_OUT_DIR "/class-registry");
    qputenv("TAMLOR_CLASS_REGISTRY", registry.toUtf8());
    if (!ClassRegistry::Load().FindProgId("Selvan8.Languages"))
      GTEST_SKIP() << "the core library is not built";
    try {
      AutoObject::Create("Selvan8.Languages").Obj("Item", int32_t(0)).Obj("ActiveWord");
    } catch (const std::exception& e) {
      GTEST_SKIP() << "the core library conjugates no verb yet: " << e.what();
    }
  }
};

TEST_F(MainWindowOnSelvan8, ConjugateTenerInSpanish) {
  {
    TTamlor8MainForm form;
    form.resize(900, 640);
    form.show();
    for (const Prompt& p : prompts_) ADD_FAILURE() << "start-up: " << p.text.toStdString();
    EXPECT_TRUE(QFile::exists(DataFolder + "tamlorlanguages.xml"));
    ASSERT_TRUE(form.LanguagesFrame1->ItemCount() > 0);
    ASSERT_TRUE(form.LanguagesFrame1->SelectLanguageBySil("spa"));
    const int row = form.LanguagesFrame1->cmbLanguages->currentIndex();
    emit form.LanguagesFrame1->cmbLanguages->activated(row);
    TWordFrame* w = form.WordFrame1;
    ASSERT_EQ(w->Sil(), "spa");
    EXPECT_GT(w->WordListModel()->EntryCount(), 4000);
    EXPECT_LT(w->WordListModel()->LoadedCount(), 500);

    TypeAndEnter(form, "tener");
    for (const Prompt& p : prompts_) ADD_FAILURE() << p.text.toStdString();
    const QString page = ReadPage();
    EXPECT_TRUE(page.contains("tengo")) << page.toStdString();
    EXPECT_TRUE(page.contains("tuve"));
    EXPECT_TRUE(w->browserframe1->HtmlViewer()->toPlainText().contains("tengo"));
    EXPECT_EQ(form.windowTitle(),
              "Tamlor " + GetVersionKey() + " - " + SelectedLanguage.name + " - tener");
    EXPECT_TRUE(w->lblVerbType->text().startsWith("Verb type id: "));

    const QByteArray shot = qgetenv("TAMLOR_SCREENSHOT");
    if (!shot.isEmpty()) {
      QApplication::processEvents();
      EXPECT_TRUE(form.grab().save(QString::fromLocal8Bit(shot), "PNG"));
    }
  }
  QSettings saved(SettingsFile(), QSettings::IniFormat);
  EXPECT_EQ(saved.value("Software/Tamlor/Tamlor/" + GetVersionKey() + "/silcode").toString(), "spa");
  SelectedLanguage = TTamlorLanguage();
  TTamlor8MainForm again;
  EXPECT_EQ(again.WordFrame1->Sil(), "spa");
  EXPECT_FALSE(again.pgcMediaTabs->isHidden());
}

}  // namespace
}  // namespace tamlor
