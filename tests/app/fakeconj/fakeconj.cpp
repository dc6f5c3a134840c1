// A conjugating core library for the main window's tests. Its root
// "selvan8fakeconj.Languages" offers three languages:
//   0 spa "Español": one part of speech, a sorted verb list, table pages;
//   1 frn "French": verbs (unsorted list) and nouns (no typing), its own pages;
//   2 lat "Latin": information only;
//   3 tst "Testish": 5000 verbs.
// All instances share one engine state, as a real library does. The member
// "testcontrol" of the root lets a test make members fail and read counters:
//   root.Put("testcontrol", u"failitem=1")  root.Get("testcontrol") -> "wordreads=N"
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/automation/server.h"
#include "tests/app/pagewriter_fake.h"

namespace tamlor {
namespace {

using namespace tamlor::fakes;

// A listed word. The name is a bare pointer, so its text must outlive the list; literals do, and
// so do the static strings in ManyWords. The number ty is handed out as "ty" by the word list and
// as "typeid" by the active word.
struct Word {
  const char16_t* name;
  int ty;
};

// The words need no order here: Known searches them one after another. Whether a list counts as
// sorted is told once for the whole language, in LanguageDef::sorted.
struct PartOfSpeech {
  const char16_t* name;
  bool heuristic;
  std::vector<Word> words;
};

// A language's place in the table is its index for Item and in the GetXML list. The fields info,
// nlsLangId and sorted are passed on unchanged, and ownPage is the answer to "pageexist".
struct LanguageDef {
  const char16_t* sil;
  const char16_t* name;
  int info;
  int nlsLangId;
  bool sorted;
  bool ownPage;
  std::vector<PartOfSpeech> parts;
};

// 5000 listed verbs "w00000ar" .. "w04999ar", to see that the list reads lazily.
std::vector<Word> ManyWords() {
  // Static because each Word keeps just the c_str() pointer of its name.
  static std::vector<std::u16string> names;
  std::vector<Word> words;
  for (int i = 0; i < 5000; ++i)
    names.push_back(QStringLiteral("w%1ar").arg(i, 5, 10, QLatin1Char('0')).toStdU16String());
  // Pointers are taken in a second loop, after the last push_back. Taken in the first one, they
  // could dangle as soon as the vector grew and moved its strings.
  for (const std::u16string& n : names) words.push_back({n.c_str(), 1});
  return words;
}

// Built on the first call and constant afterwards, so pointers into it, as CurrentPart and Known
// return them, stay good until the library goes.
const std::vector<LanguageDef>& Languages() {
  static const std::vector<LanguageDef> kLanguages = {
      {u"SPA",
       u"Espa\u00f1ol",
       2,
       0x0A,
       true,
       false,
       {{u"Verbs",
         true,
         {{u"comer", 2}, {u"estar", 1}, {u"hablar", 1}, {u"o\u00edr", 3}, {u"tener", 4}}}}},
      {u"FRN",
       u"French",
       2,
       0x0C,
       false,
       true,
       {{u"Verbs", true, {{u"parler", 1}, {u"aimer", 1}, {u"finir", 2}}},
        {u"Nouns", false, {{u"maison", 1}, {u"arbre", 1}}}}},
      {u"LAT", u"Latin", 1, 0, true, false, {}},
      {u"TST", u"Testish", 2, 0x09, true, false, {{u"Verbs", true, ManyWords()}}},
  };
  return kLanguages;
}

// What the objects handed out have in common. They keep no selection of their own: after Item(0)
// and then Item(1), the active word taken from language 0 answers for language 1.
struct Engine {
  int language = 0;  // selected last through Item
  // Stored as the caller gives it, without a range check; CurrentPart does the checking.
  int partOfSpeech = 0;
  QString typed;
  bool failItem = false;
  bool failCount = false;
  int wordReads = 0;
};

Engine& State() {
  static Engine e;
  return e;
}

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

// Decomposition splits an accented letter into its base and a combining mark, and the marks
// (category Mn) are then dropped: "oír" becomes "oir". Without the first step a precomposed letter
// would hold no mark to remove.
QString WithoutAccents(QString s) {
  s = s.normalized(QString::NormalizationForm_D);
  s.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
  return s;
}

// The selected part, or null when the number fits no part of the language. Latin has no parts, so
// it gives null even for part 0. The language index needs no check, since the root's Item stores
// it after testing its range.
const PartOfSpeech* CurrentPart() {
  const LanguageDef& l = Languages()[static_cast<size_t>(State().language)];
  const int p = State().partOfSpeech;
  if (p < 0 || p >= static_cast<int>(l.parts.size())) return nullptr;
  return &l.parts[static_cast<size_t>(p)];
}

// The listed word the typed text stands for (accents ignored), or null.
const Word* Known() {
  const PartOfSpeech* part = CurrentPart();
  if (!part) return nullptr;
  // Both sides lose their accents, so "oir" finds "oír". Capitals still count: "Tener" does not
  // match "tener".
  const QString typed = WithoutAccents(State().typed);
  for (const Word& w : part->words)
    if (WithoutAccents(Q(w.name)) == typed) return &w;
  return nullptr;
}

// Gives the listed spelling where there is one: typed "oir" comes back as "oír", while the
// unlisted "tocar" comes back as typed.
QString ActiveName() {
  const Word* w = Known();
  return w ? Q(w->name) : State().typed;
}

// A listed word has its own type. An unlisted one gets 9 if it has an infinitive ending with
// something before it, otherwise 0: "tocar" gives 9, "ar" alone gives 0, "xyz" gives 0.
int TypeId() {
  if (const Word* w = Known()) return w->ty;
  const QString t = State().typed;
  for (const char* ending : {"ar", "er", "ir", "re"})
    if (t.size() > 2 && t.endsWith(QLatin1String(ending))) return 9;
  return 0;
}

// The handlers read State() at each call, so one object follows later changes of word, part and
// language. The three members set at the end are fixed when the object is made.
ComPtr<FakeObject> MakeActiveWord() {
  auto w = FakeObject::Make();
  // One handler serves both directions: no argument means a read, otherwise the last argument is
  // the new text. A read after a put can differ from what was put, because it goes through
  // ActiveName.
  w->On("Name", [](const std::vector<Variant>& a) -> Variant {
    if (!a.empty()) {  // put
      State().typed = QString::fromStdU16String(a.back().AsString());
      return Variant();
    }
    return Text(ActiveName());
  });
  w->On("nameW", [](const std::vector<Variant>&) { return Text(ActiveName()); });
  w->On("typeid", [](const std::vector<Variant>&) { return Variant(int32_t(TypeId())); });
  w->On("VerbExists", [](const std::vector<Variant>&) { return Variant(Known() != nullptr); });
  // Selects the list that Known and the Words objects use from now on. The typed text stays, so
  // the same text may be known in one part and unknown in another.
  w->On("partofspeechid", [](const std::vector<Variant>& a) -> Variant {
    if (!a.empty()) State().partOfSpeech = a.back().AsInt32();
    return Variant();
  });
  w->On("pageexist", [](const std::vector<Variant>&) {
    return Variant(Languages()[static_cast<size_t>(State().language)].ownPage);
  });
  w->On("page", [](const std::vector<Variant>&) {
    return Text(QStringLiteral("<p class=own>Page of %1</p>").arg(ActiveName()));
  });
  // Two groups with fixed tenses, filled with the whole word and not its stem: "hablar" gives "yo
  // hablar-o". A test can thus tell from the page which word was asked for.
  w->On("tensenames", [](const std::vector<Variant>&) {
    const QString v = ActiveName();
    return Obj(Collection(
        {Group(0, QStringLiteral("Indicativo"),
               {Tense(6, QStringLiteral("<b>Presente</b><br>yo %1-o").arg(v)),
                Tense(6, QStringLiteral("<b>Pret\u00e9rito</b><br>yo %1-\u00e9").arg(v))}),
         Group(0, QStringLiteral("Subjuntivo"),
               {Tense(6, QStringLiteral("<b>Presente</b><br>que yo %1-a").arg(v))})}));
  });
  w->Set("extrainfo", Text(QString()));
  w->Set("relatedword", Obj(RelatedWords({})));
  w->Set("sametype", Obj(SameTypes({})));
  return w;
}

// The object does not know which part it was made for; it shows the part selected at the time of
// the call. To read the French nouns, put 1 into "partofspeechid" first, whichever part's Words
// object is used.
ComPtr<FakeObject> MakeWords() {
  auto words = FakeObject::Make();
  words->On("Count", [](const std::vector<Variant>&) -> Variant {
    if (State().failCount) throw AutomationError(E_FAIL, std::string_view("count is broken"));
    const PartOfSpeech* p = CurrentPart();
    return Variant(int32_t(p ? p->words.size() : 0));
  });
  words->On("Item", [](const std::vector<Variant>& a) -> Variant {
    // Counted before the index is looked at, so a read out of range counts too. This number shows
    // a test how much of a long list was fetched.
    ++State().wordReads;
    const PartOfSpeech* p = CurrentPart();
    // A missing index becomes -1 and takes the same way as one out of range: the caller gets a
    // word with no name and type 0, not an error.
    const int i = a.empty() ? -1 : a[0].AsInt32();
    auto w = FakeObject::Make();
    Word word{u"", 0};
    if (p && i >= 0 && i < static_cast<int>(p->words.size()))
      word = p->words[static_cast<size_t>(i)];
    w->Set("Name", Text(Q(word.name))).Set("NameW", Text(Q(word.name)));
    // IsCommon follows from the type: "comer" with 2 is common, "estar" with 1 is not.
    w->Set("ty", Variant(int32_t(word.ty))).Set("IsCommon", Variant(word.ty > 1));
    return Obj(w);
  });
  return words;
}

// The index must be valid, as the root's Item makes sure. Names and ids are copied in now, while
// the active word and the word lists stay tied to the shared state.
ComPtr<FakeObject> MakeLanguage(int index) {
  const LanguageDef& def = Languages()[static_cast<size_t>(index)];
  auto l = FakeObject::Make();
  l->Set("Name", Text(Q(def.name))).Set("silcode", Text(Q(def.sil)));
  l->Set("isRTL", Variant(false)).Set("NLSlangid", Variant(int32_t(def.nlsLangId)));
  l->Set("NLSsublangid", Variant(int32_t(1))).Set("NLSsortid", Variant(int32_t(0)));
  l->Set("issorted", Variant(def.sorted));
  std::vector<ComPtr<FakeObject>> parts;
  for (const PartOfSpeech& p : def.parts) {
    auto o = FakeObject::Make();
    o->Set("Name", Text(Q(p.name))).Set("heuristic", Variant(p.heuristic));
    o->Set("Words", Obj(MakeWords()));
    parts.push_back(o);
  }
  l->Set("PartsOfSpeech", Obj(Collection(parts)));
  l->Set("ActiveWord", Obj(MakeActiveWord()));
  return l;
}

ComPtr<FakeObject> MakeRoot() {
  auto root = FakeObject::Make();
  root->Set("htmldir", Variant()).Set("stringdata", Variant()).Set("filter", Text(QString()));
  root->Set("Count", Variant(int32_t(Languages().size())));
  // Selecting has side effects for all objects already handed out: part 0 is chosen and the typed
  // text is dropped, even if the same language is selected again. A failing call leaves the state
  // as it was.
  root->On("Item", [](const std::vector<Variant>& a) -> Variant {
    if (State().failItem) throw AutomationError(E_FAIL, std::string_view("Item is broken"));
    const int i = a.empty() ? -1 : a[0].AsInt32();
    if (i < 0 || i >= static_cast<int>(Languages().size()))
      throw AutomationError(E_INVALIDARG, std::string_view("index out of range"));
    // Stored after the range check, which is why other functions may index Languages() with it
    // unchecked.
    State().language = i;
    State().partOfSpeech = 0;
    State().typed.clear();
    return Obj(MakeLanguage(i));
  });
  // The list comes back through the out argument.
  root->On("GetXML", [](const std::vector<Variant>& a) -> Variant {
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><languages>");
    int i = 0;
    for (const LanguageDef& l : Languages())
      x += QStringLiteral(
               "<language index=\"%1\" sil=\"%2\" family=\"Test\" info=\"%3\">%4</language>")
               .arg(i++)
               .arg(Q(l.sil).toLower())
               .arg(l.info)
               .arg(Q(l.name));
    // Without an argument there is no place to put the list. The return value stays empty on
    // success as well, so callers must read the argument.
    if (a.empty()) throw AutomationError(DISP_E_BADPARAMCOUNT, std::string_view("GetXML"));
    Variant out = a[0];
    out.Target() = Text(x + QStringLiteral("</languages>"));
    return Variant();
  });
  root->On("testcontrol", [](const std::vector<Variant>& a) -> Variant {
    if (a.empty()) return Text(QStringLiteral("wordreads=%1").arg(State().wordReads));
    const QString c = QString::fromStdU16String(a.back().AsString());
    // Replaces the whole engine state: counter, failure switches, selection and typed text go back
    // to their defaults.
    if (c == QLatin1String("reset")) State() = Engine();
    // The last character decides: "failitem=1" turns the failure on and "failitem=0" turns it off.
    // Text that fits no command is ignored without an error.
    if (c.startsWith(QLatin1String("failitem="))) State().failItem = c.endsWith(QLatin1Char('1'));
    if (c.startsWith(QLatin1String("failcount="))) State().failCount = c.endsWith(QLatin1Char('1'));
    return Variant();
  });
  return root;
}

// The temporary root lets go of its reference at the end of the statement; the one taken by a
// successful QueryInterface keeps the object alive for the caller. Each call makes a new root, but
// all of them work on the same State().
HRESULT CreateRoot(const Guid& iid, void** out) { return MakeRoot()->QueryInterface(iid, out); }

const ServerInfo& Info() {
  static const ServerInfo info{"selvan8fakeconj",
                               Guid::Literal("{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000D1}"),
                               1,
                               0,
                               "fake conjugator",
                               {CoClass{Guid::Literal("{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000D2}"),
                                        "Languages", &CreateRoot, IDispatch::IID}}};
  return info;
}

}  // namespace
}  // namespace tamlor

TAMLOR_AUTOMATION_SERVER(tamlor::Info())

#include "platform/versioninfo/versioninfo.h"
TAMLOR_VERSION_INFO("selvan8fakeconj", "Fake conjugating core library for tests")
