// The test server loaded at run time through a temporary class registry:
// creation by ProgID, late-bound calls across the library boundary, the
// lifetime of children, the errors of creation, the registry file and the
// registration tool.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/automation/automation.h"
#include "tests/automation/server/test_interfaces.h"

namespace tamlor {
namespace {

namespace fs = std::filesystem;
using testserver::IParts;
using testserver::IWidgets;

// The two server paths are built from this one during static initialization, which follows the
// order of definition within a file, so it must stay above them.
const fs::path kOut = TAMLOR_OUT_DIR;
const fs::path kServer = kOut / "testservers" / "tamlortest.so";
const fs::path kPlain = kOut / "testservers" / "notaserver.so";

// A file that is missing or cannot be opened reads as an empty string, so a comparison with
// expected text fails instead of throwing.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  // The stream is a temporary that is flushed and closed at the end of this statement, so the file
  // is complete before the next step reads it. Earlier content is replaced.
  std::ofstream(p, std::ios::binary) << text;
}

// Each test gets its own folder and registry file; the environment is put
// back afterwards.
class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = (fs::temp_directory_path() / "tamlor-automation-XXXXXX").string();
    // mkdtemp overwrites the six X characters in the string itself, so it needs a writable buffer,
    // and dir_ can take the name only after the call.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    registry_ = dir_ / "classes";
    for (const char* name : {"TAMLOR_CLASS_REGISTRY", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
      const char* v = std::getenv(name);
      // The value is copied because the pointer from getenv may not survive the later setenv
      // calls. An empty optional records that the variable was unset, which differs from being set
      // to empty text.
      saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
    }
    setenv("TAMLOR_CLASS_REGISTRY", registry_.c_str(), 1);
    // Taken as a baseline so that the leak check compares a difference and does not assume the
    // process starts with no live objects.
    objectsBefore_ = LiveObjectCount();
  }
  // Runs after the locals of the test body are destroyed, so objects a test still held in its own
  // variables are already released when the count is compared.
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    fs::remove_all(dir_);
    EXPECT_EQ(LiveObjectCount(), objectsBefore_) << "objects leaked";
  }

  // The ASSERT inside this helper returns from the helper alone; a test that calls it carries on
  // even when registration failed. The record goes to the registry file that SetUp named in the
  // environment.
  void RegisterTestServer() { ASSERT_EQ(ServerLibrary::Load(kServer).Register(), S_OK); }

  fs::path dir_, registry_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  uint64_t objectsBefore_ = 0;
};

TEST_F(ServerTest, CreatedByProgIdAndCalledLateBound) {
  RegisterTestServer();
  AutoObject root = AutoObject::Create("tamlortest.WIDGETS");  // letter case ignored
  // A property with arguments, a put, a method with an out argument.
  EXPECT_EQ(root.Get("Cell", 2, 5).AsString(), u"r2c5:widgets");
  // The member is written as "label" and read back as "Label", so this also covers member lookup
  // that ignores letter case.
  root.Put("label", u"gears");
  EXPECT_EQ(root.Get("Label").AsString(), u"gears");
  Variant text;
  // The variant passes the address of text, which the member fills in. text must therefore outlive
  // the call.
  root.Call("Describe", Variant::ByRef(&text));
  EXPECT_EQ(text.AsString(), u"<widgets label=\"gears\" count=\"3\"/>");
  // Indexes as a double and as text reach the member as integers.
  EXPECT_EQ(root.Obj("Item", 1.0).Get("Name").AsString(), u"gears #1");
  EXPECT_EQ(root.Obj("Item", u"2").Get("name").AsString(), u"gears #2");
  // The size is 3, so index 7 lies past the end. The collection still returns an object, and it is
  // the name that comes back empty.
  EXPECT_EQ(root.Obj("Item", 7).Get("Name").AsString(), u"");
  // The server finds its own file.
  EXPECT_EQ(root.Get("DataFolder").AsString(),
            WidenUtf8((kServer.parent_path() / "TamlorTest/").string()));
  // The typed interface is reachable across the boundary too.
  ComPtr<IWidgets> typed = root.get().As<IWidgets>();
  ASSERT_TRUE(typed);
  int32_t count = 0;
  EXPECT_EQ(typed->get_Count(&count), S_OK);
  EXPECT_EQ(count, 3);
}

