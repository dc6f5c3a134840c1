// Test doubles for the page writer: late-bound objects whose members are
// named values or callbacks, and a small language object with an active word,
// its inflection groups, related words and same-type words.
#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/automation/client.h"
#include "platform/automation/errorinfo.h"
#include "platform/automation/unknown.h"
#include "platform/automation/variant.h"
#include "tests/common/built_library.h"
#include "tests/common/scoped_env.h"

namespace tamlor::fakes {

// An object that answers members by name (letter case ignored).
class FakeObject : public IDispatch {
 public:
  using Member = std::function<Variant(const std::vector<Variant>& args)>;

  static ComPtr<FakeObject> Make() { return ComPtr<FakeObject>::Adopt(new FakeObject); }

  FakeObject& Set(const std::string& name, Variant value) {
    return On(name, [value](const std::vector<Variant>&) { return value; });
  }
  FakeObject& On(const std::string& name, Member fn) {
    members_[Lower(name)] = std::move(fn);
    return *this;
  }
  // The member fails with an error of the callee.
  FakeObject& Fail(const std::string& name) {
    return On(name, [name](const std::vector<Variant>&) -> Variant {
      throw AutomationError(E_FAIL, std::string_view(name + " is broken"));
    });
  }

  HRESULT QueryInterface(const Guid& iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (iid == IUnknown::IID || iid == IDispatch::IID) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    return E_NOINTERFACE;
  }
  uint32_t AddRef() override { return ++refs_; }
  uint32_t Release() override {
    const uint32_t left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  uint32_t GetTypeInfoCount() override { return 0; }
  const InterfaceInfo* GetTypeInfo() override { return nullptr; }
  HRESULT GetIDsOfNames(const char16_t* name, DispId* id) override {
    const std::string key = Lower(NarrowUtf8(name));
    auto it = members_.find(key);
    if (it == members_.end()) {
      *id = DISPID_UNKNOWN;
      return DISP_E_UNKNOWNNAME;
    }
    *id = static_cast<DispId>(std::distance(members_.begin(), it)) + 1;
    return S_OK;
  }
  HRESULT Invoke(DispId id, uint16_t, Variant* args, uint32_t argCount, Variant* result) override {
    if (id < 1 || id > static_cast<DispId>(members_.size())) return DISP_E_MEMBERNOTFOUND;
    auto it = std::next(members_.begin(), id - 1);
    try {
      Variant v = it->second(std::vector<Variant>(args, args + argCount));
      if (result) *result = std::move(v);
      return S_OK;
    } catch (const AutomationError& e) {
      SetErrorInfo(e.info());
      return e.code();
    }
  }

 private:
  FakeObject() = default;
  virtual ~FakeObject() = default;
  static std::string Lower(std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }
  std::map<std::string, Member> members_;
  std::atomic<uint32_t> refs_{1};
};

inline Variant Obj(const ComPtr<FakeObject>& o) { return Variant(ComPtr<IDispatch>(o)); }
inline Variant Text(const QString& s) { return Variant(s.toStdU16String()); }

// A collection: count and Item(i).
inline ComPtr<FakeObject> Collection(std::vector<ComPtr<FakeObject>> items) {
  auto c = FakeObject::Make();
  const int32_t n = static_cast<int32_t>(items.size());
  c->Set("count", Variant(n));
  c->On("Item", [items](const std::vector<Variant>& a) -> Variant {
    const int32_t i = a.empty() ? -1 : a[0].AsInt32();
    if (i < 0 || i >= static_cast<int32_t>(items.size()))
      throw AutomationError(E_INVALIDARG, std::string_view("index out of range"));
    return Obj(items[static_cast<size_t>(i)]);
  });
  return c;
}

// One tense: count of forms and its HTML.
inline ComPtr<FakeObject> Tense(int forms, const QString& html) {
  auto t = FakeObject::Make();
  t->Set("count", Variant(int32_t(forms))).Set("HTML", Text(html));
  return t;
}

inline ComPtr<FakeObject> Group(int indent, const QString& name,
                                std::vector<ComPtr<FakeObject>> tenses) {
  auto g = FakeObject::Make();
  g->Set("indent", Variant(int32_t(indent))).Set("name", Text(name));
  g->Set("tenses", Obj(Collection(std::move(tenses))));
  return g;
}

struct RelatedWord {
  int type;  // 1 synonym, -1 antonym, anything else neither
  QString meaning;
  QString name;
  QString nameW;
};

inline ComPtr<FakeObject> RelatedWords(const std::vector<RelatedWord>& words) {
  std::vector<ComPtr<FakeObject>> items;
  for (const RelatedWord& w : words) {
    auto o = FakeObject::Make();
    o->Set("WordType", Variant(int32_t(w.type))).Set("meaningW", Text(w.meaning));
    o->Set("Name", Text(w.name)).Set("NameW", Text(w.nameW));
    items.push_back(o);
  }
  return Collection(items);
}

inline ComPtr<FakeObject> SameTypes(const QStringList& names) {
  std::vector<ComPtr<FakeObject>> items;
  for (const QString& n : names) {
    auto o = FakeObject::Make();
    o->Set("Name", Text(n)).Set("NameW", Text(n));
    items.push_back(o);
  }
  return Collection(items);
}

// A language object: silcode and an Activeword with the members the page
// writer reads. Change members of `word` to vary it.
struct FakeLanguage {
  ComPtr<FakeObject> language = FakeObject::Make();
  ComPtr<FakeObject> word = FakeObject::Make();

