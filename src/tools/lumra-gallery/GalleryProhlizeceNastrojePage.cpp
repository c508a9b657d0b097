#include "GalleryProhlizeceNastrojePage.h"

#include "TGalerie.h"
#include "app/viewers/dialogs/FrmDialogObjekt.h"
#include "app/viewers/lists/FrmInfoQuery.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/forms/KModalRunner.h"

namespace {

void DialogVyberu(TGalerie&)
{
    TFormDialogObjekt dialog;
    dialog.SetCaption(QStringLiteral("Odběratel"));
    dialog.SetKodTridy(QStringLiteral("OBSUOR"));
    dialog.Spust();
}

void DialogInfoQuery(TGalerie& g)
{
    TSQLQuovaDataSet organizace;
    organizace.setObjectName(QStringLiteral("QueOrganizace"));
    organizace.SetConnection(&g.Session());
    organizace.SetCommandText(QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT "
                                             "WHERE TRIDA_OBJCT = \"OBSUOR\" ORDER BY NAZEV_OBJCT"));
    organizace.Open();
    TFormInfoQuery okno;
    okno.SetQueInfo(&organizace);
    TKModalRunner::Current().Spust(okno);
}

} // namespace

TStrankaGalerie StrankaNastrojuProhlizecu()
{
    const std::vector<TStrankaGalerie::TDialog> dialogy{
        {QStringLiteral("vyber"), QStringLiteral("Výběr objektu…"), DialogVyberu},
        {QStringLiteral("info-query"), QStringLiteral("Info-Query…"), DialogInfoQuery}};
    return {QStringLiteral("nastroje-prohlizecu"), QStringLiteral("Výběr objektu a Info-Query"),
            [dialogy](TGalerie& g) {
                return StrankaDialogu(g, QStringLiteral("Výběr objektu z organizací demonstrační firmy a informace o "
                                                        "dotazu nad jejich seznamem."),
                                      dialogy);
            },
            dialogy};
}
