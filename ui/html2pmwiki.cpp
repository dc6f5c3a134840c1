#include "ui/html2pmwiki.h"

#include "kernel/text.h"
#include "ui/simplehtmlparser.h"

namespace tamlor {

THTML2PMWiki::THTML2PMWiki(const std::string& html) {
  TSimpleHTMLParser parser;
  parser.OnTag = [this](std::string& chunk, const TSimpleTag& tag) { OnTag(chunk, tag); };
  parser.Parse(html);
}

void THTML2PMWiki::AddLine(const std::string& s) {
  result_ = Trim(result_);
  if (EndsWith(result_, "\\\\")) result_.resize(result_.size() - 2);
  result_ += "\r\n";
  result_ += s;
}

void THTML2PMWiki::AddText(const std::string& s) {
  std::string t = ReplaceAll(Trim(s), "\r\n", " ");
  t = ReplaceAll(t, "  ", " ");
  result_ += t;
}

void THTML2PMWiki::OnTag(std::string& chunk, const TSimpleTag& tag) {
  if (tag.kind == TSimpleTag::kText) {
    AddText(chunk);
    return;
  }
  const std::string name = TagNameUpper(tag);
  if (name == "B") {
    result_ += "'''";
  } else if (name.size() == 2 && name[0] == 'H' && name[1] >= '1' && name[1] <= '7') {
    if (!tag.closing) AddLine(std::string(static_cast<size_t>(name[1] - '0'), '!'));
  } else if (name == "TABLE") {
    AddLine(tag.closing ? "(:tableend:)\r\n"
                        : "(:table border=1 cellpadding=5 cellspacing=0:)\r\n");
  } else if (name == "TR") {
    newRow_ = true;
  } else if (name == "TD") {
    if (tag.closing) {
      inCell_ = false;
    } else {
      inCell_ = true;
      if (newRow_) {
        AddLine("(:cellnr:) ");
        newRow_ = false;
      } else {
        AddLine("(:cell:) ");
      }
    }
  } else if (name == "BR") {
    result_ += inCell_ ? "\\\\\r\n" : "\r\n";
  }
}

}  // namespace tamlor
