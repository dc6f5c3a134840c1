// The verb list's model: a virtual list of a known number of entries whose
// data is read only when the view first needs it (to paint, sort or search).
// An entry with add-on lines has one child row per line; a line starting with
// "#SEPARATOR#" is a heading row.
#pragma once

#include <QAbstractItemModel>
#include <QFont>
#include <functional>
#include <memory>
#include <vector>

#include "app/settings.h"

namespace tamlor {

class TWordListModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  // Fills the record of top-level entry `row` (its index in the library's
  // list). It may leave the record partly filled when the library fails.
  using InitNode = std::function<void(int row, TWordRecord& record)>;

  explicit TWordListModel(QObject* parent = nullptr);

  void SetInitNode(InitNode init) { init_ = std::move(init); }
  // Empties the list and gives it `count` entries, none read yet.
  void Reset(int count);
  // Reads every entry and orders them by their shown text.
  void Sort(const std::function<bool(const QString& a, const QString& b)>& less);
  // The font the entries are drawn with (headings and parents bold, children smaller).
  void SetBaseFont(const QFont& font);

  int EntryCount() const { return static_cast<int>(order_.size()); }
  // How many entries have been read from the library so far.
  int LoadedCount() const;
  // The record of a row (top-level or child), reading it when needed.
  const TWordRecord* Record(const QModelIndex& index) const;
  static bool IsHeading(const TWordRecord& record) { return record.name.isEmpty(); }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  struct Entry {
    TWordRecord record;
    std::vector<TWordRecord> children;
  };
  Entry& Load(int row) const;

  InitNode init_;
  QFont font_;
  // order_[row] is the library position of the entry shown at row.
  std::vector<int> order_;
  mutable std::vector<std::unique_ptr<Entry>> entries_;  // by library position
  mutable bool relayoutPending_ = false;
};

}  // namespace tamlor
