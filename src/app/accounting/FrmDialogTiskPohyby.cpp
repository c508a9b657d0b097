/*
 * Prints the movements on accounts for a range of part periods and a choice of accounts. Nastav
 * presets the two option boxes, and TiskniPohyby reads them once, fills a temporary table with the
 * movements and lets the report query print from it. The name of that table links the steps: it is
 * obtained first, then filled, then built into the print's SQL, and dropped at the end.
 */
#include "app/accounting/FrmDialogTiskPohyby.h"

#include "app/accounting/model/KTiskKnih.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "report/KWQueryTisk.h"

#include <QVBoxLayout>

TFormDialogTiskPohyby::TFormDialogTiskPohyby(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDialogTiskPohyby"));
    setWindowTitle(QStringLiteral("Tisk pohybů na účtech"));
    SetHelpKeyword(QStringLiteral("MOD_FormKnihyVykazy_H#TISK_POHYBY"));
    auto* sloupec = new QVBoxLayout(this);
    FObdobi = new TBoxObdobiTisku(this);
    sloupec->addWidget(FObdobi);
    FVolba = new TBoxVolbaUctu(this);
    sloupec->addWidget(FVolba);
    PridejTlacitkaTisku(*this, *sloupec);
}

void TFormDialogTiskPohyby::Nastav(const TObdobiTisku& obdobi, const TVyberUctu& vyber)
{
    // Without a period the user is warned and the period box keeps what it had; the choice of
    // accounts is still preset.
    if (obdobi.Obdobi > 0)
        FObdobi->Nastav(obdobi);
    else
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není určeno období - nelze řádně inicializovat."));
    FVolba->Nastav(vyber);
    adjustSize();
}

// A division passes as a division: the movements' routine narrows by the
// centres of it, so the print never mistakes it for a centre.
void TFormDialogTiskPohyby::TiskniPohyby()
{
    if (!FObdobi->MaDilciObdobi())
        return;
    TKSQLConnection& session = *DejKSQLConnection();
    // The options are read once, so the report variables and the rows put into the table come from
    // the same values.
    const TObdobiTisku h = FObdobi->Hodnoty();
    const QString prefix = FVolba->Prefix();
    // Declared outside the try block, so that the name is still known after an exception and the
    // table can be dropped.
    QString tabulka;
    try {
        TWaitCursor kurzor;
        TKWQueryTisk tisk;
        tisk.SetConnection(&session);
        tisk.NactiPopisTiskSest(QStringLiteral("X_VYKAZY_POHYBY"), QString(), QString());
        tisk.SetPrn(QStringLiteral("PrnUcobd"), h.Obdobi);
        tisk.SetPrn(QStringLiteral("PrnDucObStart"), h.DucobOd);
        tisk.SetPrn(QStringLiteral("PrnDucObEnd"), h.DucobDo);
        tisk.SetPrn(QStringLiteral("PrnUcet"), prefix);
        tisk.SetPrn(QStringLiteral("PrnStred"), h.Rozsah == 2 ? h.Hodnota : QString());
        tisk.SetPrn(QStringLiteral("PrnUsek"), h.Rozsah == 1 ? h.Hodnota : QString());
        tabulka = KTiskKnih::JmenoTabulkyPohybu(session);
        // An empty name means that no table was made, so there is nothing to drop before leaving.
        if (tabulka.isEmpty()) {
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("Nepodařilo se vytvořit pomocnou TMP tabulku."));
            return;
        }
        const QStringList ucty = KTiskKnih::UctyPohybu(session, h.Obdobi, prefix);
        if (ucty.isEmpty()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Neexistuje žádný účet."));
            return;
        }
        // The centre comes before the division in this list: range 2 fills the third item, range 1
        // the fourth, and the other one stays empty.
        KTiskKnih::NaplnPohyby(session, tabulka, ucty,
                               {h.DucobOd, h.DucobDo, h.Rozsah == 2 ? h.Hodnota : QString(),
                                h.Rozsah == 1 ? h.Hodnota : QString()});
        // The SQL contains the name of the temporary table, so it can be set only after the table
        // exists.
        tisk.SetCommandText(KTiskKnih::SqlTiskuPohybu(tabulka));
        tisk.SetPredatVlastniData(true);
        tisk.Tiskni(nullptr, true, QString(), nullptr, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Tiskni"));
    }
    // Reached after a finished print and after a handled exception. The query lives inside the try
    // block, so it is already destroyed when its table is dropped.
    if (!tabulka.isEmpty())
        session.DropTmpTable(tabulka);
}
