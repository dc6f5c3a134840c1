// A stand-in for the core library selvan8 in the translations tab's tests:
// its root "Selvan8.Languages" knows one language, "SPN" (GetIndex gives 0,
// -1 for any other code), whose active word "tener" has translations into
// English and French (one with a braced word, one with quotes) and a synonym.
// Any other verb has no related words.
#include <QString>
#include <QStringList>

#include "platform/automation/server.h"
#include "tests/app/pagewriter_fake.h"

namespace tamlor {
namespace {

using namespace tamlor::fakes;

struct Related {
  int type;
  const char16_t* target;
  const char16_t* name;
  const char16_t* nameW;
};

QString& ActiveVerb() {
  static QString verb;
  return verb;
}

ComPtr<FakeObject> RelatedWordsOf(const QString& verb) {
  static const Related kTener[] = {
      {0, u"ENG", u"have", u"have"},
      {0, u"ENG", u"hold", u"hold"},
      {1, u"", u"poseer", u"poseer"},
      {0, u"FRN", u"avoir", u"avoir"},
      {0, u"FRN", u"{tenir} compte", u"{tenir} compte"},
      {0, u"ENG", u"say \"own\"", u"say \"own\""},
      {0, u"ENG", u"blank", u"  "},
  };
  std::vector<ComPtr<FakeObject>> items;
  if (verb == QLatin1String("tener")) {
    for (const Related& r : kTener) {
      auto o = FakeObject::Make();
      o->Set("WordType", Variant(int32_t(r.type)))
          .Set("TargetLanguage", Variant(std::u16string(r.target)));
      o->Set("Name", Variant(std::u16string(r.name)))
          .Set("NameW", Variant(std::u16string(r.nameW)));
      items.push_back(o);
    }
  }
  return Collection(items);
}

ComPtr<FakeObject> MakeRoot() {
  auto root = FakeObject::Make();
  root->On("GetIndex", [](const std::vector<Variant>& a) -> Variant {
    const QString sil = a.empty() ? QString() : QString::fromStdU16String(a[0].AsString());
    return Variant(int32_t(sil.compare(QLatin1String("spn"), Qt::CaseInsensitive) == 0 ? 0 : -1));
  });
  root->On("Item", [](const std::vector<Variant>&) -> Variant {
    auto word = FakeObject::Make();
    word->Set("partofspeechid", Variant());
    word->On("Name", [](const std::vector<Variant>& a) -> Variant {
      if (!a.empty()) ActiveVerb() = QString::fromStdU16String(a.back().AsString());
      return Text(ActiveVerb());
    });
    word->On("RelatedWord",
             [](const std::vector<Variant>&) { return Obj(RelatedWordsOf(ActiveVerb())); });
    auto language = FakeObject::Make();
    language->Set("ActiveWord", Obj(word));
    return Obj(language);
  });
  return root;
}

HRESULT CreateRoot(const Guid& iid, void** out) { return MakeRoot()->QueryInterface(iid, out); }

const ServerInfo& Info() {
  static const ServerInfo info{"Selvan8",
                               Guid::Literal("{5B0C2E1A-7D3F-4E55-9A61-2C4B8F0E7A01}"),
                               1,
                               0,
                               "fake core library",
                               {CoClass{Guid::Literal("{5B0C2E1A-7D3F-4E55-9A61-2C4B8F0E7A02}"),
                                        "Languages", &CreateRoot, IDispatch::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor

TAMLOR_AUTOMATION_SERVER(tamlor::Info())
