#include "GalleryObjectPickersPage.h"

#include "TGalerie.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KEditCisObj.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDataSource.h"

#include <QFormLayout>
#include <QLabel>
#include <QWidget>

namespace {

// The first demo invoice with its counter-party, kept editable so that
// the bound edits can be tried.
TKDataSource* Faktura(TGalerie& g)
{
    auto* data = new TSQLQuovaDataSet(&g.Session());
    data->SetConnection(&g.Session());
    data->SetCommandText(QStringLiteral("SELECT ID_OBJCT, OTEC_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBDODD\" "
                                        "ORDER BY ID_OBJCT LIMIT 1"));
    data->Open();
    auto* zdroj = new TKDataSource(&g.Session());
    zdroj->SetDataSet(data);
    return zdroj;
}

} // namespace

QWidget* StrankaVyberuObjektu(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* formular = new QFormLayout(stranka);
    const QString idFirmy = g.Session().DejSQLStr(
        QStringLiteral("SET :RESULT = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBSUOR\")"));

    auto* firma = new TKEditObjekt(stranka);
    firma->SetKodTridy(QStringLiteral("OBSUOR"));
    firma->SetIdObjektu(idFirmy);
    auto* osoba = new TKEditObjekt(stranka);
    osoba->SetKodTridy(QStringLiteral("OBSUOS"));
    osoba->SetPovinny(true);
    auto* vazana = new TKDBEditObjekt(stranka);
    vazana->SetKodTridy(QStringLiteral("OB"));
    vazana->SetDataSource(Faktura(g));
    vazana->SetDataField(QStringLiteral("ID_OBJCT"));
    auto* cislo = new TKEditCisObj(stranka);
    cislo->SetKodTridy(QStringLiteral("OBDO"));
    cislo->Loaded();
    auto* odkaz = new QLabel(stranka);
    cislo->OnIdObjChanged = [odkaz](QWidget*, const QString& id) { odkaz->setText(QStringLiteral("Id: ") + id); };
    const QString idFaktury = g.Session().DejSQLStr(
        QStringLiteral("SET :RESULT = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT .= \"OBDODD\")"));
    cislo->SetIdObjektu(idFaktury);

    formular->addRow(QStringLiteral("Organizace (od 3 znaků, šipky)"), firma);
    formular->addRow(QStringLiteral("Osoba (povinná)"), osoba);
    formular->addRow(QStringLiteral("Faktura v záznamu"), vazana);
    formular->addRow(QStringLiteral("Doklad podle čísla nebo VS"), cislo);
    formular->addRow(QString(), odkaz);
    return stranka;
}
