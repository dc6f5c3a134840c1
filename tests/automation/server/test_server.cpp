// The test server "TamlorTest": class Widgets (ProgID TamlorTest.Widgets),
// whose items and their parts keep the root alive.
#include <stdexcept>
#include <string>

#include "tests/automation/server/test_interfaces.h"

namespace tamlor::testserver {
namespace {

std::u16string Num(int64_t n) { return WidenUtf8(std::to_string(n)); }

class TWidgets;

// A leaf object that holds a counted pointer to the root rather than to the collection or widget
// it came from. Those may be released first, and the root still lives as long as the part does.
class TPart : public Object<TPart, IPart> {
 public:
  TPart(ComPtr<TWidgets> root, int32_t widget, int32_t index)
      : root_(std::move(root)), widget_(widget), index_(index) {}
  HRESULT get_Name(std::u16string* v) override {
    return Guarded(v, [&] { return u"part " + Num(index_) + u" of widget " + Num(widget_); });
  }

 private:
  ComPtr<TWidgets> root_;
  int32_t widget_, index_;
};

// Lists IItemEnumerator where the root class lists IEnumVARIANT, so the two kinds of collection
// give callers different enumerators to query for.
class TParts : public Object<TParts, IParts, IItemEnumerator> {
 public:
  TParts(ComPtr<TWidgets> root, int32_t widget) : root_(std::move(root)), widget_(widget) {}
  HRESULT get_Count(int32_t* v) override {
    return Guarded(v, [] { return 2; });
  }
  HRESULT get_Item(int32_t index, ComPtr<IPart>* v) override {
    // The index is not compared with the count of 2. A request for item 5 under widget 1 yields an
    // object named "part 5 of widget 1".
    return Guarded(v, [&] { return MakeObject<TPart>(root_, widget_, index); });
  }
  HRESULT get__NewEnum(ComPtr<IUnknown>* v) override {
    return Guarded(v, [&] { return NewEnum(); });
  }

 private:
  ComPtr<TWidgets> root_;
  int32_t widget_;
};

// The root holds the state its widgets depend on. They read label() and size() at each call
// instead of copying them, so a put on the root shows at once in widgets handed out earlier.
class TWidgets : public Object<TWidgets, IWidgets, IEnumVARIANT> {
 public:
  const std::u16string& label() const { return label_; }
  int32_t size() const { return size_; }

  HRESULT get_Count(int32_t* v) override {
    return Guarded(v, [&] { return size_; });
  }
  HRESULT get_Item(int32_t index, ComPtr<IWidget>* v) override;
  HRESULT get__NewEnum(ComPtr<IUnknown>* v) override {
    return Guarded(v, [&] { return NewEnum(); });
  }
  HRESULT get_Label(std::u16string* v) override {
    return Guarded(v, [&] { return label_; });
  }
  HRESULT put_Label(std::u16string v) override {
    return GuardedCall([&] { label_ = std::move(v); });
  }
  HRESULT get_Cell(int32_t row, int32_t column, std::u16string* v) override {
    return Guarded(v, [&] { return u"r" + Num(row) + u"c" + Num(column) + u":" + label_; });
  }
  HRESULT Describe(Variant* text) override {
    return GuardedCall(
        [&] { *text = u"<widgets label=\"" + label_ + u"\" count=\"" + Num(size_) + u"\"/>"; },
        text);
  }
  HRESULT get_Fail(int32_t* v) override {
    // The lambda only throws, so its return type would be deduced as void; it is spelled out to
    // fit the int32_t out argument.
    return Guarded(v, []() -> int32_t { throw std::runtime_error("widget failure"); });
  }
  HRESULT put_Size(int32_t count) override {
    return GuardedCall([&] {
      // The check comes before the assignment, so a refused count leaves the old size in place.
      // Zero is accepted and makes each widget name empty.
      if (count < 0) throw AutomationError(E_INVALIDARG, "Size must not be negative");
      size_ = count;
    });
  }

  HRESULT get_DataFolder(std::u16string* v) override {
    return Guarded(v, [] { return WidenUtf8(ThisServerDataFolder().string()); });
  }

 protected:
  std::u16string ErrorSource() const override { return u"TamlorTest.Widgets"; }

 private:
  std::u16string label_ = u"widgets";
  int32_t size_ = 3;
};

class TWidget : public Object<TWidget, IWidget> {
 public:
  TWidget(ComPtr<TWidgets> root, int32_t index) : root_(std::move(root)), index_(index) {}
  // Out of range: empty text, as the items of a collection answer.
  HRESULT get_Name(std::u16string* v) override {
    // The return type must be written out because one branch returns a literal and the other a
    // string. With size 3, indexes 0 to 2 give names such as "widgets #2", and 3 gives empty text.
    return Guarded(v, [&]() -> std::u16string {
      if (index_ < 0 || index_ >= root_->size()) return u"";
      return root_->label() + u" #" + Num(index_);
    });
  }
  HRESULT get_Index(int32_t* v) override {
    return Guarded(v, [&] { return index_; });
  }
  HRESULT get_Parts(ComPtr<IParts>* v) override {
    return Guarded(v, [&] { return MakeObject<TParts>(root_, index_); });
  }

 private:
  ComPtr<TWidgets> root_;
  int32_t index_;
};

// Defined down here because MakeObject needs the complete TWidget. The pointer built from this
// becomes the reference by which the child keeps the root alive.
HRESULT TWidgets::get_Item(int32_t index, ComPtr<IWidget>* v) {
  return Guarded(v, [&] { return MakeObject<TWidget>(ComPtr<TWidgets>(this), index); });
}

}  // namespace

// The table is built on the first call and shared afterwards. Both class ids create the same
// implementation class. The order of the entries matters, since the library reports the first one
// as its first class id.
const ServerInfo& TestServerInfo() {
  static const ServerInfo info{"TamlorTest",
                               kLibId,
                               1,
                               0,
                               "Test server of the automation layer",
                               {CoClass::Of<TWidgets>(kClsidWidgets, "Widgets"),
                                CoClass::Of<TWidgets>(kClsidSecond, "SecondWidgets")}};
  return info;
}

}  // namespace tamlor::testserver

TAMLOR_AUTOMATION_SERVER(tamlor::testserver::TestServerInfo())
