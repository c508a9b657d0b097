/*
 * Edits a work record of class OBPCPP and fills in its customer, contract and subject from one
 * another. Pre-filling starts from the master object: PoleZMastera picks the field that takes the
 * master's id and may set a related field along the way. If contract and subject are still empty
 * after that, they are derived from the customer. Values are read and written through Hodnota and
 * Nastav, which hide missing fields and NULL. The searches for a contract or subject are narrowed
 * by the customer, and leaving the contract field fills in a missing subject.
 */
#include "app/calendar/FmeViewProvPrace.h"

#include "app/calendar/KTridaVeci.h"
#include "app/calendar/model/DotazyProcesnichObjektu.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TKDBEdit.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace {

const QString TridaPrace = QStringLiteral("OBPCPP");

// Asked for anew on each use instead of being stored, so the queries run on the connection that is
// current at that moment.
TKSQLConnection& SessionPrace()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFmViewProvPrace::TFmViewProvPrace(QWidget* owner) : TFmView(owner, TridaPrace, true, true, BohatyText())
{
    setObjectName(QStringLiteral("FmViewProvPrace"));
    FQuery = new TKWQueryTrida(nullptr);
    PripravDotaz(*this, FQuery, TridaPrace, "QueObjekt", FEdNazev);
    SetQueObjekt(FQuery);
    VytvorDetail();
    resize(size().expandedTo(QSize(860, 600)));
}

void TFmViewProvPrace::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewProvPrace(vlastnik); };
    RegistrujProhlizec(TridaPrace, QStringLiteral("TFmViewProvPrace"), QStringLiteral("Prohlížeč průvodky práce"), trida,
                       false, 0);
}

