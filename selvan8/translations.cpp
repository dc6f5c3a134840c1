/*
 * Serves the headwords of one source language at a time, each with its translations. Setting the
 * language code comes first: it resolves the code to an id and has reader_ fill its word list, and
 * count_ then bounds each index used on that list. An index goes through Entry to the reader, and
 * the text that comes back is either handed out as it is or split into lines by a TTranslation.
 * The language list is independent of this selection and goes through a cache file.
 */
#include "selvan8/translations.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "kernel/code_pages.h"
#include "kernel/language_tables.h"
#include "kernel/typing.h"
#include "languages/registry.h"

namespace tamlor {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLanguageListFile = "langlist.txt";

WideText Widen(const Text& text) { return AnsiToUnicodeCP(kAnsiCodePage, text); }

// An empty file still reads as success, so only a missing or unreadable one sends the caller on to
// its next source.
bool ReadFile(const fs::path& path, Text& text) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// Writes the file whole or not at all (a temporary file renamed over it).
bool WriteFile(const fs::path& path, const Text& text) {
  std::error_code ec;
  // The result is ignored on purpose: if the folder could not be made, opening the temporary file
  // fails and reports it.
  fs::create_directories(path.parent_path(), ec);
  fs::path temp = path;
  temp += ".new";
  {
    // The stream lives in its own block so that the file is closed before the rename, since
    // Windows normally refuses to rename an open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Flushing here brings a full disk to light while the old file is still in place.
    if (!out || !out.flush()) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  fs::rename(temp, path, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

}  // namespace

TTranslation::TTranslation(const Text& entry) : lines_(SplitLines(entry)) {}

HRESULT TTranslation::get_Name(std::u16string* v) {
  return Guarded(v, [&] { return lines_.empty() ? WideText() : Widen(lines_[0]); });
}

HRESULT TTranslation::get_translationcount(int32_t* v) {
  return Guarded(v, [&] { return static_cast<int32_t>(lines_.size()) - 1; });
}

HRESULT TTranslation::get_silcode(int32_t id, std::u16string* v) {
  return Guarded(v, [&] {
    if (id < 0 || static_cast<size_t>(id) + 1 >= lines_.size()) return WideText();
    const Text& line = lines_[static_cast<size_t>(id) + 1];
    // Without a colon find gives npos, and substr then returns the whole line as the code.
    return Widen(line.substr(0, line.find(':')));
  });
}

HRESULT TTranslation::get_Translation(int32_t id, std::u16string* v) {
  return Guarded(v, [&] {
    if (id < 0 || static_cast<size_t>(id) + 1 >= lines_.size()) return WideText();
    const Text& line = lines_[static_cast<size_t>(id) + 1];
    size_t colon = line.find(':');
    if (colon == Text::npos) return WideText();
    // The translation ends at a second colon if there is one: "AB:one:two" gives "one".
    size_t end = line.find(':', colon + 1);
    return Widen(line.substr(colon + 1, end == Text::npos ? Text::npos : end - colon - 1));
  });
}

// The argument is moved into folder_, so the later members must be built from folder_, which has
// to stay declared before them.
Ttranslations::Ttranslations(std::string dataFolder)
    : folder_(std::move(dataFolder)),
      location_(DefaultConfigurationLocation(folder_)),
      reader_(folder_) {
  RegisterBuiltInLanguages();  // the language codes come from the descriptors
}

Text Ttranslations::Entry(int32_t index) {
  if (sourceId_ <= 0 || index < 0 || index >= count_) return {};
  return reader_.GetWordRecord(sourceId_, index);
}

HRESULT Ttranslations::get_Count(int32_t* v) {
  return Guarded(v, [&] { return count_; });
}

HRESULT Ttranslations::get_Item(int32_t Index, ComPtr<ITranslation>* v) {
  // An index out of range is no error here: the client still gets an object, built from empty
  // text.
  return Guarded(v, [&] { return ComPtr<ITranslation>(MakeObject<TTranslation>(Entry(Index))); });
}

HRESULT Ttranslations::get__NewEnum(ComPtr<IUnknown>* v) {
  return Guarded(v, [&] { return NewEnum(); });
}

HRESULT Ttranslations::put_silcode(std::u16string value) {
  return GuardedCall([&] {
    code_ = UnicodeToAnsi(value);
    sourceId_ = 0;
    const Text wanted = UpperAscii(code_);
    for (int id = 1; id <= kMaxLanguageId; ++id) {
      // The loop does not stop at a match, so if two ids shared a code the higher one would win.
      if (UpperAscii(LanguageCode(id)) == wanted) sourceId_ = id;
    }
    if (sourceId_ <= 0) {
      count_ = 0;
      return;
    }
    if (!reader_.Usable()) {
      throw std::runtime_error("The translation files \"trans.key\" and \"trans.txt\" of \"" +
                               folder_ + "\" cannot be opened");
    }
    // This call also replaces the list that the index members read, so count_ and the list must
    // change together.
    count_ = reader_.ListWords(sourceId_);
  });
}

HRESULT Ttranslations::get_translationrecord(int32_t Index, std::u16string* v) {
  return Guarded(v, [&] { return Widen(Entry(Index)); });
}

HRESULT Ttranslations::get_Name(int32_t Index, std::u16string* v) {
  return Guarded(v, [&] {
    if (sourceId_ <= 0 || Index < 0 || Index >= count_) return WideText();
    return Widen(reader_.Words()[static_cast<size_t>(Index)]);
  });
}

HRESULT Ttranslations::get_GetIndex(std::u16string sourceterm, int32_t* v) {
  return Guarded(v, [&] {
    if (sourceId_ <= 0 || count_ <= 0) return int32_t{-1};
    Text term;
    try {
      // The list is compared exactly, so the typed term must first be brought into the internal
      // notation.
      term = TypedToInternal(sourceId_, sourceterm);
    } catch (const TypingError&) {
      return int32_t{-1};  // no headword holds a letter the notation lacks
    }
    return static_cast<int32_t>(reader_.IndexOfWord(term));
  });
}

// The codes of the languages with at least one headword, each followed by
// CR LF. A reader of its own keeps the selection's word list as it is.
Text Ttranslations::BuildLanguageList() {
  TTranslationReader reader(folder_);
  if (!reader.Usable()) {
    throw std::runtime_error("The translation files \"trans.key\" and \"trans.txt\" of \"" +
                             folder_ + "\" cannot be opened");
  }
  Text list;
  for (int id = 1; id <= kMaxLanguageId; ++id) {
    const Text code = LanguageCode(id);
    if (!code.empty() && reader.ListWords(id) > 0) list += code + "\r\n";
  }
  return list;
}

// "langlist.txt" of the data folder, else the per-user copy written when the
// data folder is read-only; built and written once when neither exists.
HRESULT Ttranslations::get_LanguageList(std::u16string* v) {
  return Guarded(v, [&] {
    const fs::path shipped = fs::path(folder_) / kLanguageListFile;
    const fs::path user = location_.userFolder.empty()
                              ? fs::path()
                              : fs::path(location_.userFolder) / kLanguageListFile;
    Text text;
    // The order matters: the user copy is tried only after the shared one fails, and is left out
    // when there is no user folder.
    if (!ReadFile(shipped, text) && (user.empty() || !ReadFile(user, text))) {
      text = BuildLanguageList();
      if (!WriteFile(shipped, text) && (user.empty() || !WriteFile(user, text))) {
        throw std::runtime_error("cannot write \"" + shipped.string() + "\"");
      }
    }
    Text lines;
    // Joining the lines again gives the last one its CR LF even when the file lacks it.
    for (const Text& line : SplitLines(text)) lines += line + "\r\n";
    return Widen(lines);
  });
}

}  // namespace tamlor
