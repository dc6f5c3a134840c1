// A small core library for the discovery tests: a Languages root with two
// languages, built twice (a system library and one that serves extension
// files only, which has a filter).
#include <string>

#include "platform/automation/automation.h"
#include "platform/automation/server.h"

namespace tamlor {
namespace {

// One language as the root's get_Item hands it out. The numbers in the macro are the dispatch ids
// of the members and must differ within the interface.
class IFakeLanguage : public IDispatch {
 public:
  virtual HRESULT get_silcode(std::u16string* v) = 0;
  virtual HRESULT get_Name(std::u16string* v) = 0;
  TAMLOR_INTERFACE(IFakeLanguage, "{6E1B7A52-0C1D-4C47-9E0B-3D2A1F000001}", TAMLOR_GET(silcode, 1),
                   TAMLOR_GET(Name, 2))
};

// Item has DISPID_VALUE, the id automation reserves for the default member. The options have two
// separate members, one to write and one to read, instead of a single property.
class IFakeLanguages : public IDispatch {
 public:
  virtual HRESULT put_htmldir(std::u16string v) = 0;
  virtual HRESULT put_stringdata(std::u16string v) = 0;
  virtual HRESULT GetXML(Variant* v) = 0;
  virtual HRESULT get_filter(std::u16string* v) = 0;
  virtual HRESULT get_Count(int32_t* v) = 0;
  virtual HRESULT get_Item(int32_t index, ComPtr<IFakeLanguage>* v) = 0;
  virtual HRESULT put_SetConfiguration(std::u16string v) = 0;
  virtual HRESULT get_GetConfiguration(std::u16string* v) = 0;
  TAMLOR_INTERFACE(IFakeLanguages, "{6E1B7A52-0C1D-4C47-9E0B-3D2A1F000002}",
                   TAMLOR_PUT(htmldir, 10), TAMLOR_PUT(stringdata, 11), TAMLOR_METHOD(GetXML, 12),
                   TAMLOR_GET(filter, 13), TAMLOR_GET(Count, 1), TAMLOR_GET(Item, DISPID_VALUE),
                   TAMLOR_PUT(SetConfiguration, 14), TAMLOR_GET(GetConfiguration, 15))
};

// The code is kept in capitals here and turned into small letters for the XML list; get_silcode
// gives it as it stands.
struct Lang {
  const char16_t* sil;
  const char16_t* name;
};
#ifdef FAKE_FILTERED
// This build has one language, so index 0 is the sole valid one. Count, Item and the XML list take
// their bounds from the array and need no change when it grows or shrinks.
const Lang kLangs[] = {{u"XXA", u"Extension language"}};
constexpr const char16_t* kFilter = u"*.xml";
#else
// "Espa\xF1ol" carries its n-tilde as the 8-bit character the libraries hand out.
const Lang kLangs[] = {{u"SPA", u"Espa\u00f1ol"}, {u"FRN", u"French"}};
constexpr const char16_t* kFilter = u"";
#endif

// The library's options, one text for the process (as a per-user file would
// be). The system library describes a few options; the other publishes none.
// A text holding "reject=1" is refused, as a library that cannot write its
// file refuses it.
std::u16string& Configuration() {
#ifdef FAKE_FILTERED
  static std::u16string text;
#else
  // Item lines have four columns parted by tabs, the last of which names a section and key:
  // "sky/colour" belongs to "colour=1" under [sky]. The text holds uneven cases on purpose of
  // variety: night/stars has no value line, unknown.key has no item line, and "tide = 1" has
  // blanks around the sign.
  static std::u16string text =
      u"; options of the fake library\r\n"
      u"[items]\r\n"
      u"Colour of the sky\tSky\tBlue/Grey/Red\tsky/colour\r\n"
      u"Clouds\tSky\tNone/Some/Many\tsky/clouds\r\n"
      u"Tides\tSea\tLow/High\tsea/tide\r\n"
      u"Stars\tSky\tOff/On\tnight/stars\r\n"
      u"Refuse the next text\tLibrary\tNo/Yes\tfake/reject\r\n"
      u"\r\n"
      u"[sky]\r\n"
      u"colour=1\r\n"
      u"unknown.key=keep me\r\n"
      u"[sea]\r\n"
      u"tide = 1\r\n";
#endif
  return text;
}

// Holds nothing but an index into kLangs, which the getters use unchecked. Make it through
// get_Item, which tests the range first.
class TFakeLanguage : public Object<TFakeLanguage, IFakeLanguage> {
 public:
  explicit TFakeLanguage(int i) : i_(i) {}
  HRESULT get_silcode(std::u16string* v) override {
    return Guarded(v, [&] { return std::u16string(kLangs[i_].sil); });
  }
  HRESULT get_Name(std::u16string* v) override {
    return Guarded(v, [&] { return std::u16string(kLangs[i_].name); });
  }

