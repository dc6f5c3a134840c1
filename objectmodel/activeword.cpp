/*
 * Passes each property of the word to the shared engine, mostly to its current verb, and hands the
 * result out through the guard functions. Putting Name changes the engine's state, and the later
 * reads answer from it. The list properties wrap the same engine in a fresh object.
 */
#include "objectmodel/activeword.h"

#include "objectmodel/inflections.h"
#include "objectmodel/relatedwords.h"
#include "objectmodel/sametypes.h"

namespace tamlor {

HRESULT Tactiveword::put_partofspeechid(int32_t v) {
  return GuardedCall([&] {
    partOfSpeech_ = v;
    engine_->SetPartOfSpeech(v);
  });
}

HRESULT Tactiveword::get_typeid(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->WordVerb().GetTypeId()); });
}

HRESULT Tactiveword::get_extrainfo(std::u16string* v) {
  return Guarded(
      v, [&] { return AnsiToUnicodeCP(kAnsiCodePage, engine_->WordVerb().GetExtraInfo()); });
}

HRESULT Tactiveword::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetWordName(); });
}

HRESULT Tactiveword::put_Name(std::u16string v) {
  return GuardedCall([&] { engine_->SetWord(v); });
}

HRESULT Tactiveword::get_VerbExists(bool* v) {
  return Guarded(v, [&] { return engine_->WordVerb().VerbExists(); });
}

HRESULT Tactiveword::get_TensesRaw(std::u16string* v) {
  return Guarded(v, [&] { return engine_->WordVerb().GetTensesRaw(); });
}

HRESULT Tactiveword::get_TenseNames(ComPtr<IInflections>* v) {
  // Each read makes a new object, which shares the engine rather than holding a copy of the
  // tenses.
  return Guarded(v, [&] { return ComPtr<IInflections>(MakeObject<Tinflections>(engine_)); });
}

HRESULT Tactiveword::get_SameType(ComPtr<ISameTypes>* v) {
  return Guarded(v, [&] { return ComPtr<ISameTypes>(MakeObject<TSameTypes>(engine_)); });
}

HRESULT Tactiveword::get_RelatedWord(ComPtr<IRelatedWords>* v) {
  return Guarded(v, [&] { return ComPtr<IRelatedWords>(MakeObject<Trelatedwords>(engine_)); });
}

HRESULT Tactiveword::get_NameW(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetWordNameW(); });
}

HRESULT Tactiveword::get_pageexist(bool* v) {
  // With any part of speech other than 0 the answer is false and the verb is not asked.
  return Guarded(v, [&] { return partOfSpeech_ == 0 && engine_->WordVerb().PageExists(0); });
}

HRESULT Tactiveword::get_page(std::u16string* v) {
  return Guarded(v, [&] { return engine_->WordVerb().GetPage(); });
}

}  // namespace tamlor
