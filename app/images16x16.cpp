/*
 * Maps a small index to one of the desktop style's standard pictures. The position in the table is
 * the index callers use, so reordering the entries would change their pictures.
 */
#include "app/images16x16.h"

#include <QApplication>
#include <QStyle>

namespace tamlor {

QIcon Images16x16(int index) {
  // The desktop style's own pictures, in a fixed order.
  static constexpr QStyle::StandardPixmap kPictures[kImages16x16Count] = {
      QStyle::SP_FileIcon,
      QStyle::SP_DirIcon,
      QStyle::SP_FileDialogDetailedView,
      QStyle::SP_FileDialogContentsView,
      QStyle::SP_DriveNetIcon,
      QStyle::SP_ComputerIcon,
      QStyle::SP_DesktopIcon,
      QStyle::SP_TrashIcon,
      QStyle::SP_MessageBoxInformation,
      QStyle::SP_FileDialogInfoView,
      QStyle::SP_DialogHelpButton,
      QStyle::SP_BrowserReload,
      QStyle::SP_MediaPlay,
      QStyle::SP_DialogSaveButton,
      QStyle::SP_DirHomeIcon,
      QStyle::SP_DirOpenIcon,
  };
  // Without an application object there is no style to ask, so the icon is null then too.
  if (index < 0 || index >= kImages16x16Count || !qApp) return {};
  return qApp->style()->standardIcon(kPictures[index]);
}

}  // namespace tamlor
