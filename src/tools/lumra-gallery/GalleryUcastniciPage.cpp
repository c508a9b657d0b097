#include "GalleryUcastniciPage.h"

#include "TGalerie.h"
#include "app/contacts/FramKalenEventUcastnici.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget* VytvorUcastniky(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    const QString id = g.Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBPCCE\" and NAZEV_OBJCT = "
                       ":<Nazev)"),
        QString(), {SQLArgText(QStringLiteral("Nazev"), QStringLiteral("Porada vedení"))});
    if (id.isEmpty()) {
        sloupec->addWidget(new QLabel(QStringLiteral("Ve větvi není schůzka \"Porada vedení\""), stranka));
        return stranka;
    }
    TKDatObjekt udalost;
    udalost.Stabilizuj(id, QString(), true);
    auto* ramec = new TFrameEventUcastnici(stranka, g.Session(), g.Uzivatel());
    ramec->SetUdalost(&udalost);
    sloupec->addWidget(ramec);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaUcastnikuUdalosti()
{
    return {QStringLiteral("ucastnici-udalosti"), QStringLiteral("Účastníci schůzky"), &VytvorUcastniky, {}};
}
