// The type library "Selvan8": the dual interfaces a core library serves, with
// their member tables (names and dispids as automation clients call them), and
// the class ids of its coclasses. Every core library (selvan8, selvan8xml,
// selvan8sto) serves these interfaces.
//
// Types: long is int32_t, BSTR std::u16string, VARIANT_BOOL bool, an
// interface pointer ComPtr<I>. Properties are read-only unless a put is
// listed. Indexes are 0-based.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/automation.h"

namespace tamlor {

// The name, the id and the version describe the one type library that the core libraries have in
// common, so a change here reaches the clients of each of them.
inline constexpr std::string_view kSelvan8LibraryName = "Selvan8";
// COM identifies a type library by this id together with the major and minor version, here 1.0.
// Clients may have the id compiled in, so a new value would name a different library to them.
inline constexpr Guid kLibidSelvan8 = Guid::Literal("{17851061-ED3F-4985-89A5-1E68A545DEE9}");
inline constexpr uint16_t kSelvan8MajorVersion = 1;
inline constexpr uint16_t kSelvan8MinorVersion = 0;
// Descriptive text for people who browse the library; clients bind by the ids.
inline constexpr std::string_view kSelvan8HelpString = "Selvan Conjugator-Deconjugator Library";

// Coclasses. Only Languages and Translations are created by clients.
inline constexpr Guid CLSID_Languages = Guid::Literal("{EDBC103B-BB63-4F1B-9307-0FBD432D0368}");
// The ids from here to CLSID_RelatedWord belong to objects that a client reaches through another
// object. A Language comes from ILanguages::Item, its PartsOfSpeech from that language, and a
// Words collection from one part of speech.
inline constexpr Guid CLSID_Language = Guid::Literal("{7FF5F697-DC23-4E88-9513-695EE2A66A0C}");
inline constexpr Guid CLSID_PartsOfSpeech = Guid::Literal("{736C7631-FE10-496D-B53C-70CD1F05C89C}");
inline constexpr Guid CLSID_PartOfSpeech = Guid::Literal("{41786E68-72B0-4A0E-A50B-AC95CBCB37D5}");
inline constexpr Guid CLSID_Countries = Guid::Literal("{4F0E2D4B-2403-4306-84A7-A98969EEE8D0}");
inline constexpr Guid CLSID_Country = Guid::Literal("{83845ACE-3A19-473E-8B95-B8D54BC293E6}");
inline constexpr Guid CLSID_Words = Guid::Literal("{E1A2354E-218D-4EC7-B8D3-76DB419AC63F}");
inline constexpr Guid CLSID_Word = Guid::Literal("{0AC0FF53-3BEE-47DF-97B8-4E4B9A036214}");
// There is no collection of active words; ILanguage hands out the object directly, as it does with
// Morphology.
inline constexpr Guid CLSID_ActiveWord = Guid::Literal("{2AEDDBDA-80D5-4924-98AA-3205C27B2468}");
inline constexpr Guid CLSID_Morphology = Guid::Literal("{4538AC5B-741F-45AF-9877-72E1C8AF50A5}");
inline constexpr Guid CLSID_Guesses = Guid::Literal("{AED488AA-BD71-480F-B688-D06D618B1B98}");
inline constexpr Guid CLSID_Guess = Guid::Literal("{735B1020-509D-497F-B95B-7C6F04A9B5E2}");
inline constexpr Guid CLSID_Inflections = Guid::Literal("{595D097F-6371-4546-81AE-B19B724B2EA3}");
inline constexpr Guid CLSID_Inflection = Guid::Literal("{4132F4A3-D54E-4804-BA11-9A831081F2CB}");
inline constexpr Guid CLSID_Books = Guid::Literal("{06CCC941-2263-4E76-AF99-F11B15FDEFBF}");
inline constexpr Guid CLSID_Book = Guid::Literal("{B497BAF3-1D5C-46BF-BD56-D40F81311B63}");
inline constexpr Guid CLSID_Tenses = Guid::Literal("{639E7DFB-50D7-4F19-A940-6CFA2E4E288F}");
inline constexpr Guid CLSID_Tense = Guid::Literal("{D19C1310-C737-4E9D-BBB9-BACAADE8E982}");
inline constexpr Guid CLSID_SameTypes = Guid::Literal("{50D0D33B-2B49-4069-9425-F8638F916278}");
inline constexpr Guid CLSID_SameType = Guid::Literal("{195F8BF0-AC6D-4A34-B5BF-07DC331861AD}");
inline constexpr Guid CLSID_RelatedWords = Guid::Literal("{FB7FF058-BAE1-453B-956E-8AD67AFB0206}");
inline constexpr Guid CLSID_RelatedWord = Guid::Literal("{D4F3EE54-15B9-4A84-8015-2A30F1BC83F3}");
// A second root beside Languages: no member of ILanguages or ILanguage leads to it.
inline constexpr Guid CLSID_Translations = Guid::Literal("{1DFDE253-34DB-4916-8747-C3317669AD70}");
inline constexpr Guid CLSID_Translation = Guid::Literal("{7AC1BF42-97AA-4CCD-A838-3DB3F7742D41}");

// Item interfaces first, then the collections that hand them out.

class ICountry : public IDispatch {
 public:
  // Dispids are local to an interface. Name is 201 here and in IWord, but 202 in IBook, 205 in
  // IActiveWord and 3 in ILanguage. Late-bound clients may keep the number, so it must not change.
  virtual HRESULT get_Name(std::u16string* value) = 0;
  TAMLOR_INTERFACE(ICountry, "{2EA15267-FCBA-43B5-815A-DF9A2E9E21D1}", TAMLOR_GET(Name, 201))
};

// The pattern of the collections below. Item has DISPID_VALUE, which makes it the default member,
// so a script can write countries(2) for countries.Item(2). _NewEnum has DISPID_NEWENUM, the id
// that For Each asks for. With a Count of 3 the positions are 0, 1 and 2.
class ICountries : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<ICountry>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(ICountries, "{54E35C0C-210A-47FF-9820-69ACFD08AE27}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

class IWord : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_ty(int32_t* value) = 0;
  // A member of its own with its own dispid, not the wide-character variant of Name: both return
  // std::u16string.
  virtual HRESULT get_NameW(std::u16string* value) = 0;
  virtual HRESULT get_IsCommon(bool* value) = 0;
  TAMLOR_INTERFACE(IWord, "{D9F206DE-E81D-424D-8421-C52B5D609605}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(ty, 202), TAMLOR_GET(NameW, 203), TAMLOR_GET(IsCommon, 204))
};

// TPartOfSpeech makes this collection from the engine and its own 0-based index, so one object
// stands for the words of one part of speech.
class IWords : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<IWord>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IWords, "{FD539949-234D-459C-A85D-216F6A9EBEA4}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

class IPartOfSpeech : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  // TPartOfSpeech returns the engine's id for its list index. A client must not assume that this
  // number equals the position it passed to Item.
  virtual HRESULT get_id(int32_t* value) = 0;
  // TPartOfSpeech makes a new collection on each read, so a client that loops over the words
  // should keep the pointer.
  virtual HRESULT get_Words(ComPtr<IWords>* value) = 0;
  virtual HRESULT get_heuristic(bool* value) = 0;
  TAMLOR_INTERFACE(IPartOfSpeech, "{6BE9AA30-FAA2-4875-B5DC-5EF9B367B642}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(id, 202), TAMLOR_GET(Words, 203), TAMLOR_GET(heuristic, 204))
};

class IPartsOfSpeech : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<IPartOfSpeech>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IPartsOfSpeech, "{4700479E-CC51-4809-8D1F-782EFFEBDD9A}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

class IGuess : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_percentage(int32_t* value) = 0;
  virtual HRESULT get_info(std::u16string* value) = 0;
  // Tguess answers 0 here whatever the guess is, so the value does not tell guesses apart.
  virtual HRESULT get_PartOfSpeech(int32_t* value) = 0;
  TAMLOR_INTERFACE(IGuess, "{2323AE7D-16B0-4BFD-8CF9-D54A28376759}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(percentage, 202), TAMLOR_GET(info, 203),
                   TAMLOR_GET(PartOfSpeech, 204))
};

// Item is declared before Count here, unlike in ICountries and IWords. Late-bound clients see no
// difference, as the dispids are the same, but compiled callers depend on the order of the virtual
// functions, so keep it.
class IGuesses : public IDispatch {
 public:
  virtual HRESULT get_Item(int32_t Index, ComPtr<IGuess>* value) = 0;
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IGuesses, "{A2841B59-497D-47F5-BB18-AC91A5EBBDC5}",
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(Count, 1),
                   TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

// The calls build on each other. Making the object sets the analyser's language, putting
// PartOfSpeech and Inflection gives it input, and Guesses and NextWord then read from that same
// analyser.
class IMorphology : public IDispatch {
 public:
  // Can only be written: the table has a put entry for it and no get entry.
  virtual HRESULT put_PartOfSpeech(int32_t value) = 0;
  virtual HRESULT get_Inflection(std::u16string* value) = 0;
  // Shares dispid 201 with the getter, because to automation both are one property; the kind of
  // call tells reading from writing.
  virtual HRESULT put_Inflection(std::u16string value) = 0;
  virtual HRESULT get_Guesses(ComPtr<IGuesses>* value) = 0;
  virtual HRESULT get_NextWord(std::u16string* value) = 0;
  virtual HRESULT get_IsImplemented(bool* value) = 0;
  TAMLOR_INTERFACE(IMorphology, "{35C382A2-031B-4646-970B-F31C652AA0AE}",
                   TAMLOR_PUT(PartOfSpeech, 202), TAMLOR_GET(Inflection, 201),
                   TAMLOR_PUT(Inflection, 201), TAMLOR_GET(Guesses, 205), TAMLOR_GET(NextWord, 203),
                   TAMLOR_GET(IsImplemented, 204))
};

// Has neither Item nor _NewEnum, so For Each cannot walk a tense. A client reads it through Count,
// ColCount and the two-argument members.
class ITense : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  // Index comes first, then column: Col(0, 1) asks for column 1 at index 0. Both are int32_t, so
  // swapped arguments compile and address another cell. ColHTML takes the same pair.
  virtual HRESULT get_Col(int32_t Index, int32_t column, std::u16string* value) = 0;
  virtual HRESULT get_ColHTML(int32_t Index, int32_t column, std::u16string* value) = 0;
  virtual HRESULT get_ColCount(int32_t* value) = 0;
  virtual HRESULT get_HTML(std::u16string* value) = 0;
  TAMLOR_INTERFACE(ITense, "{4F55337D-FB18-4AF1-97C6-17D397470542}", TAMLOR_GET(Count, 204),
                   TAMLOR_GET(Col, 208), TAMLOR_GET(ColHTML, 209), TAMLOR_GET(ColCount, 201),
                   TAMLOR_GET(HTML, 202))
};

// The middle of a chain: IInflections gives an IInflection, its Tenses gives this collection, and
// Item gives the ITense that holds the cells.
class ITenses : public IDispatch {
 public:
  virtual HRESULT get_Item(int32_t Index, ComPtr<ITense>* value) = 0;
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(ITenses, "{C237725B-1CDF-4CEB-BFAE-9DA0645D910E}",
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(Count, 1),
                   TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

class IInflection : public IDispatch {
 public:
  // Returns a single string, although the name is close to that of the IInflections collection;
  // the objects below an inflection are reached through Tenses.
  virtual HRESULT get_Inflections(std::u16string* value) = 0;
  virtual HRESULT get_indent(int32_t* value) = 0;
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_Tenses(ComPtr<ITenses>* value) = 0;
  // No member has dispid 202 here. The numbers need not be consecutive, and closing the gap would
  // break clients that hold the present ones.
  TAMLOR_INTERFACE(IInflection, "{E2F79366-6BAB-4E24-ADC8-B56FFAE8B00A}",
                   TAMLOR_GET(Inflections, 201), TAMLOR_GET(indent, 203), TAMLOR_GET(Name, 204),
                   TAMLOR_GET(Tenses, 205))
};

// Clients get this collection from IActiveWord::TenseNames, so the property and the interface have
// different names.
class IInflections : public IDispatch {
 public:
  virtual HRESULT get_Item(int32_t Index, ComPtr<IInflection>* value) = 0;
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IInflections, "{C3D493DC-2D8B-4C7E-8034-1DF1B64E901D}",
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(Count, 1),
                   TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

// TSameType takes both members from one engine row: Name is its field 0 and NameW its field 1.
class ISameType : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_NameW(std::u16string* value) = 0;
  TAMLOR_INTERFACE(ISameType, "{038F0205-2475-4F18-B063-DFB4568AD0DE}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(NameW, 202))
};

class ISameTypes : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<ISameType>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(ISameTypes, "{D7D79694-F69E-4DE8-9497-9BC70B2D63E0}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

// Read WordType first, as it decides what the other members hold. At 0 TargetLanguage has a code
// and the two meanings are empty; at 1 or -1 TargetLanguage is empty and the meanings apply.
class IRelatedWord : public IDispatch {
 public:
  virtual HRESULT get_WordType(int32_t* value) = 0;
  virtual HRESULT get_TargetLanguage(std::u16string* value) = 0;
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_NameW(std::u16string* value) = 0;
  virtual HRESULT get_Meaning(std::u16string* value) = 0;
  virtual HRESULT get_MeaningW(std::u16string* value) = 0;
  TAMLOR_INTERFACE(IRelatedWord, "{20755451-6684-40E6-BDAC-B8A3A9B32B5D}",
                   TAMLOR_GET(WordType, 201), TAMLOR_GET(TargetLanguage, 202),
                   TAMLOR_GET(Name, 203), TAMLOR_GET(NameW, 204), TAMLOR_GET(Meaning, 206),
                   TAMLOR_GET(MeaningW, 207))
};

// One list holds the three kinds together. A client that wants only synonyms walks all positions
// and keeps the items whose WordType is 1.
class IRelatedWords : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<IRelatedWord>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IRelatedWords, "{FE06DF61-E7E4-4C61-8854-75035F48B2D9}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

// Takes input as well as giving answers: partofspeechid and Name can be put, while the other
// members can only be read.
class IActiveWord : public IDispatch {
 public:
  virtual HRESULT put_partofspeechid(int32_t value) = 0;
  // typeid is a C++ keyword, so it can stand here only as part of a longer name such as
  // get_typeid, not as a member name by itself.
  virtual HRESULT get_typeid(int32_t* value) = 0;
  virtual HRESULT get_extrainfo(std::u16string* value) = 0;
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT put_Name(std::u16string value) = 0;
  virtual HRESULT get_VerbExists(bool* value) = 0;
  // Returns one string, where TenseNames returns a collection of objects.
  virtual HRESULT get_TensesRaw(std::u16string* value) = 0;
  virtual HRESULT get_TenseNames(ComPtr<IInflections>* value) = 0;
  virtual HRESULT get_SameType(ComPtr<ISameTypes>* value) = 0;
  virtual HRESULT get_RelatedWord(ComPtr<IRelatedWords>* value) = 0;
  virtual HRESULT get_NameW(std::u16string* value) = 0;
  virtual HRESULT get_pageexist(bool* value) = 0;
  virtual HRESULT get_page(std::u16string* value) = 0;
  TAMLOR_INTERFACE(IActiveWord, "{2694F911-BB57-40FF-BDA1-C06AB9353948}",
                   TAMLOR_PUT(partofspeechid, 202), TAMLOR_GET(typeid, 203),
                   TAMLOR_GET(extrainfo, 204), TAMLOR_GET(Name, 205), TAMLOR_PUT(Name, 205),
                   TAMLOR_GET(VerbExists, 201), TAMLOR_GET(TensesRaw, 206),
                   TAMLOR_GET(TenseNames, 207), TAMLOR_GET(SameType, 208),
                   TAMLOR_GET(RelatedWord, 209), TAMLOR_GET(NameW, 210), TAMLOR_GET(pageexist, 211),
                   TAMLOR_GET(page, 212))
};

// Edition and PrintYear are numbers and the other members strings. ISBN has to be a string, since
// such a number may contain hyphens and end in X.
class IBook : public IDispatch {
 public:
  virtual HRESULT get_Author(std::u16string* value) = 0;
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_Publisher(std::u16string* value) = 0;
  virtual HRESULT get_Edition(int32_t* value) = 0;
  virtual HRESULT get_Printplace(std::u16string* value) = 0;
  virtual HRESULT get_PrintYear(int32_t* value) = 0;
  virtual HRESULT get_Booklanguage(std::u16string* value) = 0;
  virtual HRESULT get_Serie(std::u16string* value) = 0;
  virtual HRESULT get_ISBN(std::u16string* value) = 0;
  TAMLOR_INTERFACE(IBook, "{78CC7C36-FE7F-446B-93D5-EC611F0F7E40}", TAMLOR_GET(Author, 201),
                   TAMLOR_GET(Name, 202), TAMLOR_GET(Publisher, 203), TAMLOR_GET(Edition, 204),
                   TAMLOR_GET(Printplace, 205), TAMLOR_GET(PrintYear, 206),
                   TAMLOR_GET(Booklanguage, 207), TAMLOR_GET(Serie, 208), TAMLOR_GET(ISBN, 209))
};

// Reached through ILanguage::References; no member of the language is called Books.
class IBooks : public IDispatch {
 public:
  virtual HRESULT get_Item(int32_t Index, ComPtr<IBook>* value) = 0;
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IBooks, "{653FF9FE-CCE4-435E-B6CC-6693DF131B4F}", TAMLOR_GET(Item, DISPID_VALUE),
                   TAMLOR_GET(Count, 1), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

// Name has dispid 3, while the other members use 201 to 218. ActiveWord is 208 and Morphology 207
// although they are declared the other way round: a late-bound call goes by the number, not by the
// place in the list.
class ILanguage : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_id(int32_t* value) = 0;
  virtual HRESULT get_silcode(std::u16string* value) = 0;
  virtual HRESULT get_population(int32_t* value) = 0;
  virtual HRESULT get_family(std::u16string* value) = 0;
  virtual HRESULT get_PartsOfSpeech(ComPtr<IPartsOfSpeech>* value) = 0;
  // The property is named for its use, but what it returns is the ordinary country collection,
  // with Count, Item and _NewEnum.
  virtual HRESULT get_Wherespoken(ComPtr<ICountries>* value) = 0;
  virtual HRESULT get_ActiveWord(ComPtr<IActiveWord>* value) = 0;
  virtual HRESULT get_Morphology(ComPtr<IMorphology>* value) = 0;
  virtual HRESULT get_NLSlangid(int32_t* value) = 0;
  virtual HRESULT get_NLSsortid(int32_t* value) = 0;
  virtual HRESULT get_issorted(bool* value) = 0;
  virtual HRESULT get_NLSsublangid(int32_t* value) = 0;
  virtual HRESULT get_flagimage(std::u16string* value) = 0;
  virtual HRESULT get_References(ComPtr<IBooks>* value) = 0;
  virtual HRESULT get_HTML(std::u16string* value) = 0;
  virtual HRESULT get_Summary(std::u16string* value) = 0;
  virtual HRESULT get_isRTL(bool* value) = 0;
  // An automation date (days since 30 December 1899); fails in a library
  // that keeps no dates.
  virtual HRESULT get_date(double* value) = 0;
  TAMLOR_INTERFACE(ILanguage, "{0E4CED84-08FD-4A03-92B0-6F87FEA8D1F9}", TAMLOR_GET(Name, 3),
                   TAMLOR_GET(id, 201), TAMLOR_GET(silcode, 202), TAMLOR_GET(population, 203),
                   TAMLOR_GET(family, 204), TAMLOR_GET(PartsOfSpeech, 205),
                   TAMLOR_GET(Wherespoken, 206), TAMLOR_GET(ActiveWord, 208),
                   TAMLOR_GET(Morphology, 207), TAMLOR_GET(NLSlangid, 209),
                   TAMLOR_GET(NLSsortid, 210), TAMLOR_GET(issorted, 211),
                   TAMLOR_GET(NLSsublangid, 212), TAMLOR_GET(flagimage, 213),
                   TAMLOR_GET(References, 214), TAMLOR_GET(HTML, 215), TAMLOR_GET(Summary, 216),
                   TAMLOR_GET(isRTL, 217), TAMLOR_GET(date, 218))
};

// Item is more than a lookup: TLanguages also selects that language in the engine its objects
// share. A client should therefore finish reading one language before it asks for the next.
class ILanguages : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<ILanguage>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  // A property that takes an argument. Clients call it GetIndex; the second "get" in the C++ name
  // only marks the read accessor.
  virtual HRESULT get_GetIndex(std::u16string silcode, int32_t* value) = 0;
  virtual HRESULT put_stringdata(std::u16string value) = 0;
  virtual HRESULT put_htmldir(std::u16string value) = 0;
  // SetConfiguration and GetConfiguration are two separate properties with dispids 204 and 205,
  // not two halves of one. The first can only be written and the second only read.
  virtual HRESULT put_SetConfiguration(std::u16string value) = 0;
  virtual HRESULT get_GetConfiguration(std::u16string* value) = 0;
  virtual HRESULT get_Filter(std::u16string* value) = 0;
  virtual HRESULT get_Copyright(std::u16string* value) = 0;
  // The colour (as the platform writes colours: blue, green, red) a host
  // shows the library's languages in; fails in a library that gives none.
  virtual HRESULT get_ListColor(int32_t* value) = 0;
  // The language list document, as a string variant in the out argument.
  virtual HRESULT GetXML(Variant* languagesXML) = 0;
  // GetXML is the one entry listed as a method. Its result comes back through the Variant
  // argument, so a caller has to pass a variable to receive it.
  TAMLOR_INTERFACE(ILanguages, "{C1B1530E-D054-4BBF-A400-8F1D2BCDC674}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM),
                   TAMLOR_GET(GetIndex, 201), TAMLOR_PUT(stringdata, 202), TAMLOR_PUT(htmldir, 203),
                   TAMLOR_PUT(SetConfiguration, 204), TAMLOR_GET(GetConfiguration, 205),
                   TAMLOR_GET(Filter, 206), TAMLOR_GET(Copyright, 207), TAMLOR_GET(ListColor, 208),
                   TAMLOR_METHOD(GetXML, 209))
};

// silcode and Translation both take an id, so one object can answer for several entries; Name and
// translationcount take no argument.
class ITranslation : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_translationcount(int32_t* value) = 0;
  virtual HRESULT get_silcode(int32_t id, std::u16string* value) = 0;
  virtual HRESULT get_Translation(int32_t id, std::u16string* value) = 0;
  TAMLOR_INTERFACE(ITranslation, "{F37B9936-58E8-445E-8270-1E092113D9A6}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(translationcount, 202), TAMLOR_GET(silcode, 203),
                   TAMLOR_GET(Translation, 204))
};

class ITranslations : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t Index, ComPtr<ITranslation>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  // Can only be written, and has dispid 202 although it is declared before translationrecord,
  // which has 201.
  virtual HRESULT put_silcode(std::u16string value) = 0;
  virtual HRESULT get_translationrecord(int32_t Index, std::u16string* value) = 0;
  // Name and translationrecord take a position and return a string at once, so a client can list
  // the entries without getting an ITranslation for each.
  virtual HRESULT get_Name(int32_t Index, std::u16string* value) = 0;
  virtual HRESULT get_GetIndex(std::u16string sourceterm, int32_t* value) = 0;
  virtual HRESULT get_LanguageList(std::u16string* value) = 0;
  TAMLOR_INTERFACE(ITranslations, "{F118CE98-1D3E-4DF6-88F3-F2F3A18B7CD6}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM),
                   TAMLOR_PUT(silcode, 202), TAMLOR_GET(translationrecord, 201),
                   TAMLOR_GET(Name, 203), TAMLOR_GET(GetIndex, 204), TAMLOR_GET(LanguageList, 205))
};

}  // namespace tamlor
