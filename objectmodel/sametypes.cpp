/*
 * Lists verbs of the same type from rows kept in the engine; an item holds only its index and
 * picks its field from the row on each read.
 */
#include "objectmodel/sametypes.h"

#include "kernel/tamlor_strings.h"

namespace tamlor {

HRESULT TSameType::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return WideFieldOf(0, u'\t', engine_->WordVerb().GetSameType(index_)); });
}

HRESULT TSameType::get_NameW(std::u16string* v) {
  return Guarded(v, [&] { return WideFieldOf(1, u'\t', engine_->WordVerb().GetSameType(index_)); });
}

TSameTypes::TSameTypes(EnginePtr engine) : engine_(std::move(engine)) {
  // Must run before Count or Item is used, as those only read the rows and never fill them.
  engine_->WordVerb().FillSameTypes();
}

HRESULT TSameTypes::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->WordVerb().SameTypeCount()); });
}

HRESULT TSameTypes::get_Item(int32_t Index, ComPtr<ISameType>* v) {
  return Guarded(v, [&] { return ComPtr<ISameType>(MakeObject<TSameType>(engine_, Index)); });
}

HRESULT TSameTypes::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor
