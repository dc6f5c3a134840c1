#include "forms_cli.h"

#include <charconv>
#include <istream>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "kernel/code_pages.h"
#include "kernel/engine.h"
#include "kernel/language_options.h"
#include "kernel/language_tables.h"
#include "kernel/module_toolkit.h"
#include "kernel/tamlor_unicode.h"
#include "kernel/text.h"
#include "kernel/typing.h"
#include "languages/registry.h"
#include "open_database.h"
#include "selvan8/morpho.h"
#include "tools/cli/options.h"
#include "tools/cli/terminal_text.h"

namespace tamlor {
namespace {

constexpr int kLastCode = kFirstUnusedTenseCode - 1;

const char* const kUsage =
    "usage: tamlor-forms [--pronouns] [--display] [--db FILE] [--option S/K=V]... LANGUAGE VERB\n"
    "                    [CODE...]\n"
    "       tamlor-forms --guess [--db FILE] [--option S/K=V]... LANGUAGE FORM\n"
    "  --guess   the verbs FORM may belong to: NAME TAB TENSE.PERSON TAB PERCENT%,\n"
    "            the nearest verb of the database last (NAME TAB \"next word\")\n"
    "  --display as the page shows the forms: the language's own letters and scripts\n"
    "  LANGUAGE  language id, SIL code or unit code (1, SPA, esp)\n"
    "  VERB      the verb in UTF-8, or - to read verbs from standard input\n"
    "  CODE      tense codes 0..244 (default: every code that yields forms)\n"
    "  --option SECTION/KEY=VALUE\n"
    "            a key of configuration.ini set for this run (repeatable; the\n"
    "            others keep their defaults): --option portugues/brazil=3\n";

struct Request {
  bool pronouns = false;
  bool display = false;
  bool guess = false;
  std::string db;
  int language = 0;
  std::string verb;
  std::vector<int> codes;
  std::vector<std::string> options;
};

// Reads the --option values "section/key=value" into a table of the
// configuration; false with a message for a value of another shape, an
// unknown section or key, or a value that is no number.
bool ParseOptionValues(const std::vector<std::string>& given,
                       std::map<std::pair<std::string, std::string>, std::string>& table,
                       std::ostream& err) {
  for (const std::string& text : given) {
    const size_t equals = text.find('=');
    const size_t slash = text.rfind('/', equals);
    if (equals == std::string::npos || slash == std::string::npos || slash == 0 ||
        slash + 1 == equals) {
      err << "tamlor-forms: an option is written SECTION/KEY=VALUE, not \"" << text << "\"\n";
      return false;
    }
    std::string section = text.substr(0, slash);
    std::string key = text.substr(slash + 1, equals - slash - 1);
    const std::string value = text.substr(equals + 1);
    if (FindOption(section, key) == nullptr) {
      err << "tamlor-forms: there is no option \"" << key << "\" in section \"" << section
          << "\"\n";
      return false;
    }
    int number = 0;
    const auto read = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || read.ec != std::errc() || read.ptr != value.data() + value.size()) {
      err << "tamlor-forms: the value of option \"" << section << "/" << key
          << "\" is not a whole number: \"" << value << "\"\n";
      return false;
    }
    table[{std::move(section), std::move(key)}] = value;
  }
  return true;
}

// The tense code of an argument, or -1 when it is not a number in 0..244.
int ParseCode(const std::string& s) {
  if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos)
    return -1;
  const int code = std::stoi(s);
  return code <= kLastCode ? code : -1;
}

// Fills the request; false with a message on err for bad usage.
bool ParseArgs(const std::vector<std::string>& positional, Request& req, std::ostream& err) {
  if (positional.size() < 2) {
    err << kUsage;
    return false;
  }
  req.language = FindLanguageId(positional[0]);
  if (req.language == 0) {
    err << "tamlor-forms: unknown language \"" << positional[0]
        << "\" (give an id, SIL code or unit code)\n";
    return false;
  }
  req.verb = positional[1];
  if (req.guess) {
    if (positional.size() > 2 || req.pronouns || req.display) {
      err << "tamlor-forms: --guess takes a language and one form\n" << kUsage;
      return false;
    }
    return true;
  }
  if (req.verb.empty()) {
    err << "tamlor-forms: the verb is empty\n";
    return false;
  }
  for (size_t i = 2; i < positional.size(); ++i) {
    const int code = ParseCode(positional[i]);
    if (code < 0) {
      err << "tamlor-forms: tense code \"" << positional[i] << "\" is not a number in 0.."
          << kLastCode << "\n";
      return false;
    }
    req.codes.push_back(code);
  }
  return true;
}

