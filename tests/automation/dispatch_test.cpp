// Dispatch from member tables, the member guard and error information, and
// the enumerator's cursor rules, on objects made in this process.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/automation/automation.h"

namespace tamlor {
namespace {

// The macro ties each member to its dispatch id and so builds the table that GetIDsOfNames and
// Invoke work from. The ids are local to the interface: 201 is Name here and Title in IThings.
class IThing : public IDispatch {
 public:
  virtual HRESULT get_Name(std::u16string* value) = 0;
  virtual HRESULT get_Id(int32_t* value) = 0;
  TAMLOR_INTERFACE(IThing, "{1E0F4C61-7B0D-4E0B-9F44-0A7A3C1D2E01}", TAMLOR_GET(Name, 201),
                   TAMLOR_GET(Id, 202))
};

// Reading and writing Title share the id 201 and are told apart by the flags of the call. The last
// four properties exist to fail, each in its own way.
class IThings : public IDispatch {
 public:
  virtual HRESULT get_Count(int32_t* value) = 0;
  virtual HRESULT get_Item(int32_t index, ComPtr<IThing>* value) = 0;
  virtual HRESULT get__NewEnum(ComPtr<IUnknown>* value) = 0;
  virtual HRESULT get_Title(std::u16string* value) = 0;
  virtual HRESULT put_Title(std::u16string value) = 0;
  virtual HRESULT get_Cell(int32_t row, double column, std::u16string* value) = 0;
  virtual HRESULT Split(std::u16string text, Variant* head, Variant* tail) = 0;
  virtual HRESULT get_Broken(std::u16string* value) = 0;
  virtual HRESULT get_BrokenNumber(int32_t* value) = 0;
  virtual HRESULT get_Denied(bool* value) = 0;
  virtual HRESULT get_Odd(int32_t* value) = 0;
  TAMLOR_INTERFACE(IThings, "{1E0F4C61-7B0D-4E0B-9F44-0A7A3C1D2E02}", TAMLOR_GET(Count, 1),
                   TAMLOR_GET(Item, DISPID_VALUE), TAMLOR_GET(_NewEnum, DISPID_NEWENUM),
                   TAMLOR_GET(Title, 201), TAMLOR_PUT(Title, 201), TAMLOR_GET(Cell, 202),
                   TAMLOR_METHOD(Split, 203), TAMLOR_GET(Broken, 204),
                   TAMLOR_GET(BrokenNumber, 205), TAMLOR_GET(Denied, 206), TAMLOR_GET(Odd, 207))
};

class TThing : public Object<TThing, IThing> {
 public:
  explicit TThing(int32_t id) : id_(id) {}
  // Guarded runs the function, stores its result through the pointer and turns an exception into a
  // failure code, so no exception leaves the method.
  HRESULT get_Name(std::u16string* v) override {
    return Guarded(v, [&] { return u"thing " + WidenUtf8(std::to_string(id_)); });
  }
  HRESULT get_Id(int32_t* v) override {
    return Guarded(v, [&] { return id_; });
  }

 private:
  int32_t id_;
};

// The collection is its own enumerator, so there is one cursor for each collection and not one for
// each reader.
class TThings : public Object<TThings, IThings, IItemEnumerator> {
 public:
  explicit TThings(int32_t count) : count_(count) {}
  // The count is open to the tests so that a script can change it while the cursor stands
  // somewhere.
  int32_t count_;
  // This counts calls of put_Title and no others.
  int calls_ = 0;