TEST_F(ServerTest, EnumeratesThroughNewEnum) {
  RegisterTestServer();
  AutoObject root = AutoObject::Create("TamlorTest.Widgets");
  std::vector<Variant> none;
  ComPtr<IUnknown> unknown;
  // The enumerator is requested by its reserved dispatch id with no arguments, which is how a
  // late-bound "for each" obtains it.
  ASSERT_EQ(root.Invoke(DISPID_NEWENUM, DISPATCH_PROPERTYGET, none).ToUnknown(&unknown), S_OK);
  ComPtr<IEnumVARIANT> widgets = unknown.As<IEnumVARIANT>();
  ASSERT_TRUE(widgets);
  EXPECT_FALSE(unknown.As<IItemEnumerator>());  // the root answers IEnumVARIANT only
  Variant items[4];
  uint32_t fetched = 0;
  // Four items are requested and three exist, so the answer is S_FALSE, a success code meaning
  // fewer than asked. The fetched count tells how many entries of the array are valid.
  EXPECT_EQ(widgets->Next(4, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(AutoObject(items[i].AsDispatch()).Get("Index").AsInt32(), i);
  }

  // A child collection answers IItemEnumerator and not IEnumVARIANT.
  AutoObject parts = root.Obj("Item", 1).Obj("Parts");
  // This time the member is looked up by name, while the root was asked by dispatch id. The same
  // unknown variable is filled again and now refers to the parts.
  ASSERT_EQ(parts.Invoke("_NewEnum", DISPATCH_PROPERTYGET, none).ToUnknown(&unknown), S_OK);
  EXPECT_FALSE(unknown.As<IEnumVARIANT>());
  ComPtr<IItemEnumerator> e = unknown.As<IItemEnumerator>();
  ASSERT_TRUE(e);
  Variant part;
  // Skipping one item passes part 0, so the next fetch gives part 1. The null third argument is
  // accepted here because a single item is requested.
  EXPECT_EQ(e->Skip(1), S_OK);
  EXPECT_EQ(e->Next(1, &part, nullptr), S_OK);
  EXPECT_EQ(AutoObject(part.AsDispatch()).Get("Name").AsString(), u"part 1 of widget 1");
}

TEST_F(ServerTest, FailingMemberGivesUnexpectedWithErrorInformation) {
  RegisterTestServer();
  AutoObject root = AutoObject::Create("TamlorTest.Widgets");
  // A try block is used instead of EXPECT_THROW because the contents of the error are examined.
  // FAIL ends the test if nothing is thrown.
  try {
    root.Get("Fail");
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    // The member throws a plain runtime_error, which carries no result code. Its guard reports
    // E_UNEXPECTED and keeps the text as the description, while the source comes from the class's
    // ErrorSource override.
    EXPECT_EQ(e.code(), E_UNEXPECTED);
    EXPECT_EQ(e.info().iid, IWidgets::IID);
    EXPECT_EQ(e.info().description, u"widget failure");
    EXPECT_EQ(e.info().source, u"TamlorTest.Widgets");
    EXPECT_STREQ(e.what(), "widget failure");
  }
  // A member's own failure code passes through.
  try {
    root.Put("Size", -1);
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    // The member threw an AutomationError this time, so its own code arrives in place of
    // E_UNEXPECTED.
    EXPECT_EQ(e.code(), E_INVALIDARG);
    EXPECT_EQ(e.info().description, u"Size must not be negative");
  }
  // Errors of the call itself.
  try {
    root.Get("NoSuchMember");
    FAIL() << "no error";
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.code(), DISP_E_UNKNOWNNAME);
    EXPECT_STREQ(e.what(), "Looking up member \"NoSuchMember\" failed: 0x80020006 (unknown name)");
  }
  // Cell takes a row and a column, and one argument is given.
  EXPECT_THROW(root.Get("Cell", 1), AutomationError);
}

