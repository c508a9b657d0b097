/*
 * Adds a field's width and its flags to the component summary. The constructor places the rows in
 * the base's extension panel, and NactiAzobraz fills them from the same loaded record as the
 * common rows.
 */
#include "app/sysmodel/FramRP_OBSMFL.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KLabely.h"

// The calls run in the declaration order of the members, which therefore fixes how the rows and
// check boxes follow each other; reordering the header moves them on the screen.
TFrameRP_OBSMFL::TFrameRP_OBSMFL(QWidget* parent)
    : TFrameRP_OBSM(parent), FPovinny(Rozsireni()->Zaskrtavatko(QStringLiteral("Povinný"))),
      FLogovat(Rozsireni()->Zaskrtavatko(QStringLiteral("Logovat"), true)),
      FSirka(Rozsireni()->Radek(QStringLiteral("Šířka"))),
      FIgnoreCase(Rozsireni()->Zaskrtavatko(QStringLiteral("Ignorovat velikost písmen"), true)),
      FUnicode(Rozsireni()->Zaskrtavatko(QStringLiteral("Unicode"))),
      FSchvaleno(Rozsireni()->Zaskrtavatko(QStringLiteral("Schváleno analytikem"))),
      FTrelix(Rozsireni()->Zaskrtavatko(QStringLiteral("Promítnuto do Trelix"), true))
{
    setObjectName(QStringLiteral("FrameRP_OBSMFL"));
}

TFrameRP_OBSMFL::~TFrameRP_OBSMFL() = default;

void TFrameRP_OBSMFL::NactiAzobraz()
{
    // Fills the common rows; without this call they would stay empty.
    TFrameRP_OBSM::NactiAzobraz();
    FPovinny->setChecked(Hodnota(QStringLiteral("POVINNY_SMFLD")));
    FLogovat->setChecked(Hodnota(QStringLiteral("LOGOVAT_SMFLD")));
    FSirka.Hodnota->setText(Text(QStringLiteral("SIRKA_SMFLD")));
    FIgnoreCase->setChecked(Hodnota(QStringLiteral("IGNORE_CASE_SMFLD")));
    FUnicode->setChecked(Hodnota(QStringLiteral("WIDE_CHAR_SMFLD")));
    // Approval and Trelix are columns of the component (SMKOM), shared with the entity summary,
    // unlike the field's own SMFLD columns above.
    FSchvaleno->setChecked(Hodnota(QStringLiteral("SCHVALEN_SMKOM")));
    FTrelix->setChecked(Hodnota(QStringLiteral("TRELIX_OK_SMKOM")));
}