  HRESULT get_Count(int32_t* v) override {
    return Guarded(v, [&] { return count_; });
  }
  // The index is not checked against the count: each call makes a new item that carries the index
  // as its id.
  HRESULT get_Item(int32_t index, ComPtr<IThing>* v) override {
    return Guarded(v, [&] { return MakeObject<TThing>(index); });
  }
  HRESULT get__NewEnum(ComPtr<IUnknown>* v) override {
    return Guarded(v, [&] { return NewEnum(); });
  }
  HRESULT get_Title(std::u16string* v) override {
    return Guarded(v, [&] { return title_; });
  }
  HRESULT put_Title(std::u16string v) override {
    return GuardedCall([&] {
      ++calls_;
      title_ = std::move(v);
    });
  }
  // The column is multiplied by ten and cut to a whole number, so row 4 and column 2.0 give
  // "4/20". This shows that the column arrived as a double.
  HRESULT get_Cell(int32_t row, double column, std::u16string* v) override {
    return Guarded(v, [&] {
      return WidenUtf8(std::to_string(row) + "/" + std::to_string(static_cast<int>(column * 10)));
    });
  }
  HRESULT Split(std::u16string text, Variant* head, Variant* tail) override {
    // The out arguments are named after the function so that the guard can empty them on failure.
    // They are written only after the blank has been found.
    return GuardedCall(
        [&] {
          size_t cut = text.find(u' ');
          if (cut == std::u16string::npos) throw std::runtime_error("no blank");
          *head = text.substr(0, cut);
          *tail = text.substr(cut + 1);
        },
        head, tail);
  }
  HRESULT get_Broken(std::u16string* v) override {
    return Guarded(v,
                   []() -> std::u16string { throw std::out_of_range("list index out of bounds"); });
  }
  // An int is not derived from std::exception, so there is no text to take over and the guard
  // supplies a general one.
  HRESULT get_BrokenNumber(int32_t* v) override {
    return Guarded(v, []() -> int32_t { throw 42; });
  }
  HRESULT get_Denied(bool* v) override {
    return Guarded(
        v, []() -> bool { throw AutomationError(MakeResult(0x80070005), "Access denied", 77); });
  }
  // S_FALSE is a success code in COM, and passing it on would hide the failure from the caller.
  HRESULT get_Odd(int32_t* v) override {
    return Guarded(v, []() -> int32_t { throw AutomationError(S_FALSE, "not a failure code"); });
  }

