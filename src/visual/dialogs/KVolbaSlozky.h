#pragma once

#include <QString>

class TKDBTreeFolders;
class TKForm;
class TKSQLConnection;

// What the folder choice and folder link dialogs share.

// The folder tree as both dialogs place it: the InBox, calendar, bin and
// the class branches, not active until the dialog builds it.
void NastavStromDialogu(TKDBTreeFolders& strom);
// The folder tree of the dialogs that list a folder's contacts
// ("KDBTrViSlozky"): the folder kinds holding contacts (2, 13, 14, 20),
// not active until the dialog runs (a tree built before its kinds are
// set stays empty).
void NastavStromSlozekKontaktu(TKDBTreeFolders& strom, TKSQLConnection& session);
// The node path the form remembers under the section's "FOLDER_PATH";
// empty without one.
QString NactiCestuSlozky(TKForm& form, const QString& sekce);
// Remembers the path at once, whatever the user's choice for storing window
// states: the next run of the dialog starts there.
void UlozCestuSlozky(TKForm& form, const QString& sekce, const QString& cesta);
