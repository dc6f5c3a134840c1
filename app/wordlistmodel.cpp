/*
 * Presents a verb list to a Qt view as a two-level tree, fetching an entry's content through the
 * init callback the first time something needs it. A view row passes through order_ to a library
 * position, and entries_ stays indexed by that position, so sorting permutes order_ alone. Load is
 * the single place where entries are filled; queries about a row's text or children go through it,
 * while hasChildren and LoadedCount only inspect what is already there. The callback has to be set
 * before the first read, because an entry is filled once and kept until Reset.
 */
#include "app/wordlistmodel.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace tamlor {
namespace {

const QString kSeparator = QStringLiteral("#SEPARATOR#");
// Top-level rows carry this id; a child row carries its parent's row + 1.
constexpr quintptr kTopLevel = 0;

}  // namespace

TWordListModel::TWordListModel(QObject* parent) : QAbstractItemModel(parent) {}

void TWordListModel::Reset(int count) {
  beginResetModel();
  // A negative count is treated as an empty list; without the clamp the cast to size_t would ask
  // for a huge vector.
  count = std::max(count, 0);
  order_.resize(static_cast<size_t>(count));
  std::iota(order_.begin(), order_.end(), 0);
  entries_.clear();
  entries_.resize(static_cast<size_t>(count));
  endResetModel();
}

void TWordListModel::Sort(const std::function<bool(const QString&, const QString&)>& less) {
  beginResetModel();
  // The comparison dereferences entries_ without a null check, so each entry must be loaded before
  // sorting starts. Ties keep their current relative order.
  for (size_t i = 0; i < order_.size(); ++i) Load(static_cast<int>(i));
  std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
    return less(entries_[static_cast<size_t>(a)]->record.nameW,
                entries_[static_cast<size_t>(b)]->record.nameW);
  });
  endResetModel();
}

void TWordListModel::SetBaseFont(const QFont& font) {
  font_ = font;
  // An empty list has no valid first or last index to announce, hence the guard.
  if (!order_.empty()) emit dataChanged(index(0, 0), index(EntryCount() - 1, 0), {Qt::FontRole});
}

int TWordListModel::LoadedCount() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e != nullptr; }));
}

// Const for the view's sake, yet it fills the mutable cache. With order_ {2, 0, 1}, row 0 loads
// entries_[2] and passes 2 to init_. The returned reference stays valid until Reset, since sorting
// never moves entries.
TWordListModel::Entry& TWordListModel::Load(int row) const {
  const size_t pos = static_cast<size_t>(order_[static_cast<size_t>(row)]);
  std::unique_ptr<Entry>& slot = entries_[pos];
  if (!slot) {
    // The slot is occupied before init_ runs, so an entry whose callback threw is not retried on
    // the next paint.
    slot = std::make_unique<Entry>();
    slot->record.index = static_cast<int>(pos);
    // The view asks while it paints: a failure leaves the entry as far as it
    // was filled.
    try {
      if (init_) init_(static_cast<int>(pos), slot->record);
    } catch (const std::exception&) {
    }
    if (!slot->record.extra.isEmpty()) {
      // "\r\n" comes first in the pattern so that a pair counts as one break: "a\r\nb\r\n" gives
      // "a", "b" and an empty tail, which is dropped. Blank lines in between stay as rows.
      QStringList lines =
          slot->record.extra.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
      if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
      for (const QString& line : lines) {
        TWordRecord child;
        child.index = slot->record.index;
        child.name = slot->record.name;
        child.nameW = line;
        if (line.startsWith(kSeparator)) {
          // The empty name is what IsHeading tests; other child rows inherit the parent's name.
          child.name.clear();
          child.nameW = line.mid(kSeparator.size());
        }
        slot->children.push_back(std::move(child));
      }
      // Load can run inside a view's own query, so the layout signals are queued instead of
      // emitted here. The flag merges all entries loaded before the event loop runs into one
      // relayout.
      if (!slot->children.empty() && !relayoutPending_) {
        relayoutPending_ = true;
        auto* self = const_cast<TWordListModel*>(this);
        QMetaObject::invokeMethod(
            self,
            [self] {
              self->relayoutPending_ = false;
              emit self->layoutAboutToBeChanged();
              emit self->layoutChanged();
            },
            Qt::QueuedConnection);
      }
    }
  }
  return *slot;
}

const TWordRecord* TWordListModel::Record(const QModelIndex& idx) const {
  if (!idx.isValid() || idx.model() != this) return nullptr;
  if (idx.internalId() == kTopLevel) {
    if (idx.row() < 0 || idx.row() >= EntryCount()) return nullptr;
    return &Load(idx.row()).record;
  }
  // Undoes the +1 made in index(): id 4 means a child of row 3.
  const int parentRow = static_cast<int>(idx.internalId() - 1);
  if (parentRow < 0 || parentRow >= EntryCount()) return nullptr;
  const Entry& e = Load(parentRow);
  if (idx.row() < 0 || idx.row() >= static_cast<int>(e.children.size())) return nullptr;
  return &e.children[static_cast<size_t>(idx.row())];
}

QModelIndex TWordListModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return {};
  if (!parent.isValid()) {
    if (row >= EntryCount()) return {};
    return createIndex(row, 0, kTopLevel);
  }
  if (parent.internalId() != kTopLevel || parent.row() >= EntryCount()) return {};
  if (row >= static_cast<int>(Load(parent.row()).children.size())) return {};
  return createIndex(row, 0, static_cast<quintptr>(parent.row()) + 1);
}

QModelIndex TWordListModel::parent(const QModelIndex& child) const {
  if (!child.isValid() || child.internalId() == kTopLevel) return {};
  return createIndex(static_cast<int>(child.internalId() - 1), 0, kTopLevel);
}

int TWordListModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return EntryCount();
  if (parent.internalId() != kTopLevel || parent.column() != 0) return 0;
  if (parent.row() < 0 || parent.row() >= EntryCount()) return 0;
  return static_cast<int>(Load(parent.row()).children.size());
}

int TWordListModel::columnCount(const QModelIndex&) const { return 1; }

bool TWordListModel::hasChildren(const QModelIndex& parent) const {
  // Asked for every row when the view lays itself out: an entry not read yet
  // answers no, and the view is laid out again once entries with children
  // have been read.
  if (!parent.isValid()) return EntryCount() > 0;
  if (parent.internalId() != kTopLevel || parent.row() < 0 || parent.row() >= EntryCount())
    return false;
  const auto& e = entries_[static_cast<size_t>(order_[static_cast<size_t>(parent.row())])];
  return e && !e->children.empty();
}

QVariant TWordListModel::data(const QModelIndex& idx, int role) const {
  const TWordRecord* r = Record(idx);
  if (!r) return {};
  const bool child = idx.internalId() != kTopLevel;
  switch (role) {
    case Qt::DisplayRole: return r->nameW;
    case Qt::FontRole: {
      QFont f = font_;
      if (child) {
        // pointSizeF() is -1 for a font sized in pixels, so 10 stands in and gives 8. The floor of
        // 1 keeps the size positive for tiny base fonts.
        f.setPointSizeF(std::max(1.0, (f.pointSizeF() > 0 ? f.pointSizeF() : 10.0) - 2));
        f.setBold(IsHeading(*r));
      } else {
        f.setBold(!r->extra.isEmpty());
      }
      return f;
    }
    case Qt::BackgroundRole: return IsHeading(*r) ? QColor(240, 244, 252) : QColor(Qt::white);
    default: return {};
  }
}

Qt::ItemFlags TWordListModel::flags(const QModelIndex& idx) const {
  if (!idx.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace tamlor