 private:
  int i_;
};

// Each root has its own stringdata_, while the options behind Configuration() are shared by all
// roots in the process: what is put through one root is read through another.
class TFakeLanguages : public Object<TFakeLanguages, IFakeLanguages> {
 public:
  HRESULT put_htmldir(std::u16string) override { return S_OK; }
  HRESULT put_stringdata(std::u16string v) override {
    stringdata_ = std::move(v);
    return S_OK;
  }
  HRESULT GetXML(Variant* v) override {
    return GuardedCall([&] { *v = Variant(ListXml()); }, v);
  }
  // Builds the list anew at each call. The first language of the system build comes out as
  // index="0" sil="spa".
  std::u16string ListXml() {
    return [&] {
      std::u16string x = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><languages>";
      int i = 0;
      for (const Lang& l : kLangs) {
        std::u16string sil = l.sil;
        // Moves the capitals A to Z by 32, as from 'S' (83) to 's' (115), and leaves other
        // characters alone.
        for (auto& c : sil) c = static_cast<char16_t>(c >= u'A' && c <= u'Z' ? c + 32 : c);
        // The index is written as one character counted up from '0', which holds for at most ten
        // languages. Names go in unescaped, so a name in kLangs must not contain XML markup
        // characters.
        x += u"<language index=\"" + std::u16string(1, static_cast<char16_t>(u'0' + i++)) +
             u"\" sil=\"" + sil + u"\" family=\"Romance\" info=\"2\">" + l.name + u"</language>";
      }
      return x + u"</languages>";
    }();
  }
  HRESULT get_filter(std::u16string* v) override {
    return Guarded(v, [&] { return std::u16string(kFilter); });
  }
  HRESULT get_Count(int32_t* v) override {
    return Guarded(v, [&] { return static_cast<int32_t>(std::size(kLangs)); });
  }
  HRESULT put_SetConfiguration(std::u16string v) override {
    return GuardedCall([&] {
      // The refusal comes before the assignment, so the stored options stay as they were. The
      // search covers the whole text: "reject=1" counts in whatever section it stands, and
      // "reject=10" is refused too.
      if (v.find(u"reject=1") != std::u16string::npos)
        throw std::runtime_error("cannot write the options");
      // The new text replaces the old one completely; nothing is merged. A caller who wants to
      // keep comments and unknown keys must send them back.
      Configuration() = std::move(v);
    });
  }
  HRESULT get_GetConfiguration(std::u16string* v) override {
    return Guarded(v, [&] { return Configuration(); });
  }
  // Makes a new language object at each call, so asking twice for index 0 gives two objects with
  // the same content. The range check here is what TFakeLanguage relies on.
  HRESULT get_Item(int32_t index, ComPtr<IFakeLanguage>* v) override {
    return Guarded(v, [&] {
      if (index < 0 || index >= static_cast<int32_t>(std::size(kLangs)))
        throw std::out_of_range("index");
      return ComPtr<IFakeLanguage>(MakeObject<TFakeLanguage>(index));
    });
  }

 private:
  std::u16string stringdata_;
};

// The two builds differ in server name and in both GUIDs, so they can be registered side by side
// without one hiding the other.
const ServerInfo& Info() {
#ifdef FAKE_FILTERED
  static const ServerInfo info{
      "selvan8fakext",
      Guid::Literal("{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000A1}"),
      1,
      0,
      "fake",
      {CoClass::Of<TFakeLanguages>(Guid::Literal("{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000A2}"),
                                   "Languages")}};
#else
  static const ServerInfo info{
      "selvan8fake",
      Guid::Literal("{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000B1}"),
      1,
      0,
      "fake",
      {CoClass::Of<TFakeLanguages>(Guid::Literal("{6E1B7A52-0C1D-4C47-9E0B-3D2A1F0000B2}"),
                                   "Languages")}};
#endif
  return info;
}

}  // namespace
}  // namespace tamlor

TAMLOR_AUTOMATION_SERVER(tamlor::Info())

#include "platform/versioninfo/versioninfo.h"
TAMLOR_VERSION_INFO("selvan8fake", "Fake core library for tests")
