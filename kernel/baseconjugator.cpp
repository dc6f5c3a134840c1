#include "kernel/baseconjugator.h"

#include <stdexcept>
#include <utility>

#include "kernel/typing.h"

namespace tamlor {

namespace {

// A language-list entry: an optional sign and decimal digits, nothing else.
int ParseLanguageEntry(const Text& entry) {
  size_t i = (!entry.empty() && (entry[0] == '-' || entry[0] == '+')) ? 1 : 0;
  if (i == entry.size() || entry.size() - i > 9) {
    throw std::invalid_argument("'" + entry + "' is not a valid language id");
  }
  long value = 0;
  for (size_t k = i; k < entry.size(); ++k) {
    if (entry[k] < '0' || entry[k] > '9') {
      throw std::invalid_argument("'" + entry + "' is not a valid language id");
    }
    value = value * 10 + (entry[k] - '0');
  }
  return static_cast<int>(entry[0] == '-' ? -value : value);
}

}  // namespace

TBaseConjugator::TBaseConjugator(std::string dataFolder, const VerbFactory& makeVerb)
    : dataFolder_(std::move(dataFolder)) {
  if (makeVerb) verb_ = makeVerb(dataFolder_);
  if (!verb_) throw std::invalid_argument("the engine needs a verb object");
  verb_->SetConjugator(this);
}

TBaseConjugator::~TBaseConjugator() = default;

void TBaseConjugator::SetStringData(const WideText& /*text*/) {}

void TBaseConjugator::SelectLanguage(int index) {
  if (index == currentIndex_) return;
  if (index < 0 || index >= LanguageCount()) {
    throw std::out_of_range("language index " + IntToStr(index) + " is outside the list of " +
                            IntToStr(LanguageCount()) + " languages");
  }
  const int id = ParseLanguageEntry(languages_[static_cast<size_t>(index)]);
  currentIndex_ = index;
  currentId_ = id;
  verb_->SetTypeId(-1);
}

Text TBaseConjugator::TypedWord(const WideText& word) { return TypedToInternal(currentId_, word); }

void TBaseConjugator::SetWord(const WideText& word) {
  Text internal = TypedWord(word);
  word_ = word;
  internalWord_ = std::move(internal);
  verb_->SetWord(currentId_, partOfSpeech_, internalWord_);
}

Text TBaseConjugator::GetHtmlFolder() const {
  if (!htmlFolder_.empty()) return htmlFolder_;
  // The data folder without its final "/", cut after the "/" in front of its
  // last component: the parent folder, which gets "html/".
  Text parent = LeftStr(dataFolder_, Length(dataFolder_) - 1);
  const size_t slash = parent.rfind('/');
  parent = slash == Text::npos ? Text() : parent.substr(0, slash + 1);
  // The root folder has no parent: its html folder is "/html/".
  if (parent.empty() && dataFolder_ == "/") parent = "/";
  return parent + "html/";
}

}  // namespace tamlor
