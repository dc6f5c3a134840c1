/*
 * Offers the languages of the installed libraries, or of one extension file, in a combo box and
 * makes the chosen one the program's current language. An XML document from TComAnalyzer is kept
 * in document_, and FillLanguageList turns it into items_ and combo rows, which share the same
 * index. Choosing a row runs LanguageComboChange, which updates the shared program state and
 * creates a new library object when the language belongs to another library. An empty
 * extensionFile_ means that the system list is shown, and the refresh, the titles and the
 * open/close button depend on it. The owner learns of changes through signals.
 */
#include "app/languagesframe.h"
#include "app/multipleverb.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <pugixml.hpp>
#include <stdexcept>

#include "app/apperror.h"
#include "app/library_languages.h"
#include "app/settings.h"
#include "ui/texthelpers.h"

namespace tamlor {
namespace {

constexpr int kGroupHeight = 100;

// The position is both the button's id and the lowest info value that FillLanguageList lets
// through, so the order matters.
const char* const kFilterItems[] = {"All languages", "Languages that contain information",
                                    "Languages with verb conjugation"};

// A document holding no language counts as no document: the libraries found
// nothing to offer.
bool HasLanguages(const std::string& document) {
  pugi::xml_document doc;
  if (!doc.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8))
    return false;
  // Comments and text do not count; one element directly below the root is enough.
  for (pugi::xml_node c : doc.document_element().children())
    if (c.type() == pugi::node_element) return true;
  return false;
}

}  // namespace