TEST_F(ServerTest, ChildrenKeepTheRootAlive) {
  RegisterTestServer();
  ServerLibrary lib = ServerLibrary::Load(kServer);
  // Declared outside the inner block so that they outlive the root variable, which is released at
  // the closing brace.
  AutoObject item;
  AutoObject parts;
  {
    AutoObject root = AutoObject::Create("TamlorTest.Widgets");
    root.Put("Label", u"kept");
    item = root.Obj("Item", 0);
    // The widget for index 2 is a temporary that is gone after this statement. The parts
    // collection survives it because it holds the root directly.
    parts = root.Obj("Item", 2).Obj("Parts");
  }
  EXPECT_EQ(item.Get("Name").AsString(), u"kept #0");
  // Once the item is released, the parts collection alone keeps the root alive, and the calls
  // below prove that its reference is enough.
  item.Reset();
  EXPECT_EQ(parts.Get("Count").AsInt32(), 2);
  EXPECT_EQ(parts.Obj("Item", 0).Get("Name").AsString(), u"part 0 of widget 2");
  EXPECT_FALSE(lib.CanUnloadNow());
  // Releasing the last child also releases the root it held, which brings the count back to the
  // baseline and lets the library report that it can be unloaded.
  parts.Reset();
  // The fixture checks that every object, the root included, is gone.
  EXPECT_EQ(LiveObjectCount(), objectsBefore_);
  EXPECT_TRUE(lib.CanUnloadNow());
}

TEST_F(ServerTest, CreationFailuresAreToldApart) {
  RegisterTestServer();
  fs::path text = dir_ / "readme.so";
  WriteFile(text, "not a shared object\n");
  // Each record breaks creation at a later stage: the file is absent, the file is not a library,
  // the library has no entry point, or the real server does not know the class id. Names with no
  // record at all are covered in the table below.
  RegisterClasses(
      {{Guid::Literal("{6A1C7C1E-0000-4000-8000-000000000001}"), "Gone.Thing", "Apartment",
        dir_ / "gone.so"},
       {Guid::Literal("{6A1C7C1E-0000-4000-8000-000000000002}"), "Plain.Thing", "Apartment",
        kPlain},
       {Guid::Literal("{6A1C7C1E-0000-4000-8000-000000000003}"), "Text.Thing", "Apartment", text},
       {Guid::Literal("{6A1C7C1E-0000-4000-8000-000000000004}"), "Wrong.Thing", "Apartment",
        kServer}},
      std::nullopt);
  struct Case {
    const char* name;
    HRESULT hr;
    std::string message;
  };
  // Messages are searched for as substrings, so an entry may hold just the stable part. The text
  // after "Cannot load server file" is left out because it comes from the system's loader.
  const Case cases[] = {
      {"No.Such.Class", REGDB_E_CLASSNOTREG,
       "Class \"No.Such.Class\" is not registered (looked in " + registry_.string() + ")"},
      {"{00000000-1111-2222-3333-444444444444}", REGDB_E_CLASSNOTREG, "is not registered"},
      {"Gone.Thing", E_FILE_NOT_FOUND,
       "Server file \"" + (dir_ / "gone.so").string() + "\" does not exist"},
      {"Text.Thing", CO_E_DLLNOTFOUND, "Cannot load server file \"" + text.string() + "\": "},
      {"Plain.Thing", CO_E_ERRORINDLL,
       "Server file \"" + kPlain.string() + "\" has no entry point DllGetClassObject"},
      {"Wrong.Thing", CLASS_E_CLASSNOTAVAILABLE, "does not serve class {6A1C7C1E-"},
  };
  for (const Case& c : cases) {
    try {
      AutoObject::Create(c.name);
      // ADD_FAILURE records the problem and lets the loop go on to the remaining cases, where FAIL
      // would leave the test.
      ADD_FAILURE() << c.name << " was created";
    } catch (const AutomationError& e) {
      EXPECT_EQ(e.code(), c.hr) << c.name;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // No object exists yet to name a source, so the error carries the name the caller asked for.
      EXPECT_EQ(e.info().source, WidenUtf8(c.name));
    }
  }
  // The raw call reports the same through the thread's error information.
  ComPtr<IDispatch> d;
  // This form returns the code instead of throwing. The pointer stays null, and the details wait
  // on the thread until they are taken.
  EXPECT_EQ(CreateInstance("Plain.Thing", IDispatch::IID, d.ReceiveVoid()), CO_E_ERRORINDLL);
  EXPECT_FALSE(d);
  EXPECT_TRUE(TakeErrorInfo());
  // By class id, and for an interface the class lacks.
  EXPECT_EQ(CreateInstance(testserver::kClsidWidgets.ToString(), IParts::IID, d.ReceiveVoid()),
            E_NOINTERFACE);
  // The same class is then asked for an interface it does have, which shows that the failure above
  // came from the interface and not from the class id.
  EXPECT_EQ(CreateInstance(testserver::kClsidWidgets.ToString(), IDispatch::IID, d.ReceiveVoid()),
            S_OK);
  EXPECT_TRUE(d);
}