  FakeLanguage(const QString& sil, const QString& verb) {
    language->Set("silcode", Text(sil)).Set("Activeword", Obj(word));
    word->Set("nameW", Text(verb)).Set("extrainfo", Text(QString()));
    word->Set("pageexist", Variant(false)).Set("page", Text(QString()));
    word->Set("tensenames", Obj(Collection({})));
    word->Set("relatedword", Obj(RelatedWords({})));
    word->Set("sametype", Obj(SameTypes({})));
  }
  Variant AsVariant() const { return Obj(language); }
};

// Spanish "tener": the library's own page (a template with its tables).
inline QString TenerTemplatePage() {
  return QStringLiteral(
      "<table class=\"verbpage\" width=100%>\r\n"
      "<tr><th colspan=2>Indicativo</th></tr>\r\n"
      "<tr><td valign=top><b>Presente</b><br>yo <span class=irregular>tengo</span><br>"
      "t\u00fa <span class=irregular>tienes</span><br>\u00e9l <span class=irregular>tiene</span>"
      "<br>nosotros tenemos<br>vosotros ten\u00e9is<br>ellos <span class=irregular>tienen</span>"
      "</td>\r\n"
      "<td valign=top><b>Pret\u00e9rito indefinido</b><br>yo <span class=irregular>tuve</span>"
      "<br>t\u00fa <span class=irregular>tuviste</span><br>\u00e9l <span class=irregular>tuvo"
      "</span><br>nosotros <span class=irregular>tuvimos</span><br>vosotros <span "
      "class=irregular>tuvisteis</span><br>ellos <span class=irregular>tuvieron</span></td></tr>"
      "\r\n</table>\r\n");
}

inline FakeLanguage SpanishTener() {
  FakeLanguage f(QStringLiteral("SPN"), QStringLiteral("tener"));
  f.word->Set("pageexist", Variant(true)).Set("page", Text(TenerTemplatePage()));
  f.word->Set("extrainfo",
              Text(QStringLiteral("Irregular in the present and the preterite.<hr size=1>")));
  f.word->Set("sametype", Obj(SameTypes({QStringLiteral("contener"), QStringLiteral("detener"),
                                         QStringLiteral("mantener"), QStringLiteral("obtener")})));
  f.word->Set(
      "relatedword",
      Obj(RelatedWords(
          {{1, QStringLiteral("to have"), QStringLiteral("poseer"), QStringLiteral("poseer")},
           {1, QStringLiteral("to have"), QStringLiteral("haber"), QStringLiteral("haber")},
           {0, QString(), QStringLiteral("to have"), QStringLiteral("to have")},
           {-1, QStringLiteral("to have"), QStringLiteral("carecer"),
            QStringLiteral("carecer")}})));
  return f;
}

// A language without a page of its own: a heading group and tense groups.
inline FakeLanguage TableLanguage() {
  FakeLanguage f(QStringLiteral("FIN"), QStringLiteral("olla"));
  auto forms = [](const QString& name, const QString& a, const QString& b) {
    return Tense(2, QStringLiteral("<b>%1</b><br>%2<br>%3").arg(name, a, b));
  };
  f.word->Set("pageexist", Variant(false));
  f.word->Set(
      "tensenames",
      Obj(Collection(
          {Group(0, QStringLiteral("Indicative"), {}),
           Group(1, QStringLiteral("Present"),
                 {forms("Affirmative", "olen", "olet"), forms("Negative", "en ole", "et ole"),
                  Tense(0, QStringLiteral("never shown")), forms("Question", "olenko", "oletko"),
                  forms("Neg. question", "enko ole", "etk\u00f6 ole")}),
           Group(1, QStringLiteral("Imperative"), {forms("Affirmative", "ole", "olkoon")}),
           Group(1, QStringLiteral("Participles"),
                 {forms("Active", "oleva", "ollut"), forms("Passive", "oltava", "oltu")})})));
  return f;
}

// The core library as the program meets it: created by ProgID through the
// build's class registry (where the build registers it), called late-bound.
// `env` points TAMLOR_CLASS_REGISTRY at that registry for its scope. Skips the
// test when the build made no core library; a library that is there but cannot
// be created fails it. Either way `root` stays empty and the caller returns.
inline void OpenCoreLibrary(ScopedEnv& env, AutoObject* root) {
  if (!LibraryBuilt("selvan8.so")) GTEST_SKIP() << "the core library is not built";
  env.Set("TAMLOR_CLASS_REGISTRY", TAMLOR_OUT_DIR "/class-registry");
  try {
    *root = AutoObject::Create("Selvan8.Languages");
  } catch (const AutomationError& e) {
    FAIL() << "the core library is built but Selvan8.Languages cannot be created through "
           << TAMLOR_OUT_DIR "/class-registry: " << e.what();
  }
}

}  // namespace tamlor::fakes