TLanguagesFrame::TLanguagesFrame(TProgramState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("LanguagesFrame1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  tbrMain = new QToolBar(this);
  tbrMain->setObjectName(QStringLiteral("tbrMain"));
  tbrMain->setMovable(false);
  lblLanguage = new QLabel(QStringLiteral("&Language: "), tbrMain);
  lblLanguage->setObjectName(QStringLiteral("lblLanguage"));
  lblLanguage->setContentsMargins(4, 0, 0, 0);
  tbrMain->addWidget(lblLanguage);
  cmbLanguages = new QComboBox(tbrMain);
  cmbLanguages->setObjectName(QStringLiteral("cmbLanguages"));
  cmbLanguages->setFixedWidth(233);
  cmbLanguages->setToolTip(QStringLiteral("Select language from list"));
  // Shown while no language is chosen (the first start).
  cmbLanguages->setPlaceholderText(QStringLiteral("Choose a language"));
  lblLanguage->setBuddy(cmbLanguages);
  tbrMain->addWidget(cmbLanguages);
  tbrMain->addSeparator();
  btnMore = new QToolButton(tbrMain);
  btnMore->setObjectName(QStringLiteral("btnMore"));
  btnMore->setCheckable(true);
  btnMore->setArrowType(Qt::RightArrow);
  btnMore->setToolTip(QStringLiteral("Click to see more/less language options"));
  tbrMain->addWidget(btnMore);
  layout->addWidget(tbrMain);

  grpLanguages = new QGroupBox(QStringLiteral("Languages"), this);
  grpLanguages->setObjectName(QStringLiteral("grpLanguages"));
  auto* groupRow = new QHBoxLayout(grpLanguages);
  radLanguageFilter = new QGroupBox(QStringLiteral("Language filter"), grpLanguages);
  radLanguageFilter->setObjectName(QStringLiteral("radLanguageFilter"));
  auto* filterLayout = new QVBoxLayout(radLanguageFilter);
  filterLayout->setContentsMargins(6, 2, 6, 2);
  filterLayout->setSpacing(0);
  filterButtons = new QButtonGroup(this);
  for (int i = 0; i < 3; ++i) {
    auto* b = new QRadioButton(QString::fromLatin1(kFilterItems[i]), radLanguageFilter);
    // The explicit id makes checkedId() return the index into kFilterItems.
    filterButtons->addButton(b, i);
    filterLayout->addWidget(b);
  }
  grpLanguageExtensions = new QGroupBox(QStringLiteral("Language Extension files"), grpLanguages);
  grpLanguageExtensions->setObjectName(QStringLiteral("grpLanguageExtensions"));
  auto* extLayout = new QVBoxLayout(grpLanguageExtensions);
  btnOpenClose = new QPushButton(QStringLiteral("Open..."), grpLanguageExtensions);
  btnOpenClose->setObjectName(QStringLiteral("btnOpenClose"));
  extLayout->addWidget(btnOpenClose);
  extLayout->addStretch(1);
  groupRow->addWidget(radLanguageFilter, 2);
  groupRow->addWidget(grpLanguageExtensions, 1);
  layout->addWidget(grpLanguages);
  grpLanguages->hide();
  // The group is hidden just before, so the frame starts at the height of the toolbar alone.
  UpdateHeight();

  // activated reports choices by the user, not setCurrentIndex. Code that selects a row must
  // therefore call LanguageComboChange itself, as Refresh does.
  connect(cmbLanguages, &QComboBox::activated, this,
          [this] { RunGuarded(this, [this] { LanguageComboChange(); }); });
  connect(btnMore, &QToolButton::clicked, this, [this] { btnMoreClick(); });
  connect(filterButtons, &QButtonGroup::idClicked, this,
          [this] { RunGuarded(this, [this] { radLanguageFilterClick(); }); });
  connect(btnOpenClose, &QPushButton::clicked, this,
          [this] { RunGuarded(this, [this] { btnOpenCloseClick(); }); });
}

int TLanguagesFrame::GroupHeight() const {
  // At least the usual height, more when the fonts need it, so that the
  // filter's three choices never overlap.
  return std::max(kGroupHeight, grpLanguages->layout()->totalMinimumSize().height());
}

void TLanguagesFrame::UpdateHeight() {
  int h = tbrMain->sizeHint().height();
  // isHidden() asks whether the group itself was hidden. isVisible() would also be false while the
  // window around it is not yet shown, and the height would come out too small.
  if (!grpLanguages->isHidden()) {
    grpLanguages->setFixedHeight(GroupHeight());
    h += grpLanguages->height();
  }
  setFixedHeight(h);
}

// The pointer leads into items_ and holds until the list is next changed. Row -1, the combo box
// without a choice, gives null.
const TLanguageListItem* TLanguagesFrame::Item(int row) const {
  if (row < 0 || row >= ItemCount()) return nullptr;
  return &items_[static_cast<size_t>(row)];
}

// Gives -1 while no button is checked. FillLanguageList then also lets through every language with
// an info of 0 or more.
int TLanguagesFrame::FilterIndex() const { return filterButtons->checkedId(); }

// Checking a button from code does not send idClicked, so the list is not filled again here. An
// index without a button changes nothing.
void TLanguagesFrame::SetFilterIndex(int index) {
  if (QAbstractButton* b = filterButtons->button(index)) b->setChecked(true);
}

void TLanguagesFrame::ClearLanguageList() {
  items_.clear();
  cmbLanguages->clear();
}

void TLanguagesFrame::AddLanguageItem(const TLanguageListItem& item) {
  // Sorted by the shown text; an equal text goes after the ones already there.
  const QLocale locale;
  // items_ must stay sorted by this same comparison, or the binary search would give a wrong row.
  // The row found serves for both items_ and the combo box, which keeps the two in step.
  auto at = std::upper_bound(items_.begin(), items_.end(), item,
                             [&](const TLanguageListItem& a, const TLanguageListItem& b) {
                               return CompareTextWideLocale(a.text, b.text, locale) < 0;
                             });
  const int row = static_cast<int>(at - items_.begin());
  items_.insert(at, item);
  // Remembered before the insertion, as the combo box may change its current index by itself. With
  // row 2 selected, an insertion at row 1 moves the choice to 3 and one at row 4 leaves it at 2;
  // -1 stays -1.
  const int selected = cmbLanguages->currentIndex();
  cmbLanguages->insertItem(row, item.text);
  // Adding to the list never selects an item by itself.
  cmbLanguages->setCurrentIndex(selected >= row && selected >= 0 ? selected + 1 : selected);
}

// Applies the filter in force now, so it has to run again after the filter changes. An empty
// document leaves an empty list, while one that does not parse throws after the old list is
// already gone.
void TLanguagesFrame::FillLanguageList(const std::string& document) {
  ClearLanguageList();
  if (document.empty()) return;
  pugi::xml_document doc;
  if (!doc.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8))
    throw std::runtime_error("The language list is not XML");
  const int filter = FilterIndex();
  for (pugi::xml_node c : doc.document_element().children()) {
    if (c.type() != pugi::node_element) continue;
    TLanguageListItem item;
    item.text = LanguageName(c);
    item.comobject = LanguageAttribute(c, "comobject");
    item.string = LanguageAttribute(c, "string");
    item.sil = LanguageAttribute(c, "sil");
    // A missing index becomes -1 and a missing info 0, so a language without info shows under the
    // first filter but not under the other two.
    item.index = c.attribute("index").as_int(-1);
    item.info = c.attribute("info").as_int(0);
    // The filters are nested: an info of 1 passes filters 0 and 1 but not 2.
    // radLanguageFilterClick relies on this.
    if (item.info >= filter) AddLanguageItem(item);
  }
}