 private:
  std::u16string title_ = u"things";
};

// The arguments go in the order of the declaration. They are taken by value, so what a member
// writes into an argument's own slot is lost to the caller here; results come back through ByRef
// or the result.
HRESULT Call(IDispatch* d, DispId id, uint16_t flags, std::vector<Variant> args, Variant* result) {
  return d->Invoke(id, flags, args.data(), static_cast<uint32_t>(args.size()), result);
}

TEST(DispatchTest, NamesResolveWithoutRegardToCase) {
  auto things = MakeObject<TThings>(3);
  IDispatch* d = static_cast<IThings*>(things.get());
  for (const char16_t* name : {u"Title", u"title", u"TITLE", u"_newenum"}) {
    DispId id = 0;
    EXPECT_EQ(d->GetIDsOfNames(name, &id), S_OK);
    // The one name with an underscore must give the enumerator's id, the three spellings of Title
    // must give 201.
    EXPECT_EQ(id, name[0] == u'_' ? DISPID_NEWENUM : 201);
  }
  DispId id = 0;
  EXPECT_EQ(d->GetIDsOfNames(u"Titles", &id), DISP_E_UNKNOWNNAME);
  // A failed lookup overwrites the id too, so a stale one cannot be used by mistake.
  EXPECT_EQ(id, DISPID_UNKNOWN);

  // The class offers two interfaces, but dispatch describes one, the collection's.
  EXPECT_EQ(d->GetTypeInfoCount(), 1u);
  const InterfaceInfo* info = d->GetTypeInfo();
  EXPECT_EQ(info->name, "IThings");
  EXPECT_EQ(info->iid, IThings::IID);
  const MemberInfo* cell = info->Find(202, DISPATCH_PROPERTYGET);
  ASSERT_NE(cell, nullptr);
  // The pointer for the result is not counted: get_Cell takes three parameters and the table lists
  // two arguments and a value.
  ASSERT_EQ(cell->argCount, 2u);
  EXPECT_EQ(cell->args[0], VarType::I4);
  EXPECT_EQ(cell->args[1], VarType::R8);
  EXPECT_EQ(cell->value, VarType::String);
  // The kind of the value follows the declared pointer: IThing derives from IDispatch and gives
  // Dispatch, a plain IUnknown gives Unknown.
  EXPECT_EQ(info->Find(DISPID_VALUE, DISPATCH_PROPERTYGET)->value, VarType::Dispatch);
  EXPECT_EQ(info->Find(DISPID_NEWENUM, DISPATCH_PROPERTYGET)->value, VarType::Unknown);
  EXPECT_EQ(info->Find(203, DISPATCH_METHOD)->args[1], VarType::ByRef);
}

TEST(DispatchTest, InvokeGetsPutsAndCallsWithCoercedArguments) {
  auto things = MakeObject<TThings>(3);
  IDispatch* d = static_cast<IThings*>(things.get());
  Variant r;
  // Both arguments need converting: the text "4" becomes the row, and the integer 2 becomes the
  // column 2.0.
  EXPECT_EQ(Call(d, 202, DISPATCH_PROPERTYGET, {Variant(u"4"), Variant(int32_t{2})}, &r), S_OK);
  EXPECT_EQ(r.AsString(), u"4/20");
  EXPECT_EQ(Call(d, 201, DISPATCH_PROPERTYPUT, {Variant(u"renamed")}, nullptr), S_OK);
  // Callers may combine both flags when they cannot tell a method from a property. Title is found
  // as a property here.
  EXPECT_EQ(Call(d, 201, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, &r), S_OK);
  EXPECT_EQ(r.AsString(), u"renamed");

  // DISPID_VALUE is the default member: Item, with the index as a double.
  EXPECT_EQ(Call(d, DISPID_VALUE, DISPATCH_PROPERTYGET, {Variant(1.0)}, &r), S_OK);
  ASSERT_EQ(r.Type(), VarType::Dispatch);
  EXPECT_TRUE(r.AsDispatch().As<IThing>());
  EXPECT_EQ(AutoObject(r.AsDispatch()).Get("Name").AsString(), u"thing 1");

  // Out arguments: by reference, or into the argument's own slot.
  Variant head, tail;
  EXPECT_EQ(Call(d, 203, DISPATCH_METHOD,
                 {Variant(u"left right"), Variant::ByRef(&head), Variant::ByRef(&tail)}, nullptr),
            S_OK);
  EXPECT_EQ(head.AsString(), u"left");
  EXPECT_EQ(tail.AsString(), u"right");
  // Invoke is called directly because the test reads the slots afterwards, and Call would have
  // changed its own copy.
  std::vector<Variant> args{Variant(u"a b"), Variant(), Variant()};
  EXPECT_EQ(d->Invoke(203, DISPATCH_METHOD, args.data(), 3, nullptr), S_OK);
  // "a b" is cut at position 1, which leaves "a" for the first out argument.
  EXPECT_EQ(args[1].AsString(), u"a");
}

TEST(DispatchTest, InvokeRejectsWhatTheTableDoesNotAllow) {
  auto things = MakeObject<TThings>(3);
  IDispatch* d = static_cast<IThings*>(things.get());
  struct Case {
    const char* what;
    DispId id;
    uint16_t flags;
    std::vector<Variant> args;
    HRESULT hr;
  };
  // The cases fail at different checks: finding the member for the given flags, the number of
  // arguments, and their conversion. A number that is too large is told apart from a wrong type: 1
  // shifted by 33 is 8589934592, above the 32-bit maximum of 2147483647.
  const Case cases[] = {
      {"unknown dispid", 999, DISPATCH_PROPERTYGET, {}, DISP_E_MEMBERNOTFOUND},
      {"put of a read-only property",
       1,
       DISPATCH_PROPERTYPUT,
       {Variant(int32_t{4})},
       DISP_E_MEMBERNOTFOUND},
      {"put of a method", 203, DISPATCH_PROPERTYPUT, {Variant()}, DISP_E_MEMBERNOTFOUND},
      {"missing index", DISPID_VALUE, DISPATCH_PROPERTYGET, {}, DISP_E_BADPARAMCOUNT},
      {"extra argument", 1, DISPATCH_PROPERTYGET, {Variant(int32_t{1})}, DISP_E_BADPARAMCOUNT},
      {"put without value", 201, DISPATCH_PROPERTYPUT, {}, DISP_E_BADPARAMCOUNT},
      {"index as text",
       DISPID_VALUE,
       DISPATCH_PROPERTYGET,
       {Variant(u"first")},
       DISP_E_TYPEMISMATCH},
      {"title from null", 201, DISPATCH_PROPERTYPUT, {Variant::Null()}, DISP_E_TYPEMISMATCH},
      {"index too large",
       DISPID_VALUE,
       DISPATCH_PROPERTYGET,
       {Variant(int64_t{1} << 33)},
       DISP_E_OVERFLOW},
  };
  for (const Case& c : cases) {
    // The old text shows that a refused call still clears the result.
    Variant r(u"stale");
    EXPECT_EQ(Call(d, c.id, c.flags, c.args, &r), c.hr) << c.what;
    EXPECT_TRUE(r.IsEmpty()) << c.what;
  }
  EXPECT_EQ(things->calls_, 0);  // no member ran
}

TEST(DispatchTest, GuardClearsOutValuesAndRecordsErrorInformation) {
  auto things = MakeObject<TThings>(3);
  // Error information stays with the thread until it is taken, so leftovers of earlier tests are
  // removed first.
  ClearErrorInfo();

  std::u16string text = u"stale";
  EXPECT_EQ(things->get_Broken(&text), E_UNEXPECTED);
  // The guard empties a string on failure, so the caller never sees the old text as a result.
  EXPECT_EQ(text, u"");
  auto info = TakeErrorInfo();
  ASSERT_TRUE(info);
  // The information names the interface whose member failed, not the class.
  EXPECT_EQ(info->iid, IThings::IID);
  EXPECT_EQ(info->description, u"list index out of bounds");
  EXPECT_EQ(info->source, u"");
  EXPECT_FALSE(TakeErrorInfo());  // taking clears it

  int32_t number = 7;
  EXPECT_EQ(things->get_BrokenNumber(&number), E_UNEXPECTED);
  EXPECT_EQ(number, 7);  // numbers are written only on success
  EXPECT_EQ(TakeErrorInfo()->description, u"Unknown failure");

  // A failure code of its own passes through with its help context; a
  // non-failure code still reports E_UNEXPECTED.
  bool flag = true;
  EXPECT_EQ(things->get_Denied(&flag), MakeResult(0x80070005));
  info = TakeErrorInfo();
  EXPECT_EQ(info->description, u"Access denied");
  EXPECT_EQ(info->helpContext, 77u);
  EXPECT_EQ(things->get_Odd(&number), E_UNEXPECTED);

  // Both values start out filled, so finding them empty proves that the guard cleared them; Split
  // itself throws before it writes.
  Variant head(u"stale"), tail(u"stale");
  EXPECT_EQ(things->Split(u"nospace", &head, &tail), E_UNEXPECTED);
  EXPECT_TRUE(head.IsEmpty());
  EXPECT_TRUE(tail.IsEmpty());

  // The same through dispatch.
  Variant r;
  EXPECT_EQ(Call(things.get(), 204, DISPATCH_PROPERTYGET, {}, &r), E_UNEXPECTED);
  EXPECT_EQ(TakeErrorInfo()->iid, IThings::IID);

  auto support = things.As<ISupportErrorInfo>();
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IThings::IID), S_OK);
  // The question is about the interfaces of this object. IThing belongs to the items, and the
  // answer no is S_FALSE, which is not an error code.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IThing::IID), S_FALSE);
}