// The typed word in the language's notation; false with a message when the
// notation has no place for one of its letters.
bool ToEightBit(int language, const std::string& utf8, Text& text, std::ostream& err) {
  try {
    text = TypedToInternalUtf8(language, utf8);
    return true;
  } catch (const TypingError& e) {
    err << "tamlor-forms: \"" << EscapeControls(utf8) << "\" is refused: " << e.what() << "\n";
    return false;
  }
}

// False with a message when the engine refuses the word outright.
bool AcceptedWord(const std::string& utf8, const Text& verb, std::ostream& err) {
  try {
    CheckVerbWord(verb);
    return true;
  } catch (const std::invalid_argument& e) {
    err << "tamlor-forms: the verb \"" << EscapeControls(utf8) << "\" is refused: " << e.what()
        << "\n";
    return false;
  }
}

// Prints the lines of one verb; false when the word is not a verb of the language.
bool PrintVerb(const Request& req, const std::string& verbUtf8, const Text& verb, bool withVerb,
               std::ostream& out, std::ostream& err) {
  RequestScope request;  // the verb analysed once for all its codes
  if (AnalyseVerb(req.language, verb) == 0 && req.language != 19 && req.language != 60) {
    err << "tamlor-forms: \"" << EscapeControls(verbUtf8) << "\" is not a verb of "
        << Win1252ToUtf8(LanguageName(req.language)) << "\n";
    return false;
  }
  static const std::vector<int> kEveryCode = [] {
    std::vector<int> every;
    for (int c = 0; c <= kLastCode; ++c) every.push_back(c);
    return every;
  }();
  const bool all = req.codes.empty();
  const std::vector<int>& codes = all ? kEveryCode : req.codes;
  // The verb's lines go out in one write; what was built before a failure
  // still goes out.
  static std::string lines;
  lines.clear();
  auto flush = [&] { out.write(lines.data(), static_cast<std::streamsize>(lines.size())); };
  try {
    uint8_t found = 0;
    ForEachTenseForms(req.language, codes, verb, req.pronouns, found,
                      [&](int code, const Text& forms, const Text& column) {
                        if (all && forms.empty()) return;
                        const Text& text = req.pronouns ? column : forms;
                        if (withVerb) lines.append(EscapeControls(verbUtf8)).append(1, '\t');
                        char number[16];
                        const auto written = std::to_chars(number, number + sizeof number, code);
                        lines.append(number, written.ptr).append(1, '\t');
                        if (req.display)
                          lines.append(DisplayForms(req.language, text));
                        else
                          AppendWin1252AsUtf8(lines, text);
                        lines.append(1, '\n');
                      });
  } catch (...) {
    flush();
    throw;
  }
  flush();
  return true;
}

// Appends the guesses of one form to lines as the morphology objects serve
// them: every line of the guess list with its name, information and
// percentage, the last (the nearest verb) as "next word".
void AppendGuesses(TMorpho& morpho, const std::string& formUtf8, const Text& form, bool withForm,
                   std::string& lines) {
  morpho.Word = form;
  const Text list = morpho.GetGuessList();
  std::vector<std::string_view> guesses;  // the CR LF-terminated lines of the list
  for (size_t pos = 0; pos < list.size();) {
    size_t end = list.find("\r\n", pos);
    if (end == Text::npos) end = list.size();
    guesses.push_back(std::string_view(list).substr(pos, end - pos));
    pos = end + 2;
  }
  const int count = guesses.empty() ? 0 : static_cast<int>(guesses.size()) - 1;
  const std::string shownForm = withForm ? EscapeControls(formUtf8) : std::string();
  for (int i = 0; i <= count; ++i) {
    const std::string_view line =
        static_cast<size_t>(i) < guesses.size() ? guesses[static_cast<size_t>(i)] : "";
    if (withForm) lines.append(shownForm).append(1, '\t');
    AppendWin1252AsUtf8(lines, TBaseMorpho::GetGuessName(line));
    lines.append(1, '\t');
    if (i < count) {
      lines.append(TBaseMorpho::GetGuessInfo(line)).append(1, '\t');
      char number[16];
      const auto written =
          std::to_chars(number, number + sizeof number, TBaseMorpho::GetGuessPercentage(line));
      lines.append(number, written.ptr).append("%\n");
    } else {
      lines.append("next word\n");
    }
  }
}

