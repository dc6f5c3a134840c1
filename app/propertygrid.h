// A two-column property grid: the left column names an option, the right one
// shows and edits its value, and options are grouped under category rows. The
// options point to storage owned by the caller; an accepted edit is written
// there at once.
//
//   grid->Fields = {...};        // fill the options
//   grid->BuildCategories();     // then build the rows
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

class QToolButton;

namespace tamlor {

enum TFieldKind : uint8_t { fkInteger = 0, fkText = 1, fkChoice = 2, fkColor = 3, fkFloat = 4 };

// The storage an option edits: a 32-bit integer (integer, choice list and
// colour), a text, or an extended-precision float. A pointer that does not
// fit the kind leaves the option without a value: it shows nothing and
// accepts nothing.
using TFieldValue = std::variant<std::monostate, int32_t*, QString*, long double*>;

struct TField {
  QString name;
  QString category;
  TFieldValue value;
  uint8_t kind = fkInteger;
  QStringList choices;  // choice list only
  int32_t minimum = 0;  // accepted range of the integer and floating-point kinds
  int32_t maximum = 0;
  QString section;  // not used by the grid; callers keep the option's place here
  QString key;
};

struct TCategory {
  QString name;
  std::vector<int> fields;  // indexes into TVirtualPropertyTree::Fields, in order
};
using TCategories = std::vector<TCategory>;

class TVirtualPropertyTree;

// The line edit over an integer, text or floating-point value.
class TVTPropertyEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TVTPropertyEdit(TVirtualPropertyTree* tree);
  void SetField(int field);
  // Applies the text when it differs from the value's, then shows the stored
  // value again and (unless the focus is going elsewhere) hands the focus
  // back to the grid.
  void Commit(bool focusGrid = true);

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  TVirtualPropertyTree* tree_;
  int field_ = -1;
  bool committing_ = false;
};

// The drop-down list of a choice-list value.
class TVTPropertyCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit TVTPropertyCombo(TVirtualPropertyTree* tree);
  void SetField(int field);

 private:
  void Chosen(int index);
  TVirtualPropertyTree* tree_;
  int field_ = -1;
};

// A colour value: a swatch, the value text and a button for the colour dialog.
class TVTPropertyColor : public QWidget {
  Q_OBJECT
 public:
  explicit TVTPropertyColor(TVirtualPropertyTree* tree);
  void SetField(int field);
  // The button: the colour dialog at the current colour; OK applies the choice.
  void ChooseColor();

  QLineEdit* Edit = nullptr;
  QToolButton* Button = nullptr;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TVirtualPropertyTree* tree_;
  int field_ = -1;
};

class TVirtualPropertyTree : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TVirtualPropertyTree(QWidget* parent = nullptr);

  // Filled by the caller; BuildCategories makes the rows.
  std::vector<TField> Fields;
  const TCategories& Categories() const { return categories_; }

  void BuildCategories();
  QString FieldValueText(int field) const;
  // Takes a new value text for the option; invalid numbers are answered with
  // a warning and change nothing. True when a value was stored.
  bool ApplyValue(int field, const QString& text);

  // The option shown on a row; -1 for a category row.
  int FieldOfItem(const QTreeWidgetItem* item) const;
  QTreeWidgetItem* ItemOfField(int field) const;
  // Whether a category row shows its options.
  bool IsCategoryOpen(int category) const;
  void SetCategoryOpen(int category, bool open);
  // Shows the value text of the option again on its row.
  void RefreshField(int field);
  // The editor in use for the focused row, or null.
  QWidget* ActiveEditor() const;

  // The colour dialog; tests put their own answer in. Returns the chosen
  // colour (RGB with red in the lowest byte), or nothing on Cancel.
  using ColorChooser = std::function<std::optional<int32_t>(QWidget* parent, int32_t current)>;
  static void SetColorChooser(ColorChooser chooser);
  static std::optional<int32_t> RunColorChooser(QWidget* parent, int32_t current);

  static constexpr int kGutter = 15;
  static const QColor kGridLineColor;

  TVTPropertyEdit* PropertyEdit = nullptr;
  TVTPropertyCombo* PropertyCombo = nullptr;
  TVTPropertyColor* PropertyColor = nullptr;

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  void mousePressEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void FocusedRowChanged(QTreeWidgetItem* current);
  void PlaceEditor();
  void HideEditors();
  int CategoryOfItem(const QTreeWidgetItem* item) const;

  TCategories categories_;
  QWidget* editor_ = nullptr;
};

}  // namespace tamlor
