// Interfaces of the test server "TamlorTest": a root collection of widgets,
// each widget with a small collection of parts. Clients normally call them
// late-bound; the typed declarations also give the interface ids.
#pragma once

#include <cstdint>
#include <string>

#include "platform/automation/automation.h"

namespace tamlor::testserver {

inline constexpr Guid kLibId = Guid::Literal("{C452932B-F56D-4508-B196-5D5A67EEE839}");
inline constexpr Guid kClsidWidgets = Guid::Literal("{5337E026-EAE2-460A-9F5B-F9B4EBDC05FD}");
inline constexpr Guid kClsidSecond = Guid::Literal("{B1C5BB7E-CBD4-4512-9A99-4D040241D59F}");

class IPart : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  TAMLOR_INTERFACE(IPart, "{5CA8FCFD-6801-4427-BACF-4DBCEE3D1F49}", TAMLOR_GET(Name, 201))
};

class IParts : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t index, ComPtr<IPart>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  TAMLOR_INTERFACE(IParts, "{A968B372-7B75-4F9F-914C-B7D808ACE37B}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM))
};

class IWidget : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_Index(int32_t* value) = 0;
  virtual HRESULT get_Parts(ComPtr<IParts>* value) = 0;
  TAMLOR_INTERFACE(IWidget, "{CC5CDFB6-E071-4B5F-BAEB-1784BC5F74CC}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(Index, 202), TAMLOR_GET(Parts, 203))
};

class IWidgets : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t index, ComPtr<IWidget>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  virtual HRESULT get_Label(std::u16string* value) = 0;
  virtual HRESULT put_Label(std::u16string value) = 0;
  // "r<row>c<col>:<label>"
  virtual HRESULT get_Cell(int32_t row, int32_t column, std::u16string* value) = 0;
  // Writes a description of the root into its out argument.
  virtual HRESULT Describe(Variant* text) = 0;
  // Always fails with the message "widget failure".
  virtual HRESULT get_Fail(int32_t* value) = 0;
  virtual HRESULT put_Size(int32_t count) = 0;
  // The server's data folder, found from its own file.
  virtual HRESULT get_DataFolder(std::u16string* value) = 0;
  TAMLOR_INTERFACE(IWidgets, "{07415A23-42F0-4144-86D6-56F9DD4A0866}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM),
                   TAMLOR_GET(Label, 201), TAMLOR_PUT(Label, 201), TAMLOR_GET(Cell, 202),
                   TAMLOR_METHOD(Describe, 203), TAMLOR_GET(Fail, 204), TAMLOR_PUT(Size, 205),
                   TAMLOR_GET(DataFolder, 206))
};

}  // namespace tamlor::testserver