TEST(DispatchTest, ErrorInformationBelongsToOneThread) {
  auto things = MakeObject<TThings>(1);
  std::u16string text;
  ClearErrorInfo();
  // The failure happens and is read on the second thread, using the same object. Joining it before
  // the last check makes sure that it has happened by then.
  std::thread([&] {
    EXPECT_EQ(things->get_Broken(&text), E_UNEXPECTED);
    EXPECT_TRUE(TakeErrorInfo());
  }).join();
  EXPECT_FALSE(TakeErrorInfo());
}

TEST(DispatchTest, QueryInterfaceAnswersTheListedInterfacesAndOneIdentity) {
  auto things = MakeObject<TThings>(2);
  ComPtr<IUnknown> a = things.As<IUnknown>();
  // The second pointer takes a detour through the enumerator. COM requires the same IUnknown
  // pointer whichever interface the question is put to, as callers compare identity that way.
  ComPtr<IUnknown> b = things.As<IItemEnumerator>().As<IUnknown>();
  EXPECT_TRUE(a);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(things.As<IDispatch>());
  EXPECT_TRUE(things.As<IThings>());
  EXPECT_TRUE(things.As<IItemEnumerator>());
  // Starting with a pointer that is not null makes the check below mean something: a refused query
  // has to set it to null.
  void* out = &out;
  EXPECT_EQ(things->QueryInterface(IEnumVARIANT::IID, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(things->QueryInterface(Guid::Literal("{828C5E76-F3D4-4D55-AF86-5C1E35B861CA}"), &out),
            S_OK);
  // A successful query adds a reference, and a raw pointer does not give it back by itself.
  static_cast<IUnknown*>(out)->Release();
  EXPECT_FALSE(things.As<IThing>());
}

TEST(DispatchTest, ObjectsAreCountedAndFreedWithTheLastReference) {
  // Only the difference is checked, because other objects may be alive when the test starts.
  uint64_t before = LiveObjectCount();
  {
    auto things = MakeObject<TThings>(2);
    ComPtr<IThing> item;
    ASSERT_EQ(things->get_Item(0, &item), S_OK);
    // The two are the collection and the one item read so far.
    EXPECT_EQ(LiveObjectCount(), before + 2);
    ComPtr<IThing> again;
    ASSERT_EQ(things->get_Item(0, &again), S_OK);
    // Both items are held at the same time, so equal addresses would mean the same object.
    EXPECT_NE(item.get(), again.get());  // every read makes a new object
  }
  EXPECT_EQ(LiveObjectCount(), before);
}

// Enumerator scripts: N Next(celt) with the item ids expected, S Skip(celt),
// R Reset, C Count := celt (the collection changes under the cursor),
// E _NewEnum, K Next on a Clone.
struct Step {
  char op;
  // The meaning depends on the operation: how many items to fetch or skip, or the new count for C.
  // R and E do not use it.
  uint32_t celt;
  // This is compared for N, K and S. R and E must always give S_OK, and C makes no call that
  // returns a code.
  HRESULT hr;
  // The number of ids is also the number of items that must be reported as fetched.
  std::vector<int> items;
};
struct Script {
  const char* what;
  int32_t count;
  std::vector<Step> steps;
};

TEST(EnumeratorTest, CursorFollowsTheNextSkipResetCloneRules) {
  // A skip that goes too far puts the cursor on count - 1. With three items Skip(5) rests on 2, so
  // Next still gives item 2. With none it rests on -1, and Next gives nothing even after the count
  // has grown to 2, until Reset puts the cursor at 0. At the end of two items even Skip(0) goes
  // back to item 1.
  const Script scripts[] = {
      {"Next past the end", 2, {{'N', 3, S_FALSE, {0, 1}}, {'N', 1, S_FALSE, {}}}},
      {"Next in steps", 3, {{'N', 1, S_OK, {0}}, {'N', 2, S_OK, {1, 2}}, {'N', 1, S_FALSE, {}}}},
      {"Next of none", 3, {{'N', 0, S_OK, {}}, {'N', 1, S_OK, {0}}}},
      {"Skip past the end rests on the last item",
       3,
       {{'S', 5, S_FALSE, {}}, {'N', 1, S_OK, {2}}, {'N', 1, S_FALSE, {}}}},
      {"Skip to the last item",
       3,
       {{'S', 2, S_OK, {}}, {'S', 0, S_OK, {}}, {'N', 2, S_FALSE, {2}}}},
      {"Skip after the end goes back to the last item",
       2,
       {{'N', 2, S_OK, {0, 1}}, {'S', 0, S_FALSE, {}}, {'N', 1, S_OK, {1}}}},
      {"Skip on an empty collection parks the cursor at -1",
       0,
       {{'S', 1, S_FALSE, {}},
        {'C', 2, S_OK, {}},
        {'N', 1, S_FALSE, {}},
        {'R', 0, S_OK, {}},
        {'N', 1, S_OK, {0}}}},
      {"Reset starts again", 2, {{'N', 2, S_OK, {0, 1}}, {'R', 0, S_OK, {}}, {'N', 1, S_OK, {0}}}},
      {"NewEnum resets the cursor",
       2,
       {{'N', 1, S_OK, {0}}, {'E', 0, S_OK, {}}, {'N', 1, S_OK, {0}}}},
      {"Clone shares the cursor",
       3,
       {{'K', 1, S_OK, {0}}, {'N', 1, S_OK, {1}}, {'K', 2, S_FALSE, {2}}}},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    // Each script gets a new collection, because the cursor is part of it and would carry over.
    auto things = MakeObject<TThings>(s.count);
    ComPtr<IItemEnumerator> e = things.As<IItemEnumerator>();
    ASSERT_TRUE(e);
    for (const Step& step : s.steps) {
      SCOPED_TRACE(std::string(1, step.op) + std::to_string(step.celt));
      // One slot more than asked for shows whether Next writes too far, and gives a valid array
      // when nothing is asked for.
      std::vector<Variant> out(step.celt + 1, Variant(u"untouched"));
      // A value no script expects shows that Next really writes the count, also when it is zero.
      uint32_t fetched = 999;
      switch (step.op) {
        case 'N': EXPECT_EQ(e->Next(step.celt, out.data(), &fetched), step.hr); break;
        case 'K': {
          ComPtr<IItemEnumerator> clone;
          ASSERT_EQ(e->Clone(&clone), S_OK);
          // The clone is the same object with one more reference, so reading through it moves the
          // cursor of the original.
          EXPECT_EQ(clone.get(), e.get());
          EXPECT_EQ(clone->Next(step.celt, out.data(), &fetched), step.hr);
          break;
        }
        case 'S': EXPECT_EQ(e->Skip(step.celt), step.hr); break;
        case 'R': EXPECT_EQ(e->Reset(), S_OK); break;
        case 'C': things->count_ = static_cast<int32_t>(step.celt); break;
        case 'E': {
          ComPtr<IUnknown> u;
          ASSERT_EQ(things->get__NewEnum(&u), S_OK);
          EXPECT_EQ(u, things.As<IUnknown>());
          break;
        }
      }
      // The other operations fetch nothing, so there are no items to compare.
      if (step.op != 'N' && step.op != 'K') continue;
      ASSERT_EQ(fetched, step.items.size());
      for (size_t i = 0; i < step.items.size(); ++i) {
        ASSERT_EQ(out[i].Type(), VarType::Dispatch);
        ComPtr<IThing> item = out[i].AsDispatch().As<IThing>();
        ASSERT_TRUE(item);
        int32_t id = -1;
        item->get_Id(&id);
        EXPECT_EQ(id, step.items[i]);
      }
      // The slot behind the last item fetched keeps its old value, also when fewer came than were
      // asked for: Next(3) on two items leaves the third slot alone.
      EXPECT_EQ(out[step.items.size()].AsString(), u"untouched");
    }
  }
}

TEST(EnumeratorTest, NextAcceptsANullFetchedCount) {
  auto things = MakeObject<TThings>(1);
  Variant v[2];
  // Two items are asked for and one exists. S_FALSE is then the only sign of the shortfall, as no
  // count is returned.
  EXPECT_EQ(things->Next(2, v, nullptr), S_FALSE);
  EXPECT_EQ(v[0].Type(), VarType::Dispatch);
  // The array itself is required. The cursor is at the end by now, and the missing pointer is
  // still what gets reported.
  EXPECT_EQ(things->Next(1, nullptr, nullptr), E_POINTER);
}

}  // namespace
}  // namespace tamlor
