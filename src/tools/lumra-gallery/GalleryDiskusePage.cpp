/*
 * Builds a page with one discussion, found by its class and name, in the frame that shows its
 * posts. If the branch has no such discussion, a label says so and the frame is not created.
 */
#include "GalleryDiskusePage.h"

#include "TGalerie.h"
#include "app/calendar/FramDiskuseObsah.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QWidget* VytvorDiskusi(TGalerie& g)
{
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    // Should several discussions bear the name, max takes the one with the highest ID.
    const QString id = g.Session().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBSLSKDI\" and NAZEV_OBJCT = "
                       ":<Nazev)"),
        QString(), {SQLArgText(QStringLiteral("Nazev"), QStringLiteral("Diskuse o menším balení papíru"))});
    if (id.isEmpty()) {
        sloupec->addWidget(new QLabel(QStringLiteral("Ve větvi není diskuse o menším balení papíru"), stranka));
        return stranka;
    }
    TKDatObjekt diskuse;
    diskuse.Stabilizuj(id, QString(), true);
    auto* ramec = new TFrameDiskuseObsah(stranka, g.Session());
    ramec->SetDiskuse(&diskuse);
    // Index 1 is the second post, so at least two are needed; with fewer the selection stays as
    // the frame made it.
    if (ramec->Prispevky().size() > 1)
        ramec->VyberPrispevek(ramec->Prispevky().at(1).Id);
    sloupec->addWidget(ramec);
    return stranka;
}

} // namespace

TStrankaGalerie StrankaDiskuse()
{
    return {QStringLiteral("diskuse"), QStringLiteral("Diskuse"), &VytvorDiskusi, {}};
}
