// The translations tab: on every change of language or verb it gathers the
// verb's translations from the core library selvan8 and from the user's
// translation files ("Tamlor files/My Translations/<sil>2<target>.txt" in the
// documents folder), shows them as links grouped by language and sends them
// to the host as a "gettranslations" message. A click on a link switches the
// main window to that language and verb.
#include "plugins/extrainfo/translationlist.h"
#include "plugins/framework/media_form.h"
#include "plugins/framework/pluginpage.h"
#include "ui/browserframe.h"
#include "ui/languagexml.h"
#include "ui/sysenv.h"

namespace tamlor {
namespace {

QString UserTranslationFolder() {
  return GetPersonalFolder() + QStringLiteral("/Tamlor files/My Translations/");
}

class TMediaFrame : public TPageMediaFrame {
 public:
  explicit TMediaFrame(QWidget* parent)
      : TPageMediaFrame(parent, QStringLiteral("verbextrainfo.html"),
                        QStringLiteral("<p>No translations available.</p>")) {
    broker_.SenderName = "Translations";
    broker_.TabCaption = u"&Translations";
    broker_.Info = u"This plugin shows translations of the selected verb.";
    broker_.IconIndex = 2;
    pageBrowser->OnTamlorLink = [this](Tbrowserframe*, const QString& sil, const QString& verb) {
      DoTamlorLink(sil, verb);
    };
  }

 private:
  QString Collect() override {
    ++handling_;
    struct Done {
      int& n;
      ~Done() { --n; }
    } done{handling_};
    return CollectTranslations();
  }

  QString CollectTranslations() {
    TTranslationRows rows;
    // Always selvan8, whichever library serves the current language.
    AutoObject languages = AutoObject::Create("selvan8.languages");
    const int index = languages.Call("GetIndex", silcode_.toStdU16String()).AsInt32();
    if (index == -1) return {};
    TLanguageXML names(GetDataFolder() + QStringLiteral("languages.xml"));
    {
      const AutoObject word = languages.Obj("Item", static_cast<int32_t>(index)).Obj("ActiveWord");
      word.Put("partofspeechid", int32_t{0});
      word.Put("Name", verb_.toStdU16String());
      AddCoreTranslations(word.Obj("RelatedWord"), names, rows);
    }
    languages.Reset();
    ReadUserTranslationFiles(UserTranslationFolder(), silcode_, verb_, names, rows);
    const TRenderedTranslations rendered = RenderTranslationList(rows);
    if (!rendered.message.empty()) broker_.SendText(rendered.message);
    return rendered.html;
  }

  // The link's target language and verb. A click while a message is being handled (or while the
  // previous click's switch is still under way) is dropped rather than handled inside it.
  void DoTamlorLink(const QString& sil, const QString& verb) {
    if (handling_ > 0) return;
    ++handling_;
    struct Done {
      int& n;
      ~Done() { --n; }
    } done{handling_};
    // The library that serves the target language, when the language list
    // knows it; else the current language's.
    std::string comobject = comobject_;
    std::string stringdata = stringdata_;
    try {
      TLanguageXML names(GetDataFolder() + QStringLiteral("languages.xml"));
      names.Select(sil);
      if (!names.NotFound() && !names.GetComObject().isEmpty()) {
        comobject = names.GetComObject().toStdString();
        stringdata = names.GetComString().toStdString();
      }
    } catch (const std::exception&) {
      // An unreadable list: the current language's library.
    }
    broker_.SendLanguageChange(comobject, stringdata, sil.toLower().toStdU16String(),
                               verb.toStdU16String());
  }

  int handling_ = 0;
};

}  // namespace

TMediaFrameBase* CreateMediaFrame(QWidget* parent) { return new TMediaFrame(parent); }

}  // namespace tamlor

TAMLOR_PLUGIN("TamlorExtraInfo", "{6FCB2CA6-9B51-44E8-9D60-C66F999AF17C}",
              "{37EC802A-4E54-440C-867B-BF130BF15017}")
