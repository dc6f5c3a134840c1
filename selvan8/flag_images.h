// The library's flag list: the data module TDataModule1 whose image list
// Flags holds 109 pictures of 20 x 14 pixels, picture n the flag of language
// id n (empty for the ids without a flag). It is made from the resource
// "TDATAMODULE1", the text of data/flags/flags.txt:
//
//   @flag ID SOURCE LANGUAGE...   starts a flag
//   S RRGGBB                      the colour of symbol S (a lower-case letter)
//   SSSSSSSSSSSSSSSSSSSS          14 rows of 20 symbols, top row first
//
// Lines starting with "#" and blank lines are ignored.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "objectmodel/bitmap.h"

namespace tamlor {

class TImageList {
 public:
  TImageList(int count, int width, int height);
  int Count() const { return static_cast<int>(images_.size()); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasImage(int index) const;
  void SetImage(int index, TBitmap image);
  // Draws image index into the bitmap, which takes the list's size; nothing
  // for an index without an image.
  void Draw(TBitmap& bitmap, int index) const;

 private:
  int width_;
  int height_;
  std::vector<std::optional<TBitmap>> images_;
};

class TDataModule1 {
 public:
  static constexpr int kFlagCount = 109;
  static constexpr int kFlagWidth = 20;
  static constexpr int kFlagHeight = 14;

  // Reads the flag list from the library's "TDATAMODULE1" resource; an empty
  // list when the library has none.
  TDataModule1();
  // Reads it from the text; throws std::runtime_error (naming the line) for
  // a malformed text or a flag id outside the list.
  explicit TDataModule1(std::string_view text);

  TImageList Flags{kFlagCount, kFlagWidth, kFlagHeight};

 private:
  void Load(std::string_view text);
};

}  // namespace tamlor