TEST_F(ServerTest, LoadingReadsNameAndFirstClassWithoutCreating) {
  uint64_t before = LiveObjectCount();
  ServerLibrary lib = ServerLibrary::Load(kServer);
  EXPECT_EQ(lib.Name(), "TamlorTest");
  EXPECT_EQ(lib.FirstClassId(), testserver::kClsidWidgets);
  EXPECT_EQ(lib.file(), kServer.lexically_normal());
  // The name and the first class id were both read above, yet the count is unchanged, so neither
  // query left an object behind.
  EXPECT_EQ(LiveObjectCount(), before);
  // The expected path ends in a slash. Path comparison treats "Selvan8/" and "Selvan8" as
  // different, so the trailing separator is part of what is checked.
  EXPECT_EQ(ServerDataFolder(kServer, "Selvan8"), kServer.parent_path() / "Selvan8/");

  try {
    ServerLibrary::Load(kPlain);
    FAIL();
  } catch (const AutomationError& e) {
    EXPECT_EQ(e.code(), CO_E_ERRORINDLL);
  }
}

TEST_F(ServerTest, RegistrationWritesAndRemovesRecords) {
  // The registry starts with a comment, a line of an unknown kind and a class line that lacks its
  // fields. All three must come through both registering and unregistering byte for byte.
  WriteFile(registry_, "# kept comment\nsomething\tthis layer\tdoes not know\nclass\tbroken\n");
  RegisterTestServer();
  RegisterTestServer();  // again: replaces, no duplicates
  // A loaded registry is a snapshot of the files, which is why it is loaded again after Unregister
  // below.
  ClassRegistry reg = ClassRegistry::Load();
  EXPECT_EQ(reg.ProgIds(),
            (std::vector<std::string>{"TamlorTest.Widgets", "TamlorTest.SecondWidgets"}));
  auto record = reg.FindProgId("TAMLORTEST.widgets");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->clsid, testserver::kClsidWidgets);
  EXPECT_EQ(record->threadingModel, "Apartment");
  EXPECT_EQ(record->server, kServer.lexically_normal());
  EXPECT_EQ(reg.FindClass(testserver::kClsidSecond)->progId, "TamlorTest.SecondWidgets");
  auto lib = reg.FindTypeLib(testserver::kLibId);
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->name, "TamlorTest");
  EXPECT_EQ(lib->version, "1.0");

  // The pattern is a regular expression that ignores letter case. Here ".*" can cover ".Second" as
  // well as ".", so both ProgIDs match. In the next pattern the single dot stands for one
  // character, which leaves just TamlorTest.Widgets.
  EXPECT_EQ(reg.MatchProgIds("tamlortest.*widgets").size(), 2u);
  EXPECT_EQ(reg.MatchProgIds("tamlortest.widgets"), std::vector<std::string>{"TamlorTest.Widgets"});
  EXPECT_TRUE(reg.MatchProgIds("widgets").empty());  // the whole name must match

  ASSERT_EQ(ServerLibrary::Load(kServer).Unregister(), S_OK);
  reg = ClassRegistry::Load();
  EXPECT_TRUE(reg.ProgIds().empty());
  EXPECT_FALSE(reg.FindTypeLib(testserver::kLibId));
  // Lines this layer does not understand survive the rewrites.
  EXPECT_EQ(ReadFile(registry_),
            "# kept comment\nsomething\tthis layer\tdoes not know\nclass\tbroken\n");

  // Tabs separate the fields of a record, so a tab inside a ProgID would shift the fields that
  // follow it. The second call shows that a name of 256 characters is refused as well.
  EXPECT_THROW(RegisterClasses({{Guid{}, "Bad\tName", "Apartment", kServer}}, std::nullopt),
               std::runtime_error);
  EXPECT_THROW(
      RegisterClasses({{Guid{}, std::string(256, 'a'), "Apartment", kServer}}, std::nullopt),
      std::runtime_error);
}

