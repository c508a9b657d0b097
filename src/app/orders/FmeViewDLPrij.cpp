/*
 * Adds to the shared delivery-note viewer the exchange rate's row, a recapitulation of its own and
 * the origin taken over from the sender. The constructor extends the form the base class has
 * built; the overrides then do their part as the note is loaded, edited or given another sender.
 * Whether the rate can be typed follows one rule, KursRucne, fed from the stored field or from the
 * combo box. Errors while reading the database go to ZpracujVyjimku.
 */
#include "app/orders/FmeViewDLPrij.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The exchange rate is typed only when the choice says so ("R").
bool KursRucne(const QString& zpusob)
{
    // Only the first character counts, in either case: "R" and "r" give true, "D" gives false. An
    // empty choice is taken as "D", which also keeps at(0) off an empty string.
    return (zpusob.isEmpty() ? QChar(u'D') : zpusob.at(0).toUpper()) == QLatin1Char('R');
}

} // namespace

TFmViewDLPrij::TFmViewDLPrij(QWidget* owner) : TFmViewDodList(owner, TDruhDodacihoListu::Prijaty)
{
    VytvorDalsi(FormDalsi(), GrBoxDalsi());
    // The cost stays computed but out of sight.
    FormRekapitulace()->setRowVisible(FEdtCelkNakl, false);
}

void TFmViewDLPrij::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewDLPrij(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDODLPR"), QStringLiteral("TFmViewDLPrij"),
                       QStringLiteral("Prohlížeč dodacího listu přijatého"), trida, false, 0);
}

void TFmViewDLPrij::VytvorDalsi(QFormLayout* dalsi, QWidget* rodic)
{
    FEdKurs = new TKDBEdit(rodic);
    FEdKurs->setObjectName(QStringLiteral("KDBEditKurs"));
    FEdKurs->SetDataSource(DsObjekt());
    FEdKurs->SetDataField(QStringLiteral("KURS_DOKLA"));
    FCoZpusobKursu = new TKDBComboCiselnik(rodic);
    FCoZpusobKursu->setObjectName(QStringLiteral("KDBComboCisZpusob"));
    FCoZpusobKursu->SetDataSource(DsObjekt());
    FCoZpusobKursu->SetDataField(QStringLiteral("ZP_VOLBY_KURSU_DOKLA"));
    FCoZpusobKursu->SetJmenoCiselniku(QStringLiteral("ZP_VOL_KURSU"));
    FCoZpusobKursu->Loaded();
    // Connected after Loaded(), so index changes made while the combo box is being set up do not
    // reach the handler. FEdKurs, which the handler uses, exists by then.
    connect(FCoZpusobKursu, &QComboBox::currentIndexChanged, this, [this] { KDBComboCisZpusobChange(); });
    auto* radek = new QHBoxLayout();
    radek->addWidget(FEdKurs);
    radek->addWidget(FCoZpusobKursu, 1);
    dalsi->addRow(QStringLiteral("Kurs"), radek);
}

void TFmViewDLPrij::RefrEnabEdit()
{
    // The base class goes first, so the rate's read-only state set below is the one that stays.
    // The null test covers a call made before VytvorDalsi has created the edit.
    TFmViewDodList::RefrEnabEdit();
    if (FEdKurs)
        FEdKurs->setReadOnly(!KursRucne(Hodnota("ZP_VOLBY_KURSU_DOKLA")));
}

void TFmViewDLPrij::KDBComboCisZpusobChange()
{
    // Asks the combo box and not the field, so the rate follows the choice just made even if the
    // field has not taken it yet.
    if (Edituje())
        FEdKurs->setReadOnly(!KursRucne(FCoZpusobKursu->Hodnota()));
}

void TFmViewDLPrij::NactiRekapitulaci()
{
    const QString id = IdObjektu();
    int pocet = 0;
    Currency naklady;
    // A note without an id is not looked up and shows a count of 0, as does a query that returns
    // no row.
    if (!id.isEmpty()) {
        try {
            const TKDotaz dotaz = DotazSkladovychPolozekDL(id, Hodnota("ID_SKLAD_DOLIS"));
            TKCteni cteni(*TDbZakl::Current().WDbLumravia().QuePomocny(), dotaz.Sql, dotaz.Args);
            if (!cteni.Data().Eof()) {
                naklady = cteni.Data().FieldByName(QStringLiteral("CENA_SKLAD"))->AsCurrency();
                pocet = cteni.Data().FieldByName(QStringLiteral("POCET"))->AsInteger();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NactiDataPoZmeneObjektu"));
        }
    }
    FEdtPocet->setText(QString::number(pocet));
    FEdtCelkNakl->setText(CastkaDodacihoListu(naklady, MenaDokladu()));
}

void TFmViewDLPrij::StranaZmenena(const QString& idSubjektu)
{
    TFmViewDodList::StranaZmenena(idSubjektu);
    if (idSubjektu.isEmpty())
        return;
    try {
        TKSQLConnection& spojeni = TDbZakl::Current().WDbLumravia();
        const TKDotaz dotaz = DotazZemeSubjektu(idSubjektu);
        // A result of spaces only becomes empty after trimmed() and is not written, so the origin
        // already in the note stays. The same holds when the sender is removed, because the method
        // has returned before this.
        const QString zeme = spojeni.DejSQLStr(dotaz.Sql, QString(), dotaz.Args).trimmed();
        if (!zeme.isEmpty())
            QueDodList()->FieldByName(QStringLiteral("ZEME_PUVOD_DOLIS"))->SetAsString(zeme);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KBoxAdrOdesilatelIdChange"));
    }
}
