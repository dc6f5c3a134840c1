/*
 * Lists a language's countries by position; a country keeps only its index, so its name is looked
 * up in whichever language is current when asked.
 */
#include "objectmodel/countries.h"

namespace tamlor {

HRESULT TCountry::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return engine_->GetCountryName(index_); });
}

HRESULT TCountries::get_Count(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(engine_->CountryCount()); });
}

HRESULT TCountries::get_Item(int32_t Index, ComPtr<ICountry>* v) {
  return Guarded(v, [&] {
    ComPtr<ICountry> country;
    // Of 3 countries, 0 to 2 give an object, -1 and 3 an empty pointer.
    if (Index >= 0 && Index < engine_->CountryCount())
      country = MakeObject<TCountry>(engine_, Index);
    return country;
  });
}

HRESULT TCountries::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

}  // namespace tamlor
