#pragma once

class QWidget;
class TCustomImageList;
class TKSQLConnection;

// The icons of tree nodes, from the icon library beside the program.
TCustomImageList* ObrazkyUzlu();

// A page laid out as a module window: the folder tree with the navigation
// bar under it, and a toolbar, content and status bar in the look
// "RavuvoD", over the session's document folders.
QWidget* StrankaModul(TKSQLConnection& session);