// Prints the guesses of each form read: the output goes out in pieces of
// about 64 KiB, and what was made before a failure still goes out.
class GuessPrinter {
 public:
  explicit GuessPrinter(std::ostream& out) : out_(out) {}
  ~GuessPrinter() { Flush(); }
  GuessPrinter(const GuessPrinter&) = delete;
  GuessPrinter& operator=(const GuessPrinter&) = delete;
  void Print(TMorpho& morpho, const std::string& formUtf8, const Text& form, bool withForm) {
    AppendGuesses(morpho, formUtf8, form, withForm, lines_);
    if (lines_.size() >= kPiece) Flush();
  }
  void Flush() {
    out_.write(lines_.data(), static_cast<std::streamsize>(lines_.size()));
    lines_.clear();
  }

 private:
  static constexpr size_t kPiece = 64 * 1024;
  std::ostream& out_;
  std::string lines_;
};

}  // namespace

int RunFormsTool(const std::vector<std::string>& args, const std::string& exeDir,
                 const std::string& envDb, std::istream& in, std::ostream& out, std::ostream& err) {
  // The engine's state (the open verb database, the options) is the
  // process's: one run at a time, whichever threads call.
  static std::mutex engineLock;
  std::lock_guard<std::mutex> lock(engineLock);
  RegisterBuiltInLanguages();
  Request req;
  ToolOptions options("tamlor-forms", kUsage);
  options.Flag("pronouns", &req.pronouns)
      .Flag("guess", &req.guess)
      .Flag("display", &req.display)
      .Value("db", &req.db, "a file name")
      .Values("option", &req.options, "SECTION/KEY=VALUE");
  std::vector<std::string> positional;
  if (const auto status = options.Parse(args, positional, out, err)) return *status;
  if (!ParseArgs(positional, req, err)) return 2;
  std::map<std::pair<std::string, std::string>, std::string> optionTable;
  if (!ParseOptionValues(req.options, optionTable, err)) return 2;

  std::string db = !req.db.empty() ? req.db : !envDb.empty() ? envDb : exeDir + "/selvan8/verb.db";
  std::string why;
  if (!OpenFormsDatabase(db, why)) {
    err << "tamlor-forms: cannot open the verb database " << db;
    if (!why.empty()) err << ": " << why;
    err << "\n";
    return 2;
  }
  if (optionTable.empty()) {
    ResetOptionsToDefaults();
  } else {
    LoadOptions([&optionTable](std::string_view section,
                               std::string_view key) -> std::optional<std::string> {
      const auto found = optionTable.find({std::string(section), std::string(key)});
      if (found == optionTable.end()) return std::nullopt;
      return found->second;
    });
  }

  // A verb is measured by the engine; a form to guess from only here.
  if (req.guess && req.verb != "-" && req.verb.size() > kMaxInputLineBytes) {
    err << "tamlor-forms: the form is longer than " << kMaxInputLineBytes << " bytes\n";
    return 2;
  }
  // Lines of standard input: one longer than the limit is reported and
  // skipped, the others are still printed.
  int lineNumber = 0;
  int status = 0;
  std::string line;
  const auto nextLine = [&] {
    for (;;) {
      const LineRead read = ReadBoundedLine(in, line);
      if (read == LineRead::kEnd) return false;
      ++lineNumber;
      if (read == LineRead::kLine) return true;
      err << "tamlor-forms: line " << lineNumber << " is longer than " << kMaxInputLineBytes
          << " bytes; it is skipped\n";
      status = 2;
    }
  };

  if (req.guess) {
    TMorpho morpho;
    morpho.SetLanguage(req.language);
    if (req.verb != "-") {
      Text form;
      if (!ToEightBit(req.language, req.verb, form, err)) return 2;
      GuessPrinter(out).Print(morpho, req.verb, form, false);
      return 0;
    }
    GuessPrinter printer(out);
    while (nextLine()) {
      Text form;
      if (ToEightBit(req.language, line, form, err)) printer.Print(morpho, line, form, true);
    }
    return status;
  }

  if (req.verb != "-") {
    Text verb;
    if (!ToEightBit(req.language, req.verb, verb, err) || !AcceptedWord(req.verb, verb, err))
      return 2;
    return PrintVerb(req, req.verb, verb, false, out, err) ? 0 : 1;
  }
  while (nextLine()) {
    if (line.empty()) continue;
    Text verb;
    if (!ToEightBit(req.language, line, verb, err)) continue;
    if (AcceptedWord(line, verb, err))
      PrintVerb(req, line, verb, true, out, err);
    else
      status = 2;  // the other lines are still printed
  }
  return status;
}

}  // namespace tamlor