void TFmViewProvPrace::VytvorDetail()
{
    QWidget* detail = TabShDetail();
    TDataSource* zdroj = DsObjekt();
    const TPoleProhlizece pole(zdroj);
    // The helpers hold the local pole by reference and are used only while the detail is being
    // built. Each returns the control it has bound.
    const auto svaz = [&pole](auto* prvek, const char* jmeno, const char* sloupec) {
        return pole.Svaz(prvek, jmeno, sloupec);
    };
    const auto objekt = [&pole](QWidget* rodic, const char* jmeno, const char* sloupec, const char* trida) {
        return pole.Objekt(rodic, jmeno, sloupec, trida);
    };
    const auto ciselnik = [&pole](QWidget* rodic, const char* jmeno, const char* sloupec, const char* nazev) {
        return pole.Ciselnik(rodic, jmeno, sloupec, nazev);
    };
    auto* rozvrh = new QGridLayout(detail);
    auto* zakaznik = new TKBoxAdresa(detail);
    zakaznik->setObjectName(QStringLiteral("BoxZakaznik"));
    zakaznik->setTitle(QStringLiteral("Zákazník"));
    zakaznik->SetKodTridy(QStringLiteral("OBSU"));
    zakaznik->SetRezim(k_raNazev);
    zakaznik->SetDataSource(zdroj);
    zakaznik->SetDataFieldSubjc(QStringLiteral("ID_ZAKAZNIK_PRACE"));
    rozvrh->addWidget(zakaznik, 0, 0);

    auto* hlavicka = new QGroupBox(detail);
    auto* form = new QFormLayout(hlavicka);
    FEdSmlouva = objekt(hlavicka, "DBEdObjSmlouva", "ID_SMLOUVA_PRACE", "OBDMSMBE");
    // Wired only for the contract: choosing a subject does not look up a contract.
    FEdSmlouva->OnChangeOnExit = [this](QWidget*) { DBEdObjSmlouvaChangeOnExit(); };
    // Runs when a search is being prepared, so the filter takes the customer in the record at that
    // moment, not the one present when the form was built. With no customer chosen, the value
    // passed is empty.
    FEdSmlouva->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        zadost->DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("SMLUVNI_PARTNER"), true, QString(),
                                               Hodnota("ID_ZAKAZNIK_PRACE"));
    };
    form->addRow(QStringLiteral("Smluv.vztah"), FEdSmlouva);
    FEdPredmet = objekt(hlavicka, "DBEdObjPredmet", "ID_PREDMET_PRACE", "OBPR");
    // Narrows the subjects by their owner, using the same customer field as the contract search
    // above.
    FEdPredmet->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        zadost->DejFilterParams()->NastavParam(kfs_Trida, QStringLiteral("ID_VLASTNIK_PREDMET"), true, QString(),
                                               Hodnota("ID_ZAKAZNIK_PRACE"));
    };
    form->addRow(QStringLiteral("Předmět"), FEdPredmet);
    form->addRow(QStringLiteral("Zodpovídá"), objekt(hlavicka, "EdObjZodpovida", "ID_OWNUSR_OBJCT", "OBSUOSUZ"));
    FEdNazev = svaz(new TKDBEdit(hlavicka), "DBEdNazev", "NAZEV_OBJCT");
    form->addRow(QStringLiteral("Název"), FEdNazev);
    form->addRow(QString(), svaz(new TKDBEdit(hlavicka), "DBEdNazevExt", "NAZEV_EXT_OBJCT"));
    rozvrh->addWidget(hlavicka, 0, 1);

    auto* dalsi = new QGroupBox(detail);
    auto* formDalsi = new QFormLayout(dalsi);
    formDalsi->addRow(QStringLiteral("Naše číslo"), NaseCislo(dalsi, *this));
    formDalsi->addRow(QStringLiteral("Číslo zákaz."), svaz(new TKDBEdit(dalsi), "DBEdVaseCislo", "VASE_CISLO_PROCS"));
    formDalsi->addRow(QStringLiteral("Naše priorita"),
                      ciselnik(dalsi, "KDBCoCisPrioritaNase", "PRIORITA_ZODPOVED_OBJCT", "PRIORITA5"));
    formDalsi->addRow(QStringLiteral("Zák.priorita"),
                      ciselnik(dalsi, "KDBCoCisPrioritaZak", "PRIORITA_ZAKAZNIK_PRACE", "PRIORITA5"));
    auto* narok = svaz(new TKDBCheckBox(dalsi), "KDBChBoxNarok", "JE_NAROK_PRACE");
    narok->setText(QStringLiteral("Je nárok"));
    formDalsi->addRow(narok);
    auto* spokojenost = ciselnik(dalsi, "KDBCoCisSpokojenost", "CUST_SATISFAC_PROCS", "SKALA_HODN");
    spokojenost->setToolTip(QStringLiteral("Hodnocení spokojenosti zákazníka"));
    formDalsi->addRow(QStringLiteral("Sp.zák."), spokojenost);
    formDalsi->addRow(QStringLiteral("Způs.řešení"), ciselnik(dalsi, "KDBCoCisZpusob", "ZPUSOB_RESENI_PRACE", "ZP_RES_PRACE"));
    rozvrh->addWidget(dalsi, 1, 1);

    auto* vlastnosti = new TKBoxProcProperty(detail);
    vlastnosti->setObjectName(QStringLiteral("BoxVlastnosti"));
    vlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    vlastnosti->SetKodTridy(TridaPrace);
    vlastnosti->SetDataSource(zdroj);
    rozvrh->addWidget(vlastnosti, 1, 0);
    rozvrh->addWidget(BoxStavuProcesu(detail, *this), 2, 0);
    rozvrh->setRowStretch(3, 1);
    SetPrvniEdit(FEdNazev);
}

