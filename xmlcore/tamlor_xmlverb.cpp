/*
 * Opens a definition file, picks one of its languages and fills the engine's state with its facts,
 * picture and word classes. OpenFile leaves no language selected until SelectLanguage finds one.
 * SelectLanguage runs ScanSections before ReadInfo, because the presence flags set in Info decide
 * which sections the later steps read. ReadInfo loads the flag through ReadPicture and ends with
 * ReadWordClasses. An exception raised on that path reaches SelectLanguage, which puts back the
 * node, Info, Image and WordClass before passing it on.
 */
#include "xmlcore/tamlor_xmlverb.h"

#include <algorithm>
#include <cstring>

#include "kernel/tamlor_strings.h"
#include "xmlcore/tamlor_xmlhelpers.h"

namespace tamlor {

namespace {

// Reads four bytes, lowest first, without a bounds check: the caller must know that at + 3 lies
// inside b. The casts to unsigned char stop bytes above 0x7F from being sign-extended over the
// higher ones.
int32_t ReadLE32(const std::string& b, size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
                              static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
                              static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
                              static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24);
}
int ReadLE16(const std::string& b, size_t at) {
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

}  // namespace

Text JoinCrLf(const std::vector<Text>& lines) {
  Text out;
  for (const Text& line : lines) out += line + "\r\n";
  return out;
}

TPicture LoadBitmap(const std::string& bytes) {
  auto invalid = [] { return XmlDefinitionError("Bitmap image is not valid"); };
  // File header (14 bytes), then an information header of 12 bytes (OS/2) or 40 and more.
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') throw invalid();
  // The 26 bytes tested above are the file header plus the smallest information header, enough for
  // these two reads and for those of the 12-byte branch.
  const int32_t pixelsAt = ReadLE32(bytes, 10);
  const int32_t headerSize = ReadLE32(bytes, 14);
  int64_t width = 0, height = 0;
  int bits = 0;
  if (headerSize == 12) {
    width = ReadLE16(bytes, 18);
    height = ReadLE16(bytes, 20);
    bits = ReadLE16(bytes, 24);
  } else if (headerSize >= 40 && bytes.size() >= 14u + 40u) {
    width = ReadLE32(bytes, 18);
    height = ReadLE32(bytes, 22);
    bits = ReadLE16(bytes, 28);
    const int32_t compression = ReadLE32(bytes, 30);
    if (compression != 0 && compression != 3) throw invalid();  // only uncompressed pixels
  } else {
    throw invalid();
  }
  // A negative height marks a bitmap stored top row first; only the size matters here. In 64 bits
  // even the lowest 32-bit value can be negated.
  if (height < 0) height = -height;
  if (width < 1 || height < 1 || width > 16384 || height > 16384) throw invalid();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw invalid();
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
  // = 4, times 4 = 16 bytes. Under the limits above the pixels take up to 2^30 bytes, so adding
  // pixelsAt needs the 64-bit sum.
  const int64_t stride = (width * bits + 31) / 32 * 4;
  if (pixelsAt < 14 + headerSize ||
      static_cast<int64_t>(pixelsAt) + stride * height > static_cast<int64_t>(bytes.size()))
    throw invalid();
  TPicture picture;
  picture.Bytes = bytes;
  picture.Width = static_cast<int32_t>(width);
  picture.Height = static_cast<int32_t>(height);
  picture.IsBitmap = true;
  return picture;
}

TXMLVerb::TXMLVerb() = default;

void TXMLVerb::OpenFile(const std::filesystem::path& fileName) {
  XmlDefinitionDocument document;
  document.Load(fileName);
  std::vector<Text> languages;
  TFileInfo fileInfo;
  // Default for a file without a modified element; ReadInfo falls back on it for a language that
  // gives no date of its own.
  fileInfo.Modified = TodayDmy();
  for (pugi::xml_node child : ChildElements(document.Root())) {
    if (std::strcmp(child.name(), "language") == 0) {
      Text name;
      try {
        name = NodeText(ChildNode(ChildNode(child, "info"), "name"));
      } catch (const std::exception&) {
        // A language whose name cannot be read is left out of the list but does not stop the file
        // from opening. SelectLanguage passes over it in the same way.
        name.clear();
      }
      if (!name.empty()) languages.push_back(name);
    } else if (std::strcmp(child.name(), "file") == 0) {
      for (pugi::xml_node item : ChildElements(child)) {
        const std::string tag = item.name();
        if (tag == "description")
          fileInfo.Description = NodeText(item);
        else if (tag == "created")
          fileInfo.Created = NodeText(item);
        else if (tag == "modified")
          fileInfo.Modified = NodeText(item);
        else if (tag == "creator") {
          for (pugi::xml_node person : ChildElements(item)) {
            const std::string field = person.name();
            if (field == "firstname")
              fileInfo.FirstName = NodeText(person);
            else if (field == "lastname")
              fileInfo.LastName = NodeText(person);
            else if (field == "email")
              fileInfo.Email = NodeText(person);
            else if (field == "web")
              fileInfo.Web = NodeText(person);
          }
        }
      }
    }
  }
  // Everything read: the new file replaces the old one. The selection made in
  // the old document cannot outlive it.
  Document = std::move(document);
  // A pugixml node is a bare handle into its document and keeps nothing alive. Info, Image and
  // WordClass are not reset here and still hold the old selection's values, while
  // LanguageSelected() is already false.
  LanguageNode = pugi::xml_node();
  FileLanguages = std::move(languages);
  FileInfo = std::move(fileInfo);
}

Text TXMLVerb::LanguageNames() const {
  Text out;
  for (size_t i = 0; i < FileLanguages.size(); ++i) {
    if (i > 0) out += '\r';
    out += FileLanguages[i];
  }
  return out;
}

void TXMLVerb::SelectLanguage(const Text& name, const Text& className) {
  // A language that fails to read leaves the previous selection in place.
  const pugi::xml_node previousNode = LanguageNode;
  const TLanguageInfo previousInfo = Info;
  const TImageType previousImage = Image;
  const Text previousClass = WordClass;
  try {
    LanguageNode = pugi::xml_node();
    if (!name.empty() && Document.Loaded()) {
      for (pugi::xml_node child : Document.Root().children("language")) {
        Text childName;
        try {
          childName = NodeText(ChildNode(ChildNode(child, "info"), "name"));
        } catch (const std::exception&) {
          continue;
        }
        if (childName == name) {
          LanguageNode = child;
          ScanSections();
        }
      }
    }
    // Also runs without a node, when the name is empty or not in the file. It then clears just the
    // picture and SeveralClasses, and nothing is raised.
    ReadInfo(className);
  } catch (...) {
    LanguageNode = previousNode;
    Info = previousInfo;
    Image = previousImage;
    WordClass = previousClass;
    throw;
  }
  if (!className.empty()) CompileWordClass();
  CurrentTense = -1;
}

void TXMLVerb::ScanSections() {
  TLanguageInfo& i = Info;
  // The loops below can set flags but not clear them, and Info still holds those of the previous
  // language.
  i.HasWhereSpoken = i.HasSpeakers = i.HasPicture = i.HasBooks = i.HasParser = i.HasExtraInfo =
      false;
  i.HasWords = i.HasGroups = i.HasPreprocess = i.HasIme = i.HasImeNative = false;
  for (pugi::xml_node child : ChildElements(LanguageNode.child("info"))) {
    const std::string tag = child.name();
    if (tag == "wherespoken")
      i.HasWhereSpoken = true;
    else if (tag == "speakers")
      i.HasSpeakers = true;
    else if (tag == "picture")
      i.HasPicture = true;
    else if (tag == "books")
      i.HasBooks = true;
    else if (tag == "parser")
      i.HasParser = true;
    else if (tag == "extrainfo")
      i.HasExtraInfo = true;
  }
  if (pugi::xml_node words = LanguageNode.child("words")) {
    for (pugi::xml_node child : ChildElements(words)) {
      // An empty words section leaves HasWords false, so ReadWordClasses treats it like a missing
      // one.
      i.HasWords = true;
      if (std::strcmp(child.name(), "groups") == 0) i.HasGroups = true;
    }
  } else {
    WordList.clear();
  }
  for (pugi::xml_node child : ChildElements(LanguageNode)) {
    const std::string tag = child.name();
    if (tag == "preprocess")
      i.HasPreprocess = true;
    else if (tag == "ime")
      i.HasIme = true;
    else if (tag == "imenative")
      i.HasImeNative = true;
  }
  // ReadPicture sets the count only when there is a picture section, so the previous language's
  // number has to be cleared here.
  if (!i.HasPicture) i.PictureCount = 0;
}

void TXMLVerb::ReadInfo(const Text& className) {
  Image.Picture = TPicture();
  if (LanguageNode) {
    TLanguageInfo& i = Info;
    i.Created = i.Modified = i.StatusPercentage = 0;
    i.Name.clear();
    i.Code.clear();
    i.Family.clear();
    i.Status.clear();
    const pugi::xml_node info = ChildNode(LanguageNode, "info");
    for (pugi::xml_node child : ChildElements(info)) {
      const std::string tag = child.name();
      double date = 0;
      if (tag == "name")
        i.Name = NodeText(child);
      else if (tag == "code")
        i.Code = NodeText(child);
      else if (tag == "family")
        i.Family = NodeText(child);
      else if (tag == "status") {
        i.Status = NodeText(child);
        i.StatusPercentage = RequiredIntAttribute(child, "percentage") / 100.0;
      } else if (tag == "created" && ParseDmyDate(NodeText(child), date))
        i.Created = date;
      else if (tag == "modified" && ParseDmyDate(NodeText(child), date))
        i.Modified = date;
    }
    double date = 0;
    // Zero stands for a missing date, and a date that does not parse leaves it at 0 too. Created
    // falls back on the file's date; Modified tries the file's date first and then Created.
    if (i.Created == 0 && ParseDmyDate(FileInfo.Created, date)) i.Created = date;
    if (i.Modified == 0 && ParseDmyDate(FileInfo.Modified, date)) i.Modified = date;
    if (i.Modified == 0) i.Modified = i.Created;
    i.CodeNumber = LanguageCodeNumber(i.Code);
    ReadPicture("flag");

    i.WhereSpoken.clear();
    if (i.HasWhereSpoken) {
      bool first = true;
      for (pugi::xml_node line : ChildNode(info, "wherespoken").children()) {
        // children() yields nodes of every type, so bare text becomes a line of its own, and
        // comments have to be skipped. The line break goes in front of each line but the first,
        // which leaves none at the end.
        if (line.type() == pugi::node_comment) continue;
        if (!first) i.WhereSpoken += "\r\n";
        i.WhereSpoken += NodeText(line);
        first = false;
      }
    }
    i.ExtraInfo.clear();
    if (i.HasExtraInfo) {
      for (pugi::xml_node item : ChildElements(ChildNode(info, "extrainfo")))
        i.ExtraInfo += ReadAttribute(item, "name") + "\t" + NodeText(item) + "\r\n";
    }
    if (i.HasSpeakers) {
      // A count with a type attribute goes to TypedSpeakers, one without to Speakers; the last of
      // each kind wins. An empty element counts as 0.
      for (pugi::xml_node count : ChildElements(ChildNode(info, "speakers"))) {
        Text text = NodeText(count);
        const int32_t value = StrToIntStrict(text.empty() ? "0" : text);
        (count.attribute("type") ? i.TypedSpeakers : i.Speakers) = value;
      }
    }
    i.BookLines.clear();
    if (i.HasBooks) {
      for (pugi::xml_node book : ChildElements(ChildNode(info, "books"))) {
        i.BookLines.push_back(
            RequiredAttribute(book, "author") + "\t" + NodeText(book) + "\t" +
            RequiredAttribute(book, "publisher") + "\t" + RequiredAttribute(book, "edition") +
            "\t" + RequiredAttribute(book, "printplace") + "\t" +
            RequiredAttribute(book, "printyear") + "\t" + RequiredAttribute(book, "serie") + "\t" +
            RequiredAttribute(book, "id"));
      }
    }
    i.ParserVersion = TVersionInfo();
    if (i.HasParser) {
      for (pugi::xml_node part : ChildElements(ChildNode(ChildNode(info, "parser"), "version"))) {
        const std::string tag = part.name();
        if (tag == "major")
          i.ParserVersion.Major = StrToIntStrict(NodeText(part));
        else if (tag == "minor")
          i.ParserVersion.Minor = StrToIntStrict(NodeText(part));
        else if (tag == "sub")
          i.ParserVersion.Sub = StrToIntStrict(NodeText(part));
      }
    }
  }
  ReadWordClasses(className);
}

namespace {

// A picture format ends up in a file name: a short run of small letters and digits only.
bool IsSafeFormat(const Text& format) {
  // all_of holds for an empty text, hence the separate test. Capitals fail as well, so the format
  // is lowered before the call: "jpg" passes, "JPG" and "x/y" do not.
  return !format.empty() && format.size() <= 5 &&
         std::all_of(format.begin(), format.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

}  // namespace

void TXMLVerb::ReadPicture(const Text& selector) {
  if (!LanguageNode) return;
  // Emptied first, because empty Data is what later tells that no picture matched.
  Image.Data.clear();
  if (Info.HasPicture) {
    const std::vector<pugi::xml_node> pictures =
        ChildElements(ChildNode(ChildNode(LanguageNode, "info"), "picture"));
    const int n = static_cast<int>(pictures.size());
    Info.PictureCount = n;
    int d = 0;
    for (int i = 0; i < n; ++i) {
      const Text kind = ReadAttribute(pictures[static_cast<size_t>(i)], "type");
      // A flag takes no number: from it on, d is -1 and the numbers lag one behind the positions.
      // With a flag followed by two pictures, these answer to "0" and "1", and PictureCount
      // becomes 3 - 1 = 2. The loop does not stop at a match, so the last one wins.
      if (kind == "flag") d = -1;
      const bool taken =
          !selector.empty() && kind == selector ? true : selector == std::to_string(i + d);
      if (taken) {
        Image.Kind = kind;
        Image.Description = ReadAttribute(pictures[static_cast<size_t>(i)], "description");
        Image.Data = NodeText(pictures[static_cast<size_t>(i)]);
        Image.Format = ReadAttribute(pictures[static_cast<size_t>(i)], "format");
      }
    }
    Info.PictureCount = n + d;
  }
  if (!Image.Data.empty()) {
    Image.Format = LowerAscii(Image.Format);
    if (!IsSafeFormat(Image.Format)) {
      // Not a format a picture file could be named after: no picture.
      Image.Data.clear();
      Image.Picture = TPicture();
      return;
    }
    std::string bytes = HexBytes(Image.Data);
    // The bytes of gif and jpeg pictures are kept undecoded with Width 0, so TPicture::Empty() is
    // true for them although Bytes is filled. Any other format has to be a bitmap, or LoadBitmap
    // raises.
    if (Image.Format != "gif" && Image.Format != "jpg" && Image.Format != "jpeg") {
      Image.Picture = LoadBitmap(bytes);
    } else {
      Image.Picture = TPicture();
      Image.Picture.Bytes = std::move(bytes);
    }
  } else {
    Image.Picture = TPicture();
  }
}

void TXMLVerb::ReadWordClasses(const Text& className) {
  if (!LanguageNode) {
    Info.SeveralClasses = false;
    return;
  }
  int published = 0;
  if (Info.HasWords) {
    std::vector<Text> all, onlyPublished;
    std::vector<pugi::xml_node> classes = ChildElements(LanguageNode.child("words"));
    for (pugi::xml_node c : classes) {
      const bool isPublished = ReadAttribute(c, "published") == "yes";
      // The loop below reads fields 0 and 1 of this line back, so name and flag must keep their
      // places.
      all.push_back(ToAnsi(c.name()) + "\t" + (isPublished ? "1" : "0") + "\t" +
                    ReadAttribute(c, "description"));
      if (isPublished) onlyPublished.push_back(all.back());
    }
    for (auto line = all.rbegin(); line != all.rend(); ++line) {
      if (FieldOf(1, "\t", *line) != "1") continue;
      ++published;
      // WordClass changes only when className names a published class; otherwise it keeps its
      // value.
      if (FieldOf(0, "\t", *line) == className) WordClass = className;
    }
    Info.AllClasses = JoinCrLf(all);
    Info.PublishedClasses = JoinCrLf(onlyPublished);
  } else {
    WordClass = "verbs";
    Info.AllClasses.clear();
    Info.PublishedClasses.clear();
  }
  Info.SeveralClasses = published > 1;
}

void TXMLVerb::SelectWordClass(const Text& className) {
  // Takes the name as it is, without the published test of ReadWordClasses. An empty name clears
  // the class and compiles nothing.
  WordClass = className;
  if (!className.empty()) CompileWordClass();
}

}  // namespace tamlor