// A line with a huge ProgID once overflowed the stack of the pattern match at
// every start; it is skipped and the other lines still load and match.
TEST_F(ServerTest, OversizedProgIdLinesAreSkipped) {
  const std::string huge(100000, 'a');
  // The first line has the same shape as the second apart from its 100000-character ProgID, so the
  // length is what gets it skipped.
  WriteFile(registry_, "class\t{00000000-0000-0000-0000-0000000000B1}\t" + huge +
                           "\tApartment\t/x/huge.so\n"
                           "class\t{00000000-0000-0000-0000-0000000000B2}\tSelvan8.Spanish."
                           "Languages\tApartment\t/x/s.so\n");
  ClassRegistry reg = ClassRegistry::Load();
  EXPECT_EQ(reg.ProgIds(), std::vector<std::string>{"Selvan8.Spanish.Languages"});
  EXPECT_EQ(reg.MatchProgIds("^selvan8\\..*\\.languages$"),
            std::vector<std::string>{"Selvan8.Spanish.Languages"});
  // The nested repetition can make a backtracking matcher try very many splits of a run of "a".
  // The result is empty because the huge name was skipped and the remaining ProgID starts with
  // another letter.
  EXPECT_TRUE(reg.MatchProgIds("^(a|a)*$").empty());
}

TEST_F(ServerTest, PerUserRegistryComesBeforeTheSystemOnes) {
  // SetUp pointed this variable at a single file, so it has to be cleared before the search path
  // is built from the XDG variables. TearDown restores all three.
  unsetenv("TAMLOR_CLASS_REGISTRY");
  setenv("XDG_CONFIG_HOME", (dir_ / "user").c_str(), 1);
  // The middle entry is not an absolute path and has to be ignored, so it does not appear among
  // the expected files.
  setenv("XDG_CONFIG_DIRS",
         ((dir_ / "sys1").string() + ":relative:" + (dir_ / "sys2").string()).c_str(), 1);
  EXPECT_EQ(ClassRegistry::WritableFile(), dir_ / "user" / "tamlor" / "classes");
  // After the registries that ship with the program (beside it, or in its
  // installed library folder).
  std::vector<fs::path> expected =
      ClassRegistry::ProgramRegistries(fs::read_symlink("/proc/self/exe").parent_path());
  // Remembered before the user and system files are appended, so that the program's own registries
  // can be picked out again further down.
  const size_t shipped = expected.size();
  for (const char* f : {"user/tamlor/classes", "sys1/tamlor/classes", "sys2/tamlor/classes"})
    expected.push_back(dir_ / f);
  EXPECT_EQ(ClassRegistry::SearchPath(), expected);
  WriteFile(
      dir_ / "sys2/tamlor/classes",
      "class\t{00000000-0000-0000-0000-0000000000A1}\tShared.Thing\tApartment\t/sys/shared.so\n"
      "class\t{00000000-0000-0000-0000-0000000000A2}\tSystem.Only\tApartment\t/sys/only.so\n");
  // Registers the ProgID that the sys2 file also has, under another class id and server. The
  // record goes to the writable file under the user folder, which precedes sys2 in the search
  // path.
  RegisterClasses({{Guid::Literal("{00000000-0000-0000-0000-0000000000B1}"), "Shared.Thing",
                    "Apartment", "/user/shared.so"}},
                  std::nullopt);
  ClassRegistry reg = ClassRegistry::Load();
  EXPECT_EQ(reg.FindProgId("Shared.Thing")->server, "/user/shared.so");
  EXPECT_EQ(reg.FindProgId("System.Only")->server, "/sys/only.so");
  std::vector<std::string> ids = reg.ProgIds();
  // What the program's registries contain depends on the build, so their ProgIDs are counted
  // separately and removed from the front of the list. Two entries remain, because Shared.Thing is
  // listed once although two files define it.
  const size_t fromProgram =
      ClassRegistry::LoadFiles({expected.begin(), expected.begin() + shipped}).ProgIds().size();
  ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(fromProgram));
  EXPECT_EQ(ids, (std::vector<std::string>{"Shared.Thing", "System.Only"}));
}

