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

// A line break: inside a cell PmWiki's forced break, elsewhere a new line.
void THTML2PMWiki::EndLine() {
  if (inCell_) {
    if (!EndsWith(result_, "\n") && !EndsWith(result_, ") ")) result_ += "\\\\\r\n";
  } else {
    AddLine("");
  }
}

void THTML2PMWiki::OnTag(std::string& chunk, const TSimpleTag& tag) {
  if (tag.kind == TSimpleTag::kText) {
    // Two cells of a row inside a cell stand apart.
    if (pendingBlank_ && !Trim(chunk).empty()) {
      result_ += ' ';
      pendingBlank_ = false;
    }
    AddText(chunk);
    return;
  }
  const std::string name = TagNameUpper(tag);
  if (name == "B") {
    result_ += "'''";
  } else if (name.size() == 2 && name[0] == 'H' && name[1] >= '1' && name[1] <= '7') {
    // A heading stands on a line of its own.
    if (!tag.closing)
      AddLine(std::string(static_cast<size_t>(name[1] - '0'), '!'));
    else
      AddLine("");
  } else if (name == "P" || name == "DIV" || name == "LI") {
    if (tag.closing && tableDepth_ <= 1) EndLine();
  } else if (name == "TABLE") {
    // PmWiki has no table inside a cell: a table inside one becomes lines
    // of the outer cell.
    if (!tag.closing) {
      if (++tableDepth_ == 1)
        AddLine("(:table border=1 cellpadding=5 cellspacing=0:)\r\n");
      else
        EndLine();
    } else if (tableDepth_ > 0) {
      if (--tableDepth_ == 0) AddLine("(:tableend:)\r\n");
      pendingBlank_ = false;
    }
  } else if (name == "TR") {
    if (tableDepth_ > 1) {
      if (tag.closing) EndLine();
      pendingBlank_ = false;
    } else {
      newRow_ = true;
    }
  } else if (name == "TD" || name == "TH") {
    if (tableDepth_ > 1) {
      if (!tag.closing) pendingBlank_ = !EndsWith(result_, "\n") && !EndsWith(result_, ") ");
    } else if (tag.closing) {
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
