/*
 * Supplies what the viewers of issued and received invoices have in common: bound controls for the
 * header page, the payment controls, the count of days past due and the balance question before a
 * first save. Controls made by TPrvkyDetailu are named after their fields and grouped into boxes
 * by Skupina, so later steps can look them up by name. VytvorPrvkyPlatby has to run before the
 * payment form can act, as NastavFormuUhrady returns at once without the account combo. Loading an
 * object calls NastavFormuUhrady directly; later changes of the form reach it through the query's
 * OnFormaUhrChange, set in the constructor.
 */
#include "app/documents/FmeViewDoklFaktura.h"

#include "app/accounting/FramKontaktParDokl.h"
#include "app/accounting/KDBComboBanUcet.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/DateUtils.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KMemo.h"

#include <QDateTime>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The object name is more than a label: SkupinaDatumuDph and ZobrazObdobiDataVzniku find controls
// by it. The field DAT_VZNIK_OBJCT, for instance, gives a control named DBDAT_VZNIK_OBJCT. The
// control comes back in its own type, so a caller can go on setting it up.
template <class TPrvek>
TPrvek* NavazPrvek(TPrvek* prvek, TDataSource* zdroj, const char* pole)
{
    prvek->setObjectName(QLatin1String("DB") + QLatin1String(pole));
    prvek->SetDataSource(zdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

} // namespace

TKDBEdit* TFmViewDoklFaktura::TPrvkyDetailu::Edit(const char* pole) const
{
    return NavazPrvek(new TKDBEdit(FRodic), FZdroj, pole);
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::Text(const char* pole) const
{
    auto* prvek = NavazPrvek(new TKDBText(FRodic), FZdroj, pole);
    prvek->Loaded();
    return prvek;
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::Ciselnik(const char* pole, const char* ciselnik) const
{
    auto* prvek = new TKDBComboCiselnik(FRodic);
    prvek->SetJmenoCiselniku(QLatin1String(ciselnik));
    return NavazPrvek(prvek, FZdroj, pole);
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::Kontakt(const char* pole) const
{
    auto* prvek = new TKDBComboObjekt(FRodic);
    prvek->SetPovinny(false);
    prvek->SetKodTridy(QStringLiteral("OBSU"));
    return NavazPrvek(prvek, FZdroj, pole);
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::Volba(const QString& titulek, const char* pole) const
{
    auto* prvek = new TKDBCheckBox(FRodic);
    prvek->setText(titulek);
    return NavazPrvek(prvek, FZdroj, pole);
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::Memo(const char* pole) const
{
    auto* prvek = NavazPrvek(new TKDBMemo(FRodic), FZdroj, pole);
    prvek->setMaximumHeight(50);
    return prvek;
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::ObdobiDph(const char* pole) const
{
    auto* prvek = new TKDBComboDphObdobi(FRodic);
    prvek->SetMuzeVsechno(true);
    prvek->Loaded();
    return NavazPrvek(prvek, FZdroj, pole);
}

QWidget* TFmViewDoklFaktura::TPrvkyDetailu::UcetSubjektu(const char* poleSubjektu) const
{
    auto* prvek = new TKDBComboBanUcet(FRodic);
    // The combo works with two fields of the record: the bank code is named here, the account
    // number is bound at the end by NavazPrvek. The subject whose accounts are offered comes from
    // the same data source.
    prvek->SetDataFieldSwift(QStringLiteral("SWIFT_BANUC_PARDO"));
    prvek->SetSmiBytPrazdny(true);
    prvek->SetDataSourceSubjc(FZdroj);
    prvek->SetDataFieldSubjc(QLatin1String(poleSubjektu));
    return NavazPrvek(prvek, FZdroj, "CISLO_BANUC_PARDO");
}

// The form layout makes the box the parent of the controls in its rows, whatever parent they were
// created with, so a search from the box finds them. SkupinaZakladu relies on the layout being a
// QFormLayout.
QGroupBox* TFmViewDoklFaktura::Skupina(QWidget* rodic, const QString& titulek,
                                       const std::vector<std::pair<QString, QWidget*>>& radky)
{
    auto* skupina = new QGroupBox(titulek, rodic);
    auto* rozvrh = new QFormLayout(skupina);
    for (const auto& [popisek, prvek] : radky)
        rozvrh->addRow(popisek, prvek);
    return skupina;
}

// Replaces the whole style sheet of the widget, so a style set on it elsewhere is lost. With "red"
// and true the text becomes "color: red; font-weight: bold".
void TFmViewDoklFaktura::NastavBarvu(QWidget* prvek, const QString& barva, bool tucne)
{
    // A style sheet set again polishes the control again, though nothing changed.
    const QString styl =
        QStringLiteral("color: %1; font-weight: %2").arg(barva, tucne ? QLatin1String("bold") : QLatin1String("normal"));
    if (prvek->styleSheet() != styl)
        prvek->setStyleSheet(styl);
}

QWidget* TFmViewDoklFaktura::StrankaDetailu()
{
    QWidget* detail = VytvorRolovanyDetail();
    return detail;
}

QGroupBox* TFmViewDoklFaktura::SkupinaZakladu(const TPrvkyDetailu& prvky, QWidget* rodic,
                                              const std::vector<std::pair<QString, QWidget*>>& dalsi)
{
    auto* stav = new QLabel(rodic);
    stav->setObjectName(QStringLiteral("LbStav"));
    QWidget* nazev = prvky.Edit("NAZEV_OBJCT");
    SetPrvniEdit(nazev);
    SetLblStav(stav);
    std::vector<std::pair<QString, QWidget*>> radky{{QStringLiteral("Naše číslo"), prvky.Text("CISLO_OBJCT")},
                                                    {QStringLiteral("Název"), nazev},
                                                    {QStringLiteral("Stav"), stav}};
    radky.insert(radky.end(), dalsi.begin(), dalsi.end());
    QGroupBox* skupina = Skupina(rodic, QStringLiteral("Základ"), radky);
    // The form layout creates the caption from the row's text, so the label can be looked up once
    // the box is built, not before.
    SetLblNazev(qobject_cast<QLabel*>(static_cast<QFormLayout*>(skupina->layout())->labelForField(nazev)));
    return skupina;
}

QGroupBox* TFmViewDoklFaktura::SkupinaDatumuDph(QWidget* rodic, const std::vector<std::pair<QString, QWidget*>>& radky,
                                                std::initializer_list<const char*> jenProPlatce)
{
    QGroupBox* skupina = Skupina(rodic, QStringLiteral("Datumy, DPH"), radky);
    skupina->setObjectName(QStringLiteral("GrpDatumyDph"));
    if (TDbZakl::Current().GlobInfo().PlatceDph())
        return skupina;
    skupina->setTitle(QStringLiteral("Datumy"));
    // Two names are tried for an entry: DAT_PLNENI_DOKLA would match a control called
    // DBDAT_PLNENI_DOKLA or one called DAT_PLNENI_DOKLA. An entry that matches neither is passed
    // over, so a page may leave a control out.
    for (const char* jmeno : jenProPlatce)
        for (const QString& nazev : {QLatin1String("DB") + QLatin1String(jmeno), QString::fromLatin1(jmeno)})
            if (auto* prvek = skupina->findChild<QWidget*>(nazev))
                prvek->setEnabled(false);
    return skupina;
}

// A positive result means late, a negative one that the due date is still ahead: due on 10 March
// and counted to 15 March gives 5, counted to 8 March gives -2.
std::optional<qint64> TFmViewDoklFaktura::DnyPoSplatnosti(bool& uhrazena)
{
    const QDate splatnost = Datum("DAT_SPLAT_PARDO");
    // Set before the early return, so the caller reads a defined value even when there is no
    // count.
    uhrazena = false;
    if (!JeVystavena() || !splatnost.isValid())
        return std::nullopt;
    uhrazena = QueDoklad()->FieldByName(QStringLiteral("UHRAZEN_PARDO"))->AsBoolean();
    // Today stays the reference for an unpaid invoice, and also for a paid one when no valid date
    // of the last payment is found.
    QDate reference = QDate::currentDate();
    // A paid invoice counts to the day of the last document that paid it.
    if (uhrazena)
        if (const QDate posledni = KFaktury::DatumPosledniUhrady(TDbZakl::Current().WDbLumravia(), Hodnota("ID_OBJCT"));
            posledni.isValid())
            reference = posledni;
    return splatnost.daysTo(reference);
}

TFmViewDoklFaktura::TFmViewDoklFaktura(QWidget* owner, const QString& kodTridy, TKWQueryTridaDokla* query)
    : TFmViewDokl(owner, kodTridy, query), FKodTridy(kodTridy)
{
    // Changes of the payment form are ignored until the first object has been loaded;
    // NactiDataPoZmeneObjektu then sets the controls itself and switches this reaction on.
    query->OnFormaUhrChange = [this](TDataSet*) {
        if (FReakceFormyUhr)
            NastavFormuUhrady();
    };
}

bool TFmViewDoklFaktura::JeVystavena() const
{
    // The order matters: the issue flag is read after the query is known to be open and to hold a
    // row.
    return QueDoklad()->Active() && !QueDoklad()->IsEmpty() && QueDoklad()->GetVystaven();
}

bool TFmViewDoklFaktura::Edituje() const
{
    const TDataSetState stav = QueDoklad()->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

// A closed query, a missing field and a null value end alike in an invalid date, so callers test
// isValid. The time of day is dropped.
QDate TFmViewDoklFaktura::Datum(const char* pole) const
{
    const TField* f = QueDoklad()->Active() ? QueDoklad()->FindField(QLatin1String(pole)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
}

// The controls are created and bound here but put into no layout; a page places them through
// CmbPenKont, EdKonsSymbol and EdSpecSymbol. The combo has no class of accounts yet, as that
// depends on the payment form and is set in NastavFormuUhrady.
void TFmViewDoklFaktura::VytvorPrvkyPlatby(QWidget* rodic)
{
    FCmbPenKont = new TKDBComboObjekt(rodic);
    FCmbPenKont->setObjectName(QStringLiteral("KDBCmbPenKont"));
    FCmbPenKont->SetPovinny(false);
    FCmbPenKont->SetDataSource(DsObjekt());
    FCmbPenKont->SetDataField(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"));
    FEdKons = new TKDBEdit(rodic);
    FEdKons->setObjectName(QStringLiteral("DBKONS_PARDO"));
    FEdKons->SetDataSource(DsObjekt());
    FEdKons->SetDataField(QStringLiteral("KONS_PARDO"));
    FEdSpes = new TKDBEdit(rodic);
    FEdSpes->setObjectName(QStringLiteral("DBSPES_PARDO"));
    FEdSpes->SetDataSource(DsObjekt());
    FEdSpes->SetDataField(QStringLiteral("SPES_PARDO"));
}

void TFmViewDoklFaktura::NactiDataPoZmeneObjektu()
{
    // The base goes first, since the payment form and the date used below are read from the
    // record.
    TFmViewDokl::NactiDataPoZmeneObjektu();
    NastavFormuUhrady();
    FReakceFormyUhr = true;
    ZobrazObdobiDataVzniku();
}

void TFmViewDoklFaktura::ZobrazObdobiDataVzniku()
{
    // The date edit is looked up on first use because it belongs to a page made elsewhere. Keeping
    // the pointer also ensures that the signal is connected once. For received invoices the
    // pointer stays null and the method ends below.
    if (!FEdDatVzniku && JeFakturaVydana()) {
        FEdDatVzniku = findChild<TKDBEdit*>(QStringLiteral("DBDAT_VZNIK_OBJCT"));
        if (FEdDatVzniku)
            connect(FEdDatVzniku, &QLineEdit::editingFinished, this, [this] { ZobrazObdobiDataVzniku(); });
    }
    TKDBEdit* datum = FEdDatVzniku;
    if (!datum)
        return;
    const QDate den = Datum("DAT_VZNIK_OBJCT");
    const TKSeznamObdobi* seznam = TDbZakl::Current().GlobInfo().SeznamObdobi();
    const TKDilciUcObdobi* obdobi =
        seznam && den.isValid() ? seznam->DejDilciObdobiKDatu(FromQDateTime(den.startOfDay())) : nullptr;
    datum->setToolTip(QStringLiteral("Účetní období: ")
                      + (obdobi ? TKDilciUcObdobi::GetNazev(obdobi) : QStringLiteral("???")));
}

// Does nothing before the payment controls exist, while the query is closed, or when called again
// from within its own run.
void TFmViewDoklFaktura::NastavFormuUhrady()
{
    if (!FCmbPenKont || FMeniFormu || !QueDoklad()->Active())
        return;
    // Marks the run in progress: a change of the payment form fired by the steps below comes back
    // through OnFormaUhrChange and is stopped by the test above.
    TNastavenyPriznak meni(FMeniFormu);
    const KSplatnostFaktury::TFormaUhrady pravidla =
        KSplatnostFaktury::PravidlaFormyUhrady(Hodnota("FORMA_UHR_PARDO"), JeFakturaVydana());
    // Set on a difference alone, so a repeated run with the same payment form leaves the combo as
    // it is.
    if (FCmbPenKont->KodTridy() != pravidla.TridaUctu)
        FCmbPenKont->SetKodTridy(pravidla.TridaUctu);
    FCmbPenKont->setToolTip(pravidla.PopisFiltru);
    FCmbPenKont->setEnabled(pravidla.LzeVolitUcet);
    FCmbPenKont->setFocusPolicy(pravidla.LzeVolitUcet ? Qt::StrongFocus : Qt::NoFocus);
    FEdKons->SetReadOnly(!pravidla.SymbolyEditovatelne);
    FEdSpes->SetReadOnly(!pravidla.SymbolyEditovatelne);
    // Comes after the controls are set; this step applies the same rules to the document.
    UplatniFormuUhrady(pravidla);
}

Currency TFmViewDoklFaktura::CastkaParovani()
{
    if (JeVystavena())
        return QueDoklad()->FieldByName(QStringLiteral("CASTKA_POC_PARDO"))->AsCurrency();
    // A document without an id gives zero with no call to the server.
    const QString id = Hodnota("ID_OBJCT");
    if (id.isEmpty())
        return Currency();
    try {
        return KFaktury::CastkaParovani(TDbZakl::Current().WDbLumravia(), id);
    } catch (std::exception&) {
        // The amount is shown only; a failed count shows 0.
    }
    return Currency();
}

void TFmViewDoklFaktura::QueObjektBeforePost(TDataSet* dataSet)
{
    // Read before the base handler runs, so the answer describes the record as it came to be
    // saved.
    const bool novy = QueDoklad()->State() == TDataSetState::dsInsert;
    TFmViewDokl::QueObjektBeforePost(dataSet);
    // Asked after the base handler, so an exception thrown there stops the save without the
    // question. The kind is the opposite of the invoice's own direction: an issued one looks at
    // debts to the customer.
    if (novy)
        KontrolaSaldaProtistrany(JeFakturaVydana() ? u'Z' : u'P', Hodnota("ID_ACTOR_OBJCT"));
}

void TFmViewDoklFaktura::KontrolaSaldaProtistrany(QChar druh, const QString& idProtistrany)
{
    if (idProtistrany.isEmpty())
        return;
    // No counter-party or a zero balance means no question at all.
    const Currency saldo = CtrZavPohl(druh, idProtistrany);
    if (saldo == Currency())
        return;
    TKDatObjekt protistrana;
    protistrana.Stabilizuj(idProtistrany);
    const QString komu = NazevTridyDoVety(protistrana.DatovaTrida(), 3) + QLatin1Char(' ') + protistrana.Nazev();
    const bool zavazky = druh == u'Z';
    TKRadioButtonDialog dialog;
    dialog.SetTitle(zavazky ? QStringLiteral("Kontrola závazků") : QStringLiteral("Kontrola pohledávek"));
    dialog.SetInfoText(QStringLiteral("K ") + komu + QStringLiteral(" jsou evidovány\r\n")
                       + (zavazky ? QStringLiteral("závazky") : QStringLiteral("pohledávky"))
                       + QStringLiteral(" v celkové výši ") + FormatCurr(QStringLiteral("#,##0.00"), saldo) + QLatin1Char(' ') + TDbZakl::Current().GlobInfo().OwnCurrency());
    // The text after the bar is the key that SelectedItem returns, here "P" or "D".
    dialog.SetItems({QStringLiteral("Pokračovat|P"), zavazky ? QStringLiteral("Zobrazit detailní seznam závazků|D")
                                                             : QStringLiteral("Zobrazit detailní seznam pohledávek|D")});
    dialog.SetSelectedItem(QStringLiteral("D"));
    // Cancelling and "P" both end here with a plain return, so nothing stops the save.
    if (!dialog.Execute() || dialog.SelectedItem() != QLatin1String("D"))
        return;
    QDialog okno(this);
    okno.setObjectName(QStringLiteral("FrmSaldoProtistrany"));
    okno.setWindowTitle((zavazky ? QStringLiteral("Závazky k ") : QStringLiteral("Pohledávky k ")) + komu);
    okno.resize(400, 600);
    auto* rozvrh = new QVBoxLayout(&okno);
    auto* doklady = new TFrameKontaktParDokl(&okno);
    doklady->SetDruh(druh);
    doklady->SetDatumDo(QDateTime::currentDateTime());
    // The frame gets the address of protistrana, which is declared before okno and so outlives the
    // window and the frame in it.
    doklady->SetAktObj(&protistrana);
    rozvrh->addWidget(doklady);
    // Centres the window over the viewer: with the viewer's centre at 800, 500 on the screen, a
    // window of 400 by 600 has its own centre at 199, 299 and is moved to 601, 201.
    okno.move(mapToGlobal(rect().center()) - okno.rect().center());
    okno.exec();
}

// The codes are compared whole, unlike the prefix test in JeFakturaVydana, so a longer code that
// begins with one of them is not taken for an order.
bool TFmViewDoklFaktura::JeObjednavka(const QString& kodTridy)
{
    return kodTridy == QLatin1String("OBDMSMBD") || kodTridy == QLatin1String("OBDMSMBZ")
           || kodTridy == QLatin1String("OBDMSMBV");
}