bool TLanguagesFrame::LoadSystemLanguages() { return LoadSystemLanguagesFrom(false); }

// Replaces the list and document_ but leaves the language in use alone; callers decide whether to
// select it again. With rebuild false it takes what GetSystemLanguagesXml gives.
bool TLanguagesFrame::LoadSystemLanguagesFrom(bool rebuild) {
  ClearLanguageList();
  TComAnalyzer analyzer(state_.folders);
  analyzer.WriteLanguagesXml = true;
  std::string text =
      rebuild ? analyzer.RebuildSystemLanguagesXml() : analyzer.GetSystemLanguagesXml();
  if (!HasLanguages(text)) text.clear();
  document_ = text;
  // Sent while the list is still empty. A directly connected receiver that sets the filter does so
  // in time for the filling below.
  emit languageListLoaded(!text.empty());
  if (!text.empty()) FillLanguageList(text);
  return !text.empty();
}

// The file's text is fetched and checked in full before the list or extensionFile_ changes, and a
// failure leaves its reason in lastOpenError_. The new list comes without a selection, and the
// language in use is not touched.
bool TLanguagesFrame::OpenExtensionFile(const QString& fileName) {
  lastOpenError_.clear();
  // The part after the last dot, in capitals, so "my.words.xml" counts as "XML".
  const QString ext = QFileInfo(fileName).suffix().toUpper();
  QString progId;
  if (ext == QLatin1String("XML"))
    progId = QStringLiteral("selvan8xml.languages");
  else if (ext == QLatin1String("VLX"))
    progId = QStringLiteral("selvan8vlx.languages");
  std::string text;
  if (progId.isEmpty()) {
    lastOpenError_ = QStringLiteral("Only .xml and .vlx files hold language extensions.");
  } else {
    try {
      TComAnalyzer analyzer(state_.folders);
      analyzer.WriteLanguagesXml = true;
      text = analyzer.GetExtensionLanguagesXml(progId, fileName);
      // The same parse that FillLanguageList performs, so a text that passes here does not make it
      // throw after the old list has been cleared.
      if (!HasLanguages(text)) {
        text.clear();
        lastOpenError_ = QStringLiteral("The file defines no language.");
      }
    } catch (const std::exception& e) {
      text.clear();
      lastOpenError_ = QString::fromUtf8(e.what());
    }
  }
  // A file that cannot be opened leaves the list as it was.
  if (text.empty()) return false;
  ClearLanguageList();
  extensionFile_ = fileName;
  document_ = text;
  FillLanguageList(text);
  return true;
}

void TLanguagesFrame::CloseExtensionFile() {
  extensionFile_.clear();
  ClearLanguageList();
  ReleaseLanguage();
}