QString TFmViewProvPrace::Hodnota(const char* pole) const
{
    // Gives an empty string for a closed query, an unknown field or NULL, so callers can test with
    // isEmpty alone. Unlike an empty result, spaces in a value are kept.
    const TField* f = FQuery->Active() ? FQuery->FindField(QLatin1String(pole)) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

void TFmViewProvPrace::Nastav(const char* pole, const QString& hodnota)
{
    TField* f = FQuery->FindField(QLatin1String(pole));
    // Writing an equal value is skipped, so the field is not touched needlessly. An unknown field
    // is ignored.
    if (!f || f->AsString() == hodnota)
        return;
    // An empty value is stored as NULL, not as an empty string, which matters for id columns.
    if (hodnota.isEmpty())
        f->Clear();
    else
        f->SetAsString(hodnota);
}

// Returns the name of the field that should take the master's id, or null when the master's class
// has no place here. The caller writes the id itself; only related fields are set inside. The
// returned names are string literals, so they stay valid.
const char* TFmViewProvPrace::PoleZMastera(const TKDatObjekt& master)
{
    const QString kod = master.KodTridy();
    if (kod.startsWith(QLatin1String("OBSU")))
        return master.Id() == TDbZakl::Current().UserLumra().IdUzivatele() ? nullptr : "ID_ZAKAZNIK_PRACE";
    // Example: for a master subject 5 whose owner has the single contract 9, ID_SMLOUVA_PRACE
    // becomes 9 here and the caller then puts 5 into ID_PREDMET_PRACE. Without an owner or a
    // single contract, only the subject is filled.
    if (kod.startsWith(QLatin1String("OBPR"))) {
        // The subject's owner with exactly one contract in force about it.
        const QString akter = master.DejIdActor();
        if (!akter.isEmpty())
            if (const QString smlouva = PlatnaSmlouva(SessionPrace(), akter, master.Id()); !smlouva.isEmpty())
                Nastav("ID_SMLOUVA_PRACE", smlouva);
        return "ID_PREDMET_PRACE";
    }
    // Compared as a whole code, whereas the two tests above accept any class that begins with
    // theirs. The contract's subject is looked up only when none is present, so an earlier value
    // is kept.
    if (kod == QLatin1String("OBDMSMBE")) {
        if (Hodnota("ID_PREDMET_PRACE").isEmpty())
            Nastav("ID_PREDMET_PRACE", PredmetSmlouvy(SessionPrace(), master.Id()));
        return "ID_SMLOUVA_PRACE";
    }
    return nullptr;
}

void TFmViewProvPrace::QueObjektNewRecord(TDataSet* dataSet)
{
    TFmView::QueObjektNewRecord(dataSet);
    // Default keys go in after the inherited defaults, on the same new record.
    VlozVychoziKlice(this, dataSet);
}

void TFmViewProvPrace::PredvyplnNovyObjekt()
{
    TFmView::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    // Nothing is derived without a stored master, or when the new object already belongs to that
    // master as its folder.
    if (!master || master->Id().isEmpty() || GetAktObj()->PatriDoSlozky(master))
        return;
    try {
        // A null field name skips both the write and the question of linking, but the derivation
        // from the customer below still runs.
        if (const char* pole = PoleZMastera(*master)) {
            Nastav(pole, master->Id());
            // Linking is decided after the id is written. An empty answer leaves the link setting
            // as it was, while an answer of false is passed on.
            if (const std::optional<bool> propojit = PropojitSMasterem(FQuery->FindField(QLatin1String(pole))))
                SetPredvyplnitVazbu(*propojit);
        }
        // A customer with exactly one contract in force: that contract and its subject.
        const QString zakaznik = Hodnota("ID_ZAKAZNIK_PRACE");
        // Derivation needs a customer other than the signed-in user, and both contract and subject
        // still empty. A master subject or contract has already filled one of them, so in those
        // cases the method ends here and nothing is overwritten.
        if (zakaznik.isEmpty() || zakaznik == TDbZakl::Current().UserLumra().IdUzivatele()
            || !Hodnota("ID_SMLOUVA_PRACE").isEmpty() || !Hodnota("ID_PREDMET_PRACE").isEmpty())
            return;
        if (const QString smlouva = PlatnaSmlouva(SessionPrace(), zakaznik); !smlouva.isEmpty()) {
            Nastav("ID_SMLOUVA_PRACE", smlouva);
            Nastav("ID_PREDMET_PRACE", PredmetSmlouvy(SessionPrace(), smlouva));
        }
    } catch (std::exception& e) {
        // Pre-filling is a convenience: an error in the lookups is reported and the new record
        // stays open with whatever was filled before it.
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

void TFmViewProvPrace::DBEdObjSmlouvaChangeOnExit()
{
    // Acts only while the record is being edited, with a contract chosen and no subject yet.
    // Changing the contract later therefore keeps the subject, and clearing the contract does not
    // clear it.
    if (!JeVEditaci(FQuery) || Hodnota("ID_SMLOUVA_PRACE").isEmpty() || !Hodnota("ID_PREDMET_PRACE").isEmpty())
        return;
    try {
        // If the contract yields no subject, the empty value leaves the field without one.
        Nastav("ID_PREDMET_PRACE", PredmetSmlouvy(SessionPrace(), Hodnota("ID_SMLOUVA_PRACE")));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DBEdObjSmlouvaChangeOnExit"));
    }
}
