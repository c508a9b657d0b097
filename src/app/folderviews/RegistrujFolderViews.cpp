/*
 * Registers the default folder view under "*" and the calendar view under its own code.
 */
#include "app/folderviews/RegistrujFolderViews.h"

#include "app/folderviews/FmeFolderViewDflt.h"
#include "app/folderviews/FmeFolderViewUkoly.h"
#include "app/shell/DmDbZakl.h"
#include "app/viewers/FmeFolderViewKalendar.h"

void RegistrujFolderViews()
{
    RegistrujFolderView(QStringLiteral("*"), QStringLiteral("TFmFolderViewDflt"), TFmFolderViewDflt::Trida());
    // The task view registers itself, so its code is kept in its own class.
    TFmFolderViewUkoly::Registruj();
    RegistrujFolderView(QStringLiteral("SYS_KALENDAR"), QStringLiteral("TFmFolderViewKalendar"),
                        TFmFolderViewKalendar::Trida());
}
