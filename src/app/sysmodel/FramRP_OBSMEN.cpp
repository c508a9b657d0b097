/*
 * Adds the entity's rows to the component summary: approval flags, kind of data, entity type,
 * class and owner. The rows are made once in the panel that the base provides, and NactiAzobraz
 * fills them after the base has filled the common ones.
 */
#include "app/sysmodel/FramRP_OBSMEN.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"

// The base constructor has finished by the time Rozsireni() is called, so the panel exists. The
// declaration order of the members sets the order of the rows.
TFrameRP_OBSMEN::TFrameRP_OBSMEN(QWidget* parent)
    : TFrameRP_OBSM(parent), FSchvaleno(Rozsireni()->Zaskrtavatko(QStringLiteral("Schváleno analytikem"))),
      FTrelix(Rozsireni()->Zaskrtavatko(QStringLiteral("Promítnuto do Trelix"), true)),
      FDruhDat(Rozsireni()->Radek(QStringLiteral("Druh dat"))),
      FTypEntity(Rozsireni()->Radek(QStringLiteral("Typ entity"))), FTrida(Rozsireni()->Radek(QStringLiteral("Třída"))),
      FZodpovida(Rozsireni()->Radek(QStringLiteral("Zodpovídá")))
{
    // Replaces the object name that the base constructor has set.
    setObjectName(QStringLiteral("FrameRP_OBSMEN"));
}

TFrameRP_OBSMEN::~TFrameRP_OBSMEN() = default;

void TFrameRP_OBSMEN::NactiAzobraz()
{
    TFrameRP_OBSM::NactiAzobraz();
    FSchvaleno->setChecked(Hodnota(QStringLiteral("SCHVALEN_SMKOM")));
    FTrelix->setChecked(Hodnota(QStringLiteral("TRELIX_OK_SMKOM")));
    FDruhDat.Hodnota->setText(TextCiselniku(QStringLiteral("MATRICNI_SMENT"), QStringLiteral("MATRICNI")));
    FTypEntity.Hodnota->setText(TextCiselniku(QStringLiteral("TYP_SMENT"), QStringLiteral("ENTITA_TYP")));
    // The entity stores the code of its class; the row shows the name that the session finds for
    // it.
    const QString kod = Text(QStringLiteral("KOD_TRIDY_SMENT"));
    if (!kod.isEmpty())
        FTrida.Hodnota->setText(Session()->DejNazevTridy(kod, 1));
    FZodpovida.Hodnota->setText(NazevVlastnika());
}