// Runs the registration tool with the test registry; returns its exit code.
int RunTool(const std::string& args, const fs::path& registry, const fs::path& output) {
  // The paths added here are put in single quotes, but args goes to the shell as it stands, so
  // callers quote their own file names. The assignment in front applies to this one command, and
  // both output streams end in the same file.
  std::string cmd = "TAMLOR_CLASS_REGISTRY='" + registry.string() + "' '" +
                    (kOut / "tamlor-register").string() + "' " + args + " >'" + output.string() +
                    "' 2>&1";
  int status = std::system(cmd.c_str());
  // system returns a wait status and not the exit code itself: a tool that exits with 2 gives 512,
  // from which 2 is extracted. A tool ended by a signal gives -1, which matches none of the
  // expected codes.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ServerTest, RegistrationToolRegistersAndUnregisters) {
  fs::path out = dir_ / "out.txt";
  // Each run truncates the output file, so every ReadFile below sees the text of the latest run
  // alone.
  EXPECT_EQ(RunTool("'" + kServer.string() + "'", registry_, out), 0) << ReadFile(out);
  EXPECT_EQ(ReadFile(out), "tamlor-register: registered TamlorTest \"" + kServer.string() +
                               "\" in " + registry_.string() + "\n");
  // The tool ran in another process. Loading here reads the same file through the fixture's
  // environment, which shows that the record reached the disk.
  EXPECT_TRUE(ClassRegistry::Load().FindProgId("TamlorTest.Widgets"));

  EXPECT_EQ(RunTool("-u '" + kServer.string() + "'", registry_, out), 0) << ReadFile(out);
  EXPECT_FALSE(ClassRegistry::Load().FindProgId("TamlorTest.Widgets"));

  EXPECT_EQ(RunTool("'" + kPlain.string() + "'", registry_, out), 1);
  EXPECT_EQ(ReadFile(out), "tamlor-register: Server file \"" + kPlain.string() +
                               "\" has no entry point DllGetClassObject\n");
  EXPECT_EQ(RunTool("'" + (dir_ / "missing.so").string() + "'", registry_, out), 1);
  EXPECT_NE(ReadFile(out).find("does not exist"), std::string::npos);
  // These are no arguments, an unknown option, -u without a file, and two files. Usage errors exit
  // with 2, while failures on a properly given file exit with 1.
  for (const char* bad : {"", "-x file", "-u", "a b"}) {
    EXPECT_EQ(RunTool(bad, registry_, out), 2) << bad;
    EXPECT_NE(ReadFile(out).find("usage: tamlor-register [-u] FILE\n"), std::string::npos) << bad;
  }
  // A registry that cannot be written is reported, not ignored.
  fs::path blocked = dir_ / "file-not-folder";
  // A regular file stands where the registry's folder would be, so creating the folder fails even
  // for a privileged user, whom permission bits would not stop.
  WriteFile(blocked, "");
  EXPECT_EQ(RunTool("'" + kServer.string() + "'", blocked / "classes", out), 1);
  EXPECT_NE(ReadFile(out).find("Cannot create the folder of the class registry"), std::string::npos)
      << ReadFile(out);
}

// Uses no fixture because it reads the registry that lies beside the built servers, not a
// temporary one.
TEST(BuildRegistrationTest, BuildRegistersTheTestServer) {
  ClassRegistry reg = ClassRegistry::LoadFiles({kOut / "testservers" / "class-registry"});
  auto record = reg.FindProgId("TamlorTest.Widgets");
  ASSERT_TRUE(record);
  // Both paths are resolved first, since the record may spell the same file differently, for
  // example through a symbolic link. canonical throws if either file does not exist.
  EXPECT_EQ(fs::canonical(record->server), fs::canonical(kServer));
}

}  // namespace
}  // namespace tamlor
