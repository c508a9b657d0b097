/*
 * Builds the viewer of received invoices on top of TFmViewDoklFaktura and defines two activities
 * for the same document class. The viewer creates its controls once in the constructor; each
 * change of record then recomputes the amounts, the days to or past the due date and the access to
 * the supplier's account. TKActCinnostSchvalenNakup switches the purchase approval on and off, and
 * TKActCinnostGenRadkyRevers adds reverse-charge rows rate by rate. Both activities leave the
 * database work to KFaktury and turn exceptions into a message and a false result.
 */
#include "app/documents/FmeViewDoklFakPrij.h"

#include "app/accounting/KDBComboDruhDph.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryFaktPrij.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {

// Called while the base constructor's arguments are evaluated, so it cannot use anything of the
// viewer. The class code is the same one that the constructor, Registruj and both activities use.
TKWQueryFaktPrij* NovyDotazFakturyPrijate()
{
    auto* query = new TKWQueryFaktPrij(nullptr);
    query->setObjectName(QStringLiteral("QueFaktPrij"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OBDODDNA"));
    return query;
}

} // namespace

TFmViewDoklFakPrij::TFmViewDoklFakPrij(QWidget* owner)
    : TFmViewDoklFaktura(owner, QStringLiteral("OBDODDNA"), NovyDotazFakturyPrijate())
{
    setObjectName(QStringLiteral("FmViewDoklFakPrij"));
    // Has to come before the first record is loaded, because the display methods use the labels
    // and edits created there without testing them for null.
    VytvorDetail();
}

void TFmViewDoklFakPrij::Registruj()
{
    RegistrujFakturu<TFmViewDoklFakPrij>(QStringLiteral("OBDODDNA"), QStringLiteral("TFmViewDoklFakPrij"),
                                         QStringLiteral("Prohlížeč faktury přijaté"));
}

TKWQueryFaktPrij* TFmViewDoklFakPrij::QueFaktPrij() const
{
    // Valid as long as the constructor passes the base a query from NovyDotazFakturyPrijate.
    return static_cast<TKWQueryFaktPrij*>(QueDoklad());
}

QWidget* TFmViewDoklFakPrij::VytvorDruhDphFaktury(QWidget* rodic)
{
    FKDBCmbDrDphDfltFakt = new TKDBComboDruhDph(rodic, &TDbZakl::Current().WDbLumravia());
    // VytvorDetail repeats this object name in the list it passes to SkupinaDatumuDph, so the two
    // have to be renamed together.
    FKDBCmbDrDphDfltFakt->setObjectName(QStringLiteral("KDBCmbDrDphDfltFakt"));
    FKDBCmbDrDphDfltFakt->SetDataSource(DsObjekt());
    FKDBCmbDrDphDfltFakt->SetDataField(QStringLiteral("IDI_DPHDR_DFLT_DOKLA"));
    return FKDBCmbDrDphDfltFakt;
}

void TFmViewDoklFakPrij::QueDokladResetCmbDruhyDPH(TKWQueryTridaDokla* query)
{
    // The base resets its own combos first; the invoice's default VAT kind is a separate combo of
    // this class and gets its parameters from the same query.
    TFmViewDoklFaktura::QueDokladResetCmbDruhyDPH(query);
    NastavParametryDruhuDph(FKDBCmbDrDphDfltFakt, query);
}

void TFmViewDoklFakPrij::VytvorDetail()
{
    QWidget* detail = StrankaDetailu();
    const TPrvkyDetailu prvky(detail, DsObjekt());
    QGroupBox* zaklad = SkupinaZakladu(prvky, detail);
    // The date of supply and the VAT period stay outside VAT: a received
    // invoice may still be a VAT document of the supplier.
    FGrpDatumy = SkupinaDatumuDph(detail,
                                  {{QStringLiteral("Ceny zadávat"), prvky.Ciselnik("CDPH_DOKLA", "CDPH")},
                                   {QStringLiteral("Dat. uskut. zdanitelného plnění"), prvky.Edit("DAT_PLNENI_DOKLA")},
                                   {QStringLiteral("Období uplatnění DPH"), prvky.ObdobiDph("IDI_DPHOB_DOKLA")},
                                   {QStringLiteral("Dat. uskut. účetního případu"), prvky.Edit("DAT_VZNIK_OBJCT")},
                                   {QStringLiteral("Oblast výchozí"), prvky.Ciselnik("OBLAST_URC_DOKLA", "OBLAST_URC")},
                                   {QStringLiteral("Výchozí druh DPH"), VytvorDruhDphFaktury(detail)}},
                                  {"CDPH_DOKLA", "OBLAST_URC_DOKLA", "KDBCmbDrDphDfltFakt"});

    // Kept in a member because NactiDataPoZmeneObjektu switches it between editable and read-only
    // according to the form of payment.
    FEdUcetDodavatele = prvky.Edit("CISLO_BANUC_PARDO");
    // Precedes the group below, which places the payment controls obtained from EdKonsSymbol,
    // EdSpecSymbol and CmbPenKont.
    VytvorPrvkyPlatby(detail);
    FLbDnySplat = new QLabel(detail);
    FLbDnySplat->setObjectName(QStringLiteral("LbDnySplat"));
    FLbDnySplatPopis = new QLabel(detail);
    FLbDnySplatPopis->setObjectName(QStringLiteral("LbDnySplatPopis"));
    QGroupBox* zavazek = Skupina(detail, QStringLiteral("Závazek"),
                                 {{QStringLiteral("Var.symbol"), prvky.Edit("VARS_PARDO")},
                                  {QStringLiteral("Konst.sym."), EdKonsSymbol()},
                                  {QStringLiteral("Sp.s."), EdSpecSymbol()},
                                  {QStringLiteral("Číslo účtu"), FEdUcetDodavatele},
                                  {QStringLiteral("Swift"), prvky.Edit("SWIFT_BANUC_PARDO")},
                                  {QStringLiteral("Forma úhrady"), prvky.Ciselnik("FORMA_UHR_PARDO", "FORMA_UHR")},
                                  {QStringLiteral("Z účtu/pokl."), CmbPenKont()},
                                  {QStringLiteral("Datum splat."), prvky.Edit("DAT_SPLAT_PARDO")},
                                  {FLbDnySplatPopis->text(), FLbDnySplat}});
    // The caption of the last row changes at run time between days left and days overdue, so a
    // label object is put there in place of a fixed text. Rows count from 0, which makes the ninth
    // one 8; adding or removing a row above means changing this number.
    static_cast<QFormLayout*>(zavazek->layout())->setWidget(8, QFormLayout::LabelRole, FLbDnySplatPopis);

    FLbCelkem = new QLabel(detail);
    FLbCelkem->setObjectName(QStringLiteral("LbCelkem"));
    FLbUhradit = new QLabel(detail);
    FLbUhradit->setObjectName(QStringLiteral("LbUhradit"));
    // These two captions are separate labels, added as row widgets below, so that ZobrazCastky can
    // hide a caption together with its value.
    FLbUhraditPopis = new QLabel(QStringLiteral("Uhradit"), detail);
    FLbKomplet = new QLabel(QStringLiteral("Komplet"), detail);
    FEdKomplet = prvky.Text("CAST_CELK_DOKLA");
    FEdCastkaOrig = prvky.Edit("CAST_CELK_ORIG_NAKUP");
    QGroupBox* castka = Skupina(detail, QStringLiteral("Částka"),
                                {{QStringLiteral("Celkem"), FLbCelkem},
                                 {QStringLiteral("Měna"), prvky.Text("MENA_DOKLA")},
                                 {QStringLiteral("Dle dodavatele"), FEdCastkaOrig}});
    auto* castkaRozvrh = static_cast<QFormLayout*>(castka->layout());
    castkaRozvrh->addRow(FLbUhraditPopis, FLbUhradit);
    castkaRozvrh->addRow(FLbKomplet, FEdKomplet);

    // The approval box only displays the state. It is found again by its object name and disabled,
    // so the value changes through TKActCinnostSchvalenNakup and not by a click here.
    QGroupBox* vlastnosti =
        Skupina(detail, QStringLiteral("Vlastnosti"),
                {{QString(), prvky.Volba(QStringLiteral("Nákup schválen"), "SCHVALEN_NAKUP")},
                 {QString(), prvky.Volba(QStringLiteral("Platba povolena"), "POVOL_PLATBU_NAKUP")}});
    // The approval has its own activity and procedure.
    for (QWidget* prvek : vlastnosti->findChildren<QWidget*>(QStringLiteral("DBSCHVALEN_NAKUP")))
        prvek->setEnabled(false);

    auto* rozvrh = new QGridLayout(detail);
    rozvrh->addWidget(zaklad, 0, 0);
    rozvrh->addWidget(Skupina(detail, QStringLiteral("Dodavatel"),
                              {{QStringLiteral("Dodavatel"), prvky.Kontakt("ID_ACTOR_OBJCT")},
                               {QStringLiteral("Odběrní místo"), prvky.Kontakt("ID_VYDEJCE_NAKUP")}}),
                      0, 1);
    rozvrh->addWidget(FGrpDatumy, 1, 0);
    rozvrh->addWidget(vlastnosti, 1, 1);
    rozvrh->addWidget(zavazek, 2, 0);
    rozvrh->addWidget(castka, 2, 1);
    rozvrh->addWidget(Skupina(detail, QStringLiteral("Účty"),
                              {{QStringLiteral("Má dáti"), prvky.Edit("UCET_MD_DOKLA")},
                               {QStringLiteral("Dal"), prvky.Edit("UCET_DAL_DOKLA")}}),
                      3, 0);
    // The empty row below the last group takes the spare height, which keeps the groups together
    // at the top.
    rozvrh->setRowStretch(4, 1);
}

void TFmViewDoklFakPrij::NactiDataPoZmeneObjektu()
{
    TFmViewDoklFaktura::NactiDataPoZmeneObjektu();
    // Without a record there are no field values to compute from, so the amounts, the days and the
    // account's access are left as they are.
    if (!QueDoklad()->Active() || QueDoklad()->IsEmpty())
        return;
    ZobrazCastky();
    ZobrazDnySplatnosti();
    // The supplier's account belongs to a bank payment only.
    const bool banka = KSplatnostFaktury::PravidlaFormyUhrady(Hodnota("FORMA_UHR_PARDO"), false).UcetProtistrany;
    // The account is made read-only, not hidden, so a number already entered stays visible when
    // the form of payment is not a bank one. The cast relies on prvky.Edit having created the
    // control in VytvorDetail.
    static_cast<TKDBEdit*>(FEdUcetDodavatele)->SetReadOnly(!banka);
}

void TFmViewDoklFakPrij::ZobrazCastky()
{
    const bool vystavena = JeVystavena();
    // Before the invoice is issued the user enters the supplier's amount; afterwards that row's
    // edit gives way to the sum that remains to be paid.
    FEdCastkaOrig->setVisible(!vystavena);
    FLbUhradit->setVisible(vystavena);
    FLbUhraditPopis->setVisible(vystavena);
    TKWQueryTridaDokla* q = QueDoklad();
    // The payable is on the credit side: negative, shown positive.
    const Currency celkem = -CastkaParovani();
    FLbCelkem->setText(FormatCurr(QStringLiteral("0.00"), celkem));
    const Currency pocatek = q->FieldByName(QStringLiteral("CASTKA_POC_PARDO"))->AsCurrency();
    // The two fields carry opposite signs, so equal amounts cancel out. A document total of 1210
    // with an opening amount of -1210 gives 0 and the row stays hidden; with -1000 the remainder
    // is 210 and the complete total is shown.
    const bool komplet = vystavena && q->FieldByName(QStringLiteral("CAST_CELK_DOKLA"))->AsCurrency() + pocatek != Currency();
    FLbKomplet->setVisible(komplet);
    FEdKomplet->setVisible(komplet);
    // The sign is turned as for the total above: -500 in the field is displayed as 500.00 to pay.
    const Currency uhradit = -q->FieldByName(QStringLiteral("CASTKA_AKT_PARDO"))->AsCurrency();
    FLbUhradit->setText(FormatCurr(QStringLiteral("0.00"), uhradit));
    const QDate splatnost = Datum("DAT_SPLAT_PARDO");
    // The tolerance treats a remainder that is practically zero as settled and shows it in the
    // normal colour. An open sum turns red unless the due date lies after today, so an invoice due
    // today or without a valid date is red as well. The absolute value means that an overpayment
    // is judged in the same way.
    if (std::abs(uhradit.ToDouble()) < 0.0001)
        NastavBarvu(FLbUhradit, QStringLiteral("palette(window-text)"), false);
    else
        NastavBarvu(FLbUhradit,
                    splatnost.isValid() && splatnost > QDate::currentDate() ? QStringLiteral("palette(window-text)")
                                                                              : QStringLiteral("red"),
                    true);
}

void TFmViewDoklFakPrij::ZobrazDnySplatnosti()
{
    bool uhrazena = false;
    const std::optional<qint64> dni = DnyPoSplatnosti(uhrazena);
    // Without a number of days both labels are emptied, otherwise the values of the previously
    // shown invoice would remain.
    if (!dni) {
        FLbDnySplat->clear();
        FLbDnySplatPopis->clear();
        FLbDnySplatPopis->setToolTip(QString());
        return;
    }
    FLbDnySplat->setToolTip(QStringLiteral("Počet dní po splatnosti"));
    // The count is negative before the due date. -5 is shown as 5 days left, 0 already falls into
    // the overdue branch as 0 days, and 12 is shown as 12 days overdue, blue when uhrazena was set
    // by DnyPoSplatnosti and red when it was not.
    if (*dni < 0) {
        FLbDnySplat->setText(QString::number(-*dni));
        FLbDnySplatPopis->setText(QStringLiteral("Zbývá dní"));
        NastavBarvu(FLbDnySplat, QStringLiteral("palette(window-text)"), false);
        NastavBarvu(FLbDnySplatPopis, QStringLiteral("palette(window-text)"), false);
    } else {
        FLbDnySplat->setText(QString::number(*dni));
        FLbDnySplatPopis->setText(QStringLiteral("Po splatnosti dní"));
        const QString barva = uhrazena ? QStringLiteral("blue") : QStringLiteral("red");
        NastavBarvu(FLbDnySplat, barva, true);
        NastavBarvu(FLbDnySplatPopis, barva, false);
    }
}

void TFmViewDoklFakPrij::PredvyplnNovyObjekt()
{
    // The general prefill runs first; the steps below only adjust it according to the document
    // from which the invoice is created.
    TFmViewDoklFaktura::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (master && JeObjednavka(master->KodTridy()))
        SetPredvyplnitVazbu(false);
    // The rest applies only to a saved master document whose class code begins with OBDODL; for
    // any other master, or none, the prefill ends here.
    if (!master || master->Id().isEmpty() || !master->KodTridy().startsWith(QLatin1String("OBDODL")))
        return;
    try {
        // The partner of the delivery note goes into the field that the form labels "Odběrní
        // místo". When none is found the field is not touched, and an error is reported without
        // stopping the creation of the invoice.
        const QString protistrana = KFaktury::ProtistranaDodacihoListu(TDbZakl::Current().WDbLumravia(), master->Id());
        if (!protistrana.isEmpty())
            ZapisPole(QueDoklad()->FindField(QStringLiteral("ID_VYDEJCE_NAKUP")), protistrana);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

// ---- Purchase approval ---------------------------------------------------------------

TKActCinnostSchvalenNakup::TKActCinnostSchvalenNakup(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("SCHVALEN_NAKUP"), QStringLiteral("Schválení nákupu"), 41)
{
    setObjectName(QStringLiteral("KActCinnostSchvalenNakup"));
    SetKodTridy(QStringLiteral("OBDODDNA"));
    SetMenuProCinnost(mpcObjekt);
    SetDisplayModeToolBar(nbdmImageAndText);
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostSchvalenNakup::NovaInstance(TComponent* owner) const
{
    // The constructor makes all the settings, so a new instance is complete and nothing has to be
    // copied from this one. A setting changed later on a single object would not carry over.
    return new TKActCinnostSchvalenNakup(owner);
}

bool TKActCinnostSchvalenNakup::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    try {
        TKSQLConnection& session = Session();
        // The present state is read from the database, not from the check box in the viewer, and
        // decides which question is asked.
        const bool schvalen = KFaktury::JeSchvalenNakup(session, id);
        if (TDbZakl::Current().DotazAnoNe(schvalen ? QStringLiteral("Opravdu zrušit schválení?")
                                                   : QStringLiteral("Opravdu schválit?"),
                                          id, AktObjekt()->Nazev())
            != mrYes)
            return false;
        // Writes the opposite of the state the question was based on, so the result is what the
        // user confirmed. If the purchase was approved, the question offered to cancel it and
        // false is written here.
        KFaktury::PrepniSchvaleniNakupu(session, id, !schvalen);
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"), QStringLiteral("TKActCinnostSchvalenNakup"));
        return false;
    }
}

// ---- Reverse-charge rows -------------------------------------------------------------

TKActCinnostGenRadkyRevers::TKActCinnostGenRadkyRevers(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("GEN_RADKY_REVERS"),
                        QStringLiteral("Vytvořit řádky pro zpět.pov. přiznat DPH"), -1)
{
    setObjectName(QStringLiteral("KActCinnostGenRadkyRevers"));
    // Limits the activity to received invoices; GetEnabledPrava then decides for each document
    // whether it may be used.
    SetKodTridy(QStringLiteral("OBDODDNA"));
    SetCheckEditObsah(true);
    // The write right on the invoice decides, not an activity right.
    SetAkceptovatPrava(false);
}

TKActCinnost* TKActCinnostGenRadkyRevers::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostGenRadkyRevers(owner);
}

bool TKActCinnostGenRadkyRevers::GetEnabledPrava()
{
    const QString id = AktObjekt() ? AktObjekt()->Id() : QString();
    // With no current document, or one that has no id yet, there is nothing to add rows to and the
    // database is not asked.
    if (id.isEmpty())
        return false;
    try {
        // Asks whether the invoice can still be changed. An exception counts as no and shows no
        // message, because this only decides whether the command is enabled and the user has not
        // started anything.
        return KFaktury::LzeMenitNevystaveny(Session(), id);
    } catch (std::exception&) {
        return false;
    }
}

QString TKActCinnostGenRadkyRevers::VyberCilovyDruh(const QString& idDokla, const QString& zpusob,
                                                     const QString& nazevZpusobu)
{
    // The number of targets decides how to go on: none gives a warning, exactly one is taken
    // without asking, and more open a dialog. An empty result tells ExecuteCinnost to skip this
    // rate.
    const std::vector<TKKodNazev> druhy = KFaktury::CiloveDruhyReverseCharge(Session(), idDokla, zpusob);
    if (druhy.empty()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není žádný cílový druh DPH v sazbě \"") + nazevZpusobu
                                          + QStringLiteral("\", který by bylo možno generovat"));
        return {};
    }
    if (druhy.size() == 1)
        return druhy.front().Kod;
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Volba cílového druhu DPH"));
    dialog.SetRadioGroupTitle(QStringLiteral("Druh pro sazbu \"") + nazevZpusobu + QLatin1Char('"'));
    QStringList polozky;
    // The name is what the user sees and the part after the bar is what SelectedItem returns. A
    // kind named "A" with the code 7 becomes "A|7", and choosing it returns "7".
    for (const TKKodNazev& druh : druhy)
        polozky << druh.Nazev + QLatin1Char('|') + druh.Kod;
    dialog.SetItems(polozky);
    // Cancelling gives the same empty string as a missing target, so it skips this one rate and
    // does not end the whole activity.
    return dialog.Execute() ? dialog.SelectedItem() : QString();
}

