// The "Options" dialog: the eight fonts of the pages and lists, each with its
// colour, and whether OK keeps the main window's size and position.
#pragma once

#include <QDialog>
#include <functional>

#include "app/basemodalform.h"
#include "app/settings.h"

class QCheckBox;
class QFontDialog;
class QLabel;
class QPushButton;

namespace tamlor {

// A font dialog with a colour choice: the font part of a font text from the
// font chooser, its colour from the colour button.
// A font text in words: "Arial 10, bold, italic, red".
QString DescribeFont(const QString& fontText);

class TFontDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TFontDialog(QWidget* parent = nullptr);

  void SetFontSpec(const TFontSpec& fontSpec);
  TFontSpec FontSpec() const;
  // The colour button: the colour dialog at the current colour.
  void ChooseColor();
  void SetColor(uint32_t color);

  QFontDialog* Chooser = nullptr;
  QPushButton* btnColor = nullptr;

 private:
  void ShowColor();
  TFontSpec fontSpec_;
  // Whether the user changed the font in the chooser: until then the font
  // given stays whole, also when this system lacks it.
  bool fontChanged_ = false;
  // The font the chooser showed for the given one: only what the user
  // changed from it is taken (a bold font given a new size stays bold, also
  // when the chooser could not show its style).
  QFont shown_;
};

class TOptionsForm : public TbaseModalForm {
  Q_OBJECT
 public:
  explicit TOptionsForm(TProgramState& state, QWidget* parent = nullptr);

  // The "..." button of a row: the font dialog from the row's font text; OK
  // puts the chosen font's text in the row.
  void TntButton1Click(int row);
  // "Set all fonts...": the font dialog from the first row's font; OK puts
  // the chosen font in every row.
  void btnSetAllFontsClick();
  // OK: the fonts and (when ticked) the main window's placement into the
  // settings, and the settings saved.
  void TntBitBtn1Click();

  // Runs the font dialog; true on OK. Tests answer it themselves.
  std::function<bool(TFontDialog&)> RunFontDialog;

  static constexpr int kFontCount = 8;
  // The font text of a row (as the settings keep it); the row's label shows
  // it as words ("Arial 10, bold, red"), in its own font and colour.
  QString FontText(int row) const;
  void SetFontText(int row, const QString& text);
  QLabel* FontLabels[kFontCount] = {};
  QPushButton* FontButtons[kFontCount] = {};
  QPushButton* btnSetAllFonts = nullptr;
  QCheckBox* chkSaveWindow = nullptr;
  QPushButton* btnOk = nullptr;      // OK
  QPushButton* btnCancel = nullptr;  // Cancel
  TFontDialog* fontDialog = nullptr;

 private:
  bool EditFont(int row);
  QString fontTexts_[kFontCount];

  TProgramState& state_;
};

}  // namespace tamlor
