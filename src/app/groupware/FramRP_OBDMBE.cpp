/*
 * Adds the type, place and size of the file above the rows of the document summary. The captions
 * go to the base constructor, and NactiAzobraz fills these three rows before handing over to the
 * base for the rest.
 */
#include "app/groupware/FramRP_OBDMBE.h"

#include "nonvisual/datasets/TKWQueryTridaDokum.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KInfoSouboruDokumentu.h"
#include "visual/controls/KLabely.h"

#include <QLabel>

TFrameRP_OBDMBE::TFrameRP_OBDMBE(QWidget* parent)
    : TFrameRP_OBDM(parent, {QStringLiteral("Typ souboru"), QStringLiteral("Umístění"), QStringLiteral("Velikost")})
{
    setObjectName(QStringLiteral("FrameRP_OBDMBE"));
}

TFrameRP_OBDMBE::~TFrameRP_OBDMBE() = default;

namespace {

// Indexes for RadekNad: they must keep the order of the captions given in the constructor.
enum RadekSouboru { rsTyp, rsUmisteni, rsVelikost };

} // namespace

void TFrameRP_OBDMBE::NactiAzobraz()
{
    // The cast relies on the base constructor having attached a TKWQueryTridaDokum.
    auto* dokument = static_cast<TKWQueryTridaDokum*>(Dotaz());
    const QString pripona = dokument->GetFileExt();
    const TInfoSouboruDokumentu info = DejInfoSouboruDokumentu(*Session(), pripona);
    RadekNad(rsTyp).Hodnota->setText(info.Popis + QStringLiteral(" (") + pripona + QLatin1Char(')'));
    FileIcon()->setPixmap(info.Ikona.pixmap(FileIcon()->size()));
    // The place is the path the database returns for the parent, followed by the parent's name.
    const QString otec = Text(QStringLiteral("OTEC_OBJCT"));
    if (!otec.isEmpty())
        RadekNad(rsUmisteni).Hodnota->setText(Session()->DejSQLStr(QStringLiteral("SET :RESULT = Dej_Celou_Cestu(:<IdOtce)"),
                                                        QString(), {SQLArgId(QStringLiteral("IdOtce"), otec)}) +
                                   NazevZ(QStringLiteral("OTEC_OBJCT")));
    RadekNad(rsVelikost).Hodnota->setText(dokument->DejVelikostText());
    TFrameRP_OBDM::NactiAzobraz();
}