bool TKActCinnostGenRadkyRevers::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    try {
        const std::vector<TKKodNazev> zpusoby = KFaktury::ZpusobyZdaneni(Session(), id);
        // An invoice without a suitable rate ends with an information message and false, before
        // any kind is offered.
        if (zpusoby.empty()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Nebyla nalezena žádná sazba, se kterou by mělo smysl pracovat."));
            return false;
        }
        // Each rate is settled on its own, with its own choice and its own message. With two
        // rates, cancelling the first and choosing a kind for the second creates one row. An
        // exception, however, leaves the loop and the remaining rates are not offered.
        for (const TKKodNazev& zpusob : zpusoby) {
            const QString druh = VyberCilovyDruh(id, zpusob.Kod, zpusob.Nazev);
            if (druh.isEmpty())
                continue;
            const bool vytvoren = KFaktury::VytvorRadekReverseCharge(Session(), id, druh);
            if (vytvoren)
                TDbZakl::Current().ZpravaInfo(QStringLiteral("OK - řádek pro sazbu \"") + zpusob.Nazev
                                              + QStringLiteral("\" byl v dokladu vytvořen"));
            else
                TDbZakl::Current().ZpravaVarovani(QStringLiteral("POZOR - řádek nebyl vytvořen"));
        }
        // Reached whenever the loop has run to its end, even if rates were skipped or a row was
        // not created; the messages above tell the user what happened to each.
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ExecuteCinnost"), QStringLiteral("TKActCinnostGenRadkyRevers"));
        return false;
    }
}
