// The program's help: short HTML pages shipped inside the program, one per
// numbered help context ("HELP:<number>" links, the help menu). They are
// written into the "help" folder under the html folder and opened with the
// desktop's browser, unless the main window installs a handler of its own;
// where the desktop cannot open them, in the program's own help window.
#pragma once

#include <QString>

class QWidget;
#include <functional>

namespace tamlor {

// The page of a help context ("conjugationpage.html"); empty for an unknown one.
QString HelpTopicPage(int context);
// The contents page's context, and the index's.
inline constexpr int kHelpContents = 1;
inline constexpr int kHelpIndex = 2;

// htmlFolder + "help/" (empty while htmlFolder is empty).
QString HelpFolder(const QString& htmlFolder);
// Writes every shipped help file into folder, replacing out-of-date copies.
// Returns false when a file could not be written.
bool InstallHelpFiles(const QString& folder);

using HelpHandlerFunction = std::function<bool(int context)>;
// Opens the page of a help context (the contents for an unknown one) from the
// help pages written into folder. Returns false when it could not be opened.
bool ShowHelpContext(int context, const QString& folder);
// Shows a help page in the program's own help window (one window, reused);
// false when the file does not exist.
bool ShowHelpInViewer(const QString& file);
// The program's own help window while it is open, else null.
QWidget* HelpViewerWindow();
// Closes the program's own help window.
void CloseHelpWindows();
// ShowHelpContext, telling the user when the help could not be opened.
void ShowHelp(QWidget* parent, int context, const QString& folder);
// Writes "search.html" into the help folder: the help pages whose text holds
// every word of the query (letter case ignored), each with its title, a link
// and the sentence where the first word stands. Returns the page's file name
// (empty when the help pages could not be written).
QString WriteHelpSearchPage(const QString& folder, const QString& query);
// Help > Search: asks for the words to find and opens the page of the pages
// that hold them. ask gives the words (empty: cancelled); by default a
// dialog asks.
void ShowHelpSearch(QWidget* parent, const QString& folder,
                    const std::function<QString(QWidget*)>& ask = {});

// Installs a handler in place of the shipped pages; an empty one restores them.
void SetHelpHandler(HelpHandlerFunction handler);

}  // namespace tamlor
