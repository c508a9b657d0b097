#include "app/calendar/RegistrujKalendar.h"

#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FmeFolderViewUkoly.h"
#include "app/calendar/FrmModulKalendar.h"
#include "app/shell/modules/FrmModulCW.h"
#include "app/shell/start/DmDbZakl.h"

void RegistrujKalendar()
{
    RegistrujModulCW<TFormModulKalendar>(QStringLiteral("KAL"));
    TFmFolderViewUkoly::Registruj();
    RegistrujFolderView(QStringLiteral("SYS_KALENDAR"), QStringLiteral("TFmFolderViewKalendar"),
                        TFmFolderViewKalendar::Trida());
}