// Clears the names before the object, so that even when Reset throws, comobject no longer matches
// a library and the next choice creates a fresh object.
bool TLanguagesFrame::ReleaseLanguage() {
  state_.language.comobject.clear();
  state_.language.comstring.clear();
  state_.language.sil.clear();
  try {
    state_.language.root.Reset();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void TLanguagesFrame::Refresh() {
  if (extensionFile_.isEmpty()) {
    // The system languages: the list is built again from the libraries
    // registered now, and the language in use stays chosen when it is still
    // offered.
    const QString sil = state_.language.sil;
    // This clears the combo box, so the sil has to be saved beforehand to find the row again: its
    // position may differ in the new list.
    LoadSystemLanguagesFrom(true);
    cmbLanguages->setEnabled(ItemCount() > 0);
    btnMore->setEnabled(ItemCount() > 0);
    if (!sil.isEmpty() && SelectLanguageBySil(sil)) LanguageComboChange();
    LanguageChanged();
    return;
  }
  const int position = cmbLanguages->currentIndex();
  // Makes the stored string differ from the item's, so LanguageComboChange sends "stringdata"
  // again although the library is the same; otherwise changes in the file would not reach it.
  state_.language.comstring.clear();
  if (OpenExtensionFile(extensionFile_)) {
    // The old row is kept if it still exists: row 5 of a list that now has 3 languages falls back
    // to 0.
    cmbLanguages->setCurrentIndex(position >= 0 && position < ItemCount() ? position : 0);
    LanguageComboChange();
  } else {
    // The file went away or broke: back to the system languages.
    throw std::runtime_error(QStringLiteral("The file %1 cannot be opened again: %2")
                                 .arg(extensionFile_, lastOpenError_)
                                 .toStdString());
  }
}

// Looks only at the rows the filter let through, and takes the first match. It moves the selection
// without making the language current; that is left to LanguageComboChange.
bool TLanguagesFrame::SelectLanguageBySil(const QString& sil) {
  for (int row = 0; row < ItemCount(); ++row) {
    if (items_[static_cast<size_t>(row)].sil == sil) {
      cmbLanguages->setCurrentIndex(row);
      return true;
    }
  }
  return false;
}

void TLanguagesFrame::LanguageComboChange() {
  const TLanguageListItem* selected = Item(cmbLanguages->currentIndex());
  if (!selected) return;
  // A copy, so the values below do not depend on an element of items_, which a refill of the list
  // would destroy.
  const TLanguageListItem item = *selected;
  state_.language.sil = item.sil;
  state_.language.name = item.text;
  state_.language.index = item.index;
  state_.language.infoLevel = item.info;
  // Languages of one library share the root object, so moving between them skips the creation and
  // at most sends a new "stringdata".
  if (item.comobject != state_.language.comobject) {
    if (!ReleaseLanguage()) return;
    state_.language.comobject = item.comobject;
    state_.language.root = AutoObject::Create(item.comobject.toStdString());
    InstallHomonymChooser(item.comobject);
    state_.language.root.Put("htmldir", state_.folders.html.toStdU16String());
  }
  // After a change of library comstring is empty, because ReleaseLanguage cleared it, so a
  // non-empty string goes to the new object even if it equals the former one.
  if (item.string != state_.language.comstring) {
    state_.language.comstring = item.string;
    state_.language.root.Put("stringdata", item.string.toStdU16String());
  }
  // Needed a second time because ReleaseLanguage above clears the sil set at the start.
  state_.language.sil = item.sil;
  LanguageChanged();
}

void TLanguagesFrame::LanguageChanged() {
  if (!extensionFile_.isEmpty()) {
    grpLanguages->setTitle(QStringLiteral("Languages of file: %1").arg(extensionFile_));
    btnOpenClose->setText(QStringLiteral("Close"));
  } else {
    btnOpenClose->setText(QStringLiteral("Open..."));
    grpLanguages->setTitle(QStringLiteral("System languages"));
  }
  // True needs both a list and a live library object; a filled list with nothing chosen yet still
  // sends false.
  const bool tabs = ItemCount() > 0 && static_cast<bool>(state_.language.root);
  emit languageChanged(tabs);
  radLanguageFilter->setTitle(QStringLiteral("Language filter: %1 languages.").arg(ItemCount()));
}

void TLanguagesFrame::radLanguageFilterClick() {
  const int count = ItemCount();
  const int position = cmbLanguages->currentIndex();
  FillLanguageList(document_);
  // Since the filters are nested, an equal count means the same languages in the same order, so
  // the old row still fits. With another count the row could name a different language, and the
  // choice is cleared.
  cmbLanguages->setCurrentIndex(ItemCount() == count ? position : -1);
  LanguageChanged();
}

void TLanguagesFrame::btnMoreClick() {
  grpLanguages->setVisible(btnMore->isChecked());
  btnMore->setArrowType(btnMore->isChecked() ? Qt::DownArrow : Qt::RightArrow);
  // Must follow setVisible, whose result it measures, and come before the signal, which carries
  // the new height.
  UpdateHeight();
  emit heightChanged(height());
}

void TLanguagesFrame::btnOpenCloseClick() {
  if (extensionFile_.isEmpty()) {
    // The owner opens the chosen file (OpenExtensionFile) before this returns.
    emit extensionFileRequested();
    // The file name stays empty when none was opened, and the button then keeps its text.
    if (!extensionFile_.isEmpty()) btnOpenClose->setText(QStringLiteral("Close"));
  } else {
    // Goes first: it empties extensionFile_, which LanguageChanged reads for the title, and lets
    // go of the current language before the system list is loaded.
    CloseExtensionFile();
    LoadSystemLanguages();
    cmbLanguages->setEnabled(ItemCount() > 0);
    btnMore->setEnabled(ItemCount() > 0);
    LanguageChanged();
    btnOpenClose->setText(QStringLiteral("Open..."));
  }
}

}  // namespace tamlor
