/*
 * Builds the viewer of issued invoices on top of the general invoice viewer and keeps its due
 * date, amounts and recipient in step with the record. Field edits arrive through the data
 * source's OnDataChange, which recalculates the days or the due date and writes the pair back
 * under the flag FPrepocitava, so its own writes do not start another round. Loading a record
 * refreshes the display through the same methods. FRezim remembers which half of the pair counts
 * as entered, and saving keeps that half alone. A new invoice also takes values from its master
 * object and may be linked to a contract afterwards.
 */
#include "app/documents/FmeViewDoklFakVyd.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/KDruhyDokladu.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryFaktVyd.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/controls/TKDBEdit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

using KSplatnostFaktury::TRezimSplatnosti;

namespace {

// The values of URCENI_PRIJEMCE_PRODE in the order of the choices.
constexpr char16_t KodyUrceniPrijemce[] = u"KUR";

// A free function because its result is an argument of the base constructor, which runs before any
// member of the viewer exists. The query is made without an owner and gets its connection and
// class code here, before the base receives it.
TKWQueryFaktVyd* NovyDotazFakturyVydane()
{
    auto* query = new TKWQueryFaktVyd(nullptr);
    query->setObjectName(QStringLiteral("QueFakVyd"));
    query->SetConnection(&TDbZakl::Current().WDbLumravia());
    query->SetKodTridy(QStringLiteral("OBDODDPR"));
    return query;
}

} // namespace

// The handler is installed last, since a field change redraws controls that VytvorDetail makes.
TFmViewDoklFakVyd::TFmViewDoklFakVyd(QWidget* owner)
    : TFmViewDoklFaktura(owner, QStringLiteral("OBDODDPR"), NovyDotazFakturyVydane())
{
    setObjectName(QStringLiteral("FmViewDoklFakVyd"));
    VytvorDetail();
    VytvorDalsiDetaily();
    // The init capture takes the handler that is in place before the assignment replaces it, so
    // the earlier one still runs, and runs first. Assigning without this chain would silently
    // switch the earlier handling off.
    DsObjekt()->OnDataChange = [this, predchozi = DsObjekt()->OnDataChange](TDataSource* zdroj, TField* pole) {
        if (predchozi)
            predchozi(zdroj, pole);
        PoleZmeneno(pole);
    };
}

// The handler holds a pointer to this object, and the base destructor runs after this body.
// Clearing the handler keeps a late data change from calling into members that are already gone.
TFmViewDoklFakVyd::~TFmViewDoklFakVyd()
{
    DsObjekt()->OnDataChange = nullptr;
}

// The class code here must be the same as the one given to the constructor and to the query,
// otherwise the viewer would be registered for one class and read another.
void TFmViewDoklFakVyd::Registruj()
{
    RegistrujFakturu<TFmViewDoklFakVyd>(QStringLiteral("OBDODDPR"), QStringLiteral("TFmViewDoklFakVyd"),
                                        QStringLiteral("Prohlížeč faktury vydané"));
}

// The cast is unchecked and holds because the constructor hands the base a TKWQueryFaktVyd.
TKWQueryFaktVyd* TFmViewDoklFakVyd::QueFakVyd() const
{
    return static_cast<TKWQueryFaktVyd*>(QueDoklad());
}

// Makes the first page once, from the constructor. Controls whose visibility, text or colour later
// depends on the record are kept in members for the Zobraz methods; the others are bound to their
// fields and need no further care.
void TFmViewDoklFakVyd::VytvorDetail()
{
    QWidget* detail = StrankaDetailu();
    const TPrvkyDetailu prvky(detail, DsObjekt());
    QGroupBox* zaklad = SkupinaZakladu(prvky, detail);
    FGrpDatumy = SkupinaDatumuDph(detail,
                                  {{QStringLiteral("Ceny zadávat"), prvky.Ciselnik("CDPH_DOKLA", "CDPH")},
                                   {QStringLiteral("Dat.uskut.zd.pl."), prvky.Edit("DAT_PLNENI_DOKLA")},
                                   {QStringLiteral("Obd.uplat.DPH"), prvky.ObdobiDph("IDI_DPHOB_DOKLA")},
                                   {QStringLiteral("Dat.uskut.úč.př."), prvky.Edit("DAT_VZNIK_OBJCT")},
                                   {QStringLiteral("Oblast určení"), prvky.Ciselnik("OBLAST_URC_DOKLA", "OBLAST_URC")}},
                                  {"CDPH_DOKLA", "DAT_PLNENI_DOKLA", "IDI_DPHOB_DOKLA", "OBLAST_URC_DOKLA"});

    // Days and date each get an editor and a label side by side in one row. ZobrazSplatnost shows
    // the editor while editing and the label while browsing, so both must exist from the start.
    FEdDny = prvky.Edit("SPLAT_DADOK");
    FEdDatSplat = prvky.Edit("DAT_SPLAT_PARDO");
    FLbDny = new QLabel(detail);
    FLbDny->setObjectName(QStringLiteral("LbDny"));
    FLbDatSplat = new QLabel(detail);
    FLbDatSplat->setObjectName(QStringLiteral("LbDatSplat"));
    FKLbPoSplat = new QLabel(detail);
    FKLbPoSplat->setObjectName(QStringLiteral("KLbPoSplat"));
    // Packs several controls into one form row. The zero margins keep such a row level with the
    // rows that hold a single control.
    const auto radek = [detail](std::initializer_list<QWidget*> prvky) {
        auto* radek = new QWidget(detail);
        auto* rozvrh = new QHBoxLayout(radek);
        rozvrh->setContentsMargins(0, 0, 0, 0);
        for (QWidget* prvek : prvky)
            rozvrh->addWidget(prvek);
        return radek;
    };
    QGroupBox* splatnost = Skupina(detail, QStringLiteral("Splatnost"),
                                   {{QStringLiteral("Základna"), prvky.Ciselnik("ZAKL_SPLAT_DADOK", "ZAKL_DAT_SPL")},
                                    {QStringLiteral("Počet dní"), radek({FEdDny, FLbDny})},
                                    {QStringLiteral("Dat.splat."), radek({FEdDatSplat, FLbDatSplat, FKLbPoSplat})}});

    FLbCelkem = new QLabel(detail);
    FLbCelkem->setObjectName(QStringLiteral("LbCelkemPocZust"));
    FLbZbyva = new QLabel(detail);
    FLbZbyva->setObjectName(QStringLiteral("LbUhraditZbyva"));
    FLbZbyvaPopis = new QLabel(QStringLiteral("Uhradit zbývá"), detail);
    FLbFakturovano = new QLabel(QStringLiteral("Fakturováno celk."), detail);
    FEdFakturovano = prvky.Text("CAST_CELK_DOKLA");
    FGrpCastky = Skupina(detail, QStringLiteral("Částky"),
                         {{QStringLiteral("Celkem poč.zůst."), FLbCelkem}});
    FGrpCastky->setObjectName(QStringLiteral("GrpCastky"));
    // The cast relies on Skupina laying its rows out in a QFormLayout. These two rows are added by
    // hand because their captions must be reachable, so that ZobrazCastky can hide caption and
    // value together.
    auto* castky = static_cast<QFormLayout*>(FGrpCastky->layout());
    castky->addRow(FLbZbyvaPopis, FLbZbyva);
    castky->addRow(FLbFakturovano, FEdFakturovano);

    VytvorPrvkyPlatby(detail);
    QGroupBox* pohledavka = Skupina(detail, QStringLiteral("Pohledávka"),
                                    {{QStringLiteral("Var.symbol"), prvky.Edit("VARS_PARDO")},
                                     {QStringLiteral("Konst.symb."), EdKonsSymbol()},
                                     {QStringLiteral("Spec.symb."), EdSpecSymbol()},
                                     {QStringLiteral("Forma úhrady"), prvky.Ciselnik("FORMA_UHR_PARDO", "FORMA_UHR")},
                                     {QStringLiteral("Účet/pokladna"), CmbPenKont()}});
    // The contact and the free text are two rows with the same caption; ZobrazUrceniPrijemce
    // leaves one of them visible.
    FCmbPrijemce = prvky.Kontakt("ID_PRIJEMCE_PRODE");
    FEdPrijemceText = prvky.Memo("PRIJEMCE_PRODE");
    QGroupBox* prijemce =
        Skupina(detail, QStringLiteral("Příjemce dodávky, způsob dopravy"),
                {{QString(), VytvorUrceniPrijemce(detail)},
                 {QStringLiteral("Příjemce"), FCmbPrijemce},
                 {QString(), prvky.Volba(QStringLiteral("Příjemce je odběratel"), "PRIJEMCE_ODKAZEM_PRODE")},
                 {QStringLiteral("Příjemce"), FEdPrijemceText},
                 {QStringLiteral("Konečný přijemce"), prvky.Edit("KONEC_PRIJ_PRODE")},
                 {QStringLiteral("Způsob dopravy"), prvky.Ciselnik("ZPUS_DOPR_DADOK", "ZPUS_DOPR")}});
    // The layout is kept because hiding a whole row, caption included, goes through the form
    // layout and not through the control.
    FFormPrijemce = static_cast<QFormLayout*>(prijemce->layout());

    auto* rozvrh = new QGridLayout(detail);
    rozvrh->addWidget(zaklad, 0, 0);
    rozvrh->addWidget(Skupina(detail, QStringLiteral("Odběratel (kupující)"),
                              {{QStringLiteral("Odběratel"), prvky.Kontakt("ID_ACTOR_OBJCT")}}),
                      0, 1);
    rozvrh->addWidget(FGrpDatumy, 1, 0);
    rozvrh->addWidget(Skupina(detail, QStringLiteral("Účty"),
                              {{QStringLiteral("Má dáti"), prvky.Edit("UCET_MD_DOKLA")},
                               {QStringLiteral("Dal"), prvky.Edit("UCET_DAL_DOKLA")}}),
                      1, 1);
    rozvrh->addWidget(splatnost, 2, 0);
    rozvrh->addWidget(FGrpCastky, 2, 1);
    rozvrh->addWidget(pohledavka, 3, 0);
    rozvrh->addWidget(prijemce, 3, 1);
    // The empty last row takes the spare height, so the groups stay together at the top.
    rozvrh->setRowStretch(4, 1);
}

// How the recipient is given: a contact ("K"), a contact with a specified
// address ("U") or typed by hand ("R"), which shows the text instead of
// the contact.
QWidget* TFmViewDoklFakVyd::VytvorUrceniPrijemce(QWidget* rodic)
{
    auto* volby = new QWidget(rodic);
    volby->setObjectName(QStringLiteral("DbRadioGroupOdkazem"));
    auto* rozvrh = new QHBoxLayout(volby);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FUrceniPrijemce = new QButtonGroup(volby);
    const QString texty[] = {QStringLiteral("Výběrem kontaktu"), QStringLiteral("Výběrem, upřes.adresa"),
                             QStringLiteral("Ručním zadáním")};
    // The button id is also the index into KodyUrceniPrijemce, so texts and codes must keep the
    // same order: id 0 stores "K", 1 stores "U" and 2 stores "R".
    for (int i = 0; i < 3; ++i) {
        auto* volba = new QRadioButton(texty[i], volby);
        FUrceniPrijemce->addButton(volba, i);
        rozvrh->addWidget(volba);
    }
    // idClicked comes from a click and not from setChecked, so showing a record does not write to
    // it. After the write the choice is read back from the field, which means the buttons follow
    // the stored value and not the click itself.
    connect(FUrceniPrijemce, &QButtonGroup::idClicked, this, [this](int i) {
        if (Edituje())
            ZapisPole(QueDoklad()->FindField(QStringLiteral("URCENI_PRIJEMCE_PRODE")), QString(QChar(KodyUrceniPrijemce[i])));
        ZobrazUrceniPrijemce();
    });
    return volby;
}

// Turns the stored code into a checked button and the matching recipient row. An empty field
// counts as "K", and an unknown code gives index -1, which std::max raises to 0, so it also shows
// as "K"; the field itself is left as it is. For example, "R" gives index 2, checks the third
// button and shows the text instead of the contact.
void TFmViewDoklFakVyd::ZobrazUrceniPrijemce()
{
    const QString urceni = Hodnota("URCENI_PRIJEMCE_PRODE");
    const int i = std::max(0, int(QStringView(KodyUrceniPrijemce).indexOf(urceni.isEmpty() ? QChar(u'K') : urceni.at(0))));
    {
        // Keeps the group silent while the check mark is set from the record, as this is not a
        // choice of the user.
        const QSignalBlocker tise(FUrceniPrijemce);
        FUrceniPrijemce->button(i)->setChecked(true);
    }
    for (QAbstractButton* volba : FUrceniPrijemce->buttons())
        volba->setEnabled(Edituje());
    const bool rucne = KodyUrceniPrijemce[i] == u'R';
    FFormPrijemce->setRowVisible(FCmbPrijemce, !rucne);
    FFormPrijemce->setRowVisible(FEdPrijemceText, rucne);
}

// The page is made when first shown: most invoices are opened for their
// header, and its controls would only slow every opening down.
void TFmViewDoklFakVyd::VytvorDalsiDetaily()
{
    FTabShDalsiDetaily = new QWidget(PgCtrViewObjct());
    FTabShDalsiDetaily->setObjectName(QStringLiteral("TabShDalsiDetaily"));
    PgCtrViewObjct()->insertTab(PgCtrViewObjct()->indexOf(TabShDetail()) + 1, FTabShDalsiDetaily,
                                QStringLiteral("Další detaily"));
    // FEdHmotnost doubles as the sign that the page has been filled, so the controls are made on
    // the first visit only. The weight is read again on each visit, because the record may have
    // changed while another page was in front.
    connect(PgCtrViewObjct(), &QTabWidget::currentChanged, this, [this] {
        if (PgCtrViewObjct()->currentWidget() != FTabShDalsiDetaily)
            return;
        if (!FEdHmotnost)
            NaplnDalsiDetaily();
        ZobrazHmotnost();
    });
}

// Must run once only, as a widget takes a single layout; the caller checks FEdHmotnost first. The
// weight gets a plain read-only edit because it is counted by the query and has no field to bind
// to.
void TFmViewDoklFakVyd::NaplnDalsiDetaily()
{
    const TPrvkyDetailu prvky(FTabShDalsiDetaily, DsObjekt());
    auto* rozvrh = new QVBoxLayout(FTabShDalsiDetaily);
    FEdHmotnost = new QLineEdit(FTabShDalsiDetaily);
    FEdHmotnost->setObjectName(QStringLiteral("EdHmotnostBrutto"));
    FEdHmotnost->setReadOnly(true);
    FEdHmotnost->setAlignment(Qt::AlignRight);
    auto* hmotnost = new QWidget(FTabShDalsiDetaily);
    auto* hmotnostRozvrh = new QHBoxLayout(hmotnost);
    hmotnostRozvrh->setContentsMargins(0, 0, 0, 0);
    hmotnostRozvrh->addWidget(FEdHmotnost);
    // Products keep the weight of their unit in kilograms.
    hmotnostRozvrh->addWidget(new QLabel(QStringLiteral("kg"), hmotnost));
    auto* hmotnostRadek = new QFormLayout;
    hmotnostRadek->addRow(QStringLiteral("Celková hmotnost brutto"), hmotnost);
    rozvrh->addLayout(hmotnostRadek);
    rozvrh->addWidget(Skupina(FTabShDalsiDetaily, QStringLiteral("Účet odběratele"),
                              {{QStringLiteral("Číslo účtu"), prvky.UcetSubjektu("ID_ODBERATEL_PRODE")},
                               {QStringLiteral("Swift"), prvky.Edit("SWIFT_BANUC_PARDO")}}));
    rozvrh->addWidget(Skupina(
        FTabShDalsiDetaily, QStringLiteral("Možnosti tisku"),
        {{QString(), prvky.Volba(QStringLiteral("Tisk dodacích listů"), "TISKNOUT_SEZDL_PRODE")},
         {QString(), prvky.Volba(QStringLiteral("Tisknout přepočet do národní měny (i cizích měn)"), "TISKNOUT_CASTKU_NM_PRODE")},
         {QStringLiteral("Typ tisku položek"), prvky.Ciselnik("TYP_TISK_POLOZ_PRODE", "TYP_TISK_POLOZ")},
         {QString(), prvky.Volba(QStringLiteral("Sdružovat v tisku položek řádky se stejným produktem"), "GROUP_BY_PRODU_PRODE")}}));
    rozvrh->addStretch(1);
}

// Gives the date from which the due days are counted. It is worked out from the current field
// values at each call, so a changed date or basis takes effect at once. An empty basis is passed
// on as a null character, leaving the choice to KSplatnostFaktury.
QDate TFmViewDoklFakVyd::ZakladSplatnosti() const
{
    const QString zaklad = Hodnota("ZAKL_SPLAT_DADOK");
    const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    return KSplatnostFaktury::ZakladSplatnosti(zaklad.isEmpty() ? QChar() : zaklad.at(0),
                                               {Datum("DAT_PLNENI_DOKLA"), Datum("DAT_VZNIK_OBJCT"),
                                                Datum("DAT_VYSTAV_DOKLA")},
                                               glob.PlatceDph(), true, glob.ZpUrcDatVystav, QDate::currentDate());
}

// Reacts to one changed field while editing. A null field means the change concerns no single
// field and is ignored, as are the writes made by ZapisSplatnost and QueObjektBeforePost, which
// raise FPrepocitava. Changed days recount the date, a changed date recounts the days, and a
// changed basis recounts the pair. Other fields return before the write at the end, so they cannot
// overwrite the pair with an empty one.
void TFmViewDoklFakVyd::PoleZmeneno(TField* pole)
{
    if (!pole || FPrepocitava || !FVazbaSplatnosti || !Edituje())
        return;
    const QString jmeno = pole->FieldName();
    KSplatnostFaktury::TSplatnost splatnost;
    // Cleared days count as 0, so they are still a valid entry from which a date is counted.
    if (jmeno == QLatin1String("SPLAT_DADOK"))
        splatnost = KSplatnostFaktury::PoZmeneDni(pole->IsNull() ? 0 : pole->AsInteger(), ZakladSplatnosti());
    else if (jmeno == QLatin1String("DAT_SPLAT_PARDO"))
        splatnost = KSplatnostFaktury::PoZmeneData(Datum("DAT_SPLAT_PARDO"), ZakladSplatnosti());
    else if (jmeno == QLatin1String("ZAKL_SPLAT_DADOK") || jmeno == QLatin1String("DAT_VZNIK_OBJCT")
             || jmeno == QLatin1String("DAT_PLNENI_DOKLA") || jmeno == QLatin1String("VYSTAVEN_DOKLA"))
        splatnost = KSplatnostFaktury::PoZmeneZakladu(
            {Hodnota("SPLAT_DADOK").toInt(), Datum("DAT_SPLAT_PARDO"), FRezim}, ZakladSplatnosti());
    else {
        if (jmeno == QLatin1String("CASTKA_AKT_PARDO") || jmeno == QLatin1String("CASTKA_POC_PARDO")
            || jmeno == QLatin1String("MENA_DOKLA"))
            ZobrazCastky();
        return;
    }
    ZapisSplatnost(splatnost);
}

// Writes both halves and the mode as one step. Without the flag, writing the days would call
// PoleZmeneno before the date is written, and the two halves would keep recounting each other. A
// date that is not valid is stored as null.
void TFmViewDoklFakVyd::ZapisSplatnost(const KSplatnostFaktury::TSplatnost& splatnost)
{
    TNastavenyPriznak prepocet(FPrepocitava);
    FRezim = splatnost.Rezim;
    ZapisPole(QueDoklad()->FindField(QStringLiteral("SPLAT_DADOK")), splatnost.Dny);
    ZapisPole(QueDoklad()->FindField(QStringLiteral("DAT_SPLAT_PARDO")),
              splatnost.Datum.isValid() ? QVariant(QDateTime(splatnost.Datum, QTime())) : QVariant());
    ZobrazSplatnost();
}

// While editing, the fields are shown as they are, because both halves have been filled in by
// then. While browsing, one half may be missing, since saving keeps only the entered one, so
// ZobrazenaSplatnost supplies the full pair.
void TFmViewDoklFakVyd::ZobrazSplatnost()
{
    const bool vystavena = JeVystavena();
    const KSplatnostFaktury::TSplatnost zobrazena =
        Edituje() ? KSplatnostFaktury::TSplatnost{Hodnota("SPLAT_DADOK").toInt(), Datum("DAT_SPLAT_PARDO"), FRezim}
                  : KSplatnostFaktury::ZobrazenaSplatnost(Hodnota("SPLAT_DADOK").toInt(), Datum("DAT_SPLAT_PARDO"),
                                                          ZakladSplatnosti(), vystavena);
    // The mode is taken from the stored record only while browsing; during an edit it must keep
    // what the user's last entry set, as QueObjektBeforePost decides by it.
    if (!Edituje())
        FRezim = zobrazena.Rezim;
    // Browsing shows the pair as counted, editing the fields themselves.
    FEdDny->setVisible(Edituje());
    FEdDatSplat->setVisible(Edituje());
    FLbDny->setVisible(!Edituje());
    FLbDatSplat->setVisible(!Edituje());
    // An issued invoice keeps its due date, so both editors are locked even in an edit.
    FEdDny->SetReadOnly(vystavena);
    FEdDatSplat->SetReadOnly(vystavena);
    FLbDny->setText(QString::number(zobrazena.Dny));
    FLbDatSplat->setText(zobrazena.Datum.isValid() ? zobrazena.Datum.toString(QStringLiteral("d.M.yyyy")) : QString());
    // Bold marks the half that was entered, as opposed to the counted one. On an issued invoice
    // neither is bold, as neither can be changed.
    const bool dnyTucne = !vystavena && FRezim == TRezimSplatnosti::Dny;
    const bool datumTucne = !vystavena && FRezim == TRezimSplatnosti::Datum;
    const QString barvaDni = zobrazena.Dny < 0 ? QStringLiteral("red") : QStringLiteral("palette(window-text)");
    for (QWidget* prvek : {static_cast<QWidget*>(FLbDny), static_cast<QWidget*>(FEdDny)})
        NastavBarvu(prvek, barvaDni, dnyTucne);
    for (QWidget* prvek : {static_cast<QWidget*>(FLbDatSplat), static_cast<QWidget*>(FEdDatSplat)})
        NastavBarvu(prvek, QStringLiteral("palette(window-text)"), datumTucne);
}

// Shows nothing when DnyPoSplatnosti gives no count. From zero up the number is bold, blue when
// the call reports the invoice as paid and red otherwise; a negative number stays plain. So -5 is
// plain, while 0 on an unpaid invoice is already red.
void TFmViewDoklFakVyd::ZobrazPoSplatnosti()
{
    bool uhrazena = false;
    const std::optional<qint64> dni = DnyPoSplatnosti(uhrazena);
    FKLbPoSplat->setText(dni ? QString::number(*dni) : QString());
    FKLbPoSplat->setToolTip(dni ? QStringLiteral("Počet dní po splatnosti") : QString());
    if (dni && *dni >= 0)
        NastavBarvu(FKLbPoSplat, uhrazena ? QStringLiteral("blue") : QStringLiteral("red"), true);
    else
        NastavBarvu(FKLbPoSplat, QStringLiteral("palette(window-text)"), false);
}

// The remaining amount is read only for an issued invoice and is zero before that, which also
// keeps it from turning red. The invoiced total appears only when it differs from the amount above
// it, so equal figures are not shown twice.
void TFmViewDoklFakVyd::ZobrazCastky()
{
    const bool vystavena = JeVystavena();
    const Currency celkem = CastkaParovani();
    FLbCelkem->setText(FormatCurr(QStringLiteral("#,##0.00"), celkem));
    const Currency zbyva = vystavena ? QueDoklad()->FieldByName(QStringLiteral("CASTKA_AKT_PARDO"))->AsCurrency() : Currency();
    FLbZbyva->setText(FormatCurr(QStringLiteral("#,##0.00"), zbyva));
    FLbZbyva->setVisible(vystavena);
    FLbZbyvaPopis->setVisible(vystavena);
    const Currency fakturovano = QueDoklad()->FieldByName(QStringLiteral("CAST_CELK_DOKLA"))->AsCurrency();
    FLbFakturovano->setVisible(vystavena && fakturovano != celkem);
    FEdFakturovano->setVisible(vystavena && fakturovano != celkem);
    const QDate splatnost = Datum("DAT_SPLAT_PARDO");
    // Amounts below 0.0001 in size count as settled, so a rounding remnant does not colour the
    // label. The absolute value lets a negative remainder count as open too, and the due day
    // itself already counts as late: 100.00 due today is red.
    const bool poSplatnosti = std::abs(zbyva.ToDouble()) >= 0.0001 && splatnost.isValid() && splatnost <= QDate::currentDate();
    NastavBarvu(FLbZbyva, poSplatnosti ? QStringLiteral("red") : QStringLiteral("palette(window-text)"), false);
    FGrpCastky->setTitle(QStringLiteral("Částky [") + Hodnota("MENA_DOKLA") + QLatin1Char(']'));
}

void TFmViewDoklFakVyd::NactiDataPoZmeneObjektu()
{
    // The base goes first so that the fields hold the new record before anything is counted from
    // them. With no record open the display is left alone.
    TFmViewDoklFaktura::NactiDataPoZmeneObjektu();
    if (!QueDoklad()->Active() || QueDoklad()->IsEmpty())
        return;
    if (Edituje()) {
        // Once after the edit begins: the date from the days when set,
        // else the days from the date.
        const int dny = Hodnota("SPLAT_DADOK").toInt();
        // Days win over the date when both are present. A record saved with 14 days and no date
        // gets its date here, one saved with 0 days and a date gets its days, and with neither
        // nothing is written.
        if (dny != 0)
            ZapisSplatnost(KSplatnostFaktury::PoZmeneDni(dny, ZakladSplatnosti()));
        else if (Datum("DAT_SPLAT_PARDO").isValid())
            ZapisSplatnost(KSplatnostFaktury::PoZmeneData(Datum("DAT_SPLAT_PARDO"), ZakladSplatnosti()));
    }
    ZobrazSplatnost();
    ZobrazPoSplatnosti();
    ZobrazCastky();
    ZobrazUrceniPrijemce();
    // The page may not have been filled yet, and counting the weight for a hidden page would be
    // wasted; switching to the page counts it anyway.
    if (FEdHmotnost && PgCtrViewObjct()->currentWidget() == FTabShDalsiDetaily)
        ZobrazHmotnost();
}

// Needs the second page to be filled, which both callers ensure. If the count fails, the error is
// reported and 0.00 is shown, so the weight of the previous invoice does not stay on screen.
void TFmViewDoklFakVyd::ZobrazHmotnost()
{
    double brutto = 0;
    try {
        brutto = QueDoklad()->Active() ? QueDoklad()->DejHmotBrutto() : 0;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazHmotnost"));
    }
    FEdHmotnost->setText(FormatFloat(QStringLiteral("0.00"), brutto));
}

// Adds to the base's values what the master object says, chosen by its class code: a subject gives
// the account to be paid to, an order its recipient, and a delivery note its counterparty. Without
// a master the base's values stand. A failed lookup is reported and the new invoice stays open
// with whatever was filled in before it.
void TFmViewDoklFakVyd::PredvyplnNovyObjekt()
{
    TFmViewDoklFaktura::PredvyplnNovyObjekt();
    const TKDatObjekt* master = GetMasterObj();
    if (!master || master->Id().isEmpty())
        return;
    const QString kod = master->KodTridy();
    try {
        // The payment form is tested after the base has run, so a form it fills in is taken into
        // account. The account is looked up only for the form "BP" and not when the master is the
        // user's own subject.
        if (kod.startsWith(QLatin1String("OBSU")) && master->Id() != TDbZakl::Current().UserLumra().IdUzivatele()
            && Hodnota("FORMA_UHR_PARDO") == QLatin1String("BP")) {
            // The customer's own choice of the account it pays to.
            const QString ucet = KFaktury::CilovyUcetOdberatele(TDbZakl::Current().WDbLumravia(), master->Id());
            if (!ucet.isEmpty()) {
                ZapisPole(QueDoklad()->FindField(QStringLiteral("ID_DFLT_PEN_KONT_PARDO")), ucet);
                TDbZakl::Current().ZpravaInfo(QStringLiteral("Cílový bankovní účet byl nastaven podle nastavení u odběratele."));
            }
        } else if (JeObjednavka(kod)) {
            SetPredvyplnitVazbu(false);
            // The deliveries go where the order sends them.
            const QString prijemce = KFaktury::PrijemceObjednavky(TDbZakl::Current().WDbLumravia(), master->Id());
            // An empty result leaves the recipient as it is, and an equal one is not written
            // again.
            if (!prijemce.isEmpty() && prijemce != Hodnota("ID_PRIJEMCE_PRODE"))
                ZapisPole(QueDoklad()->FindField(QStringLiteral("ID_PRIJEMCE_PRODE")), prijemce);
        } else if (kod.startsWith(QLatin1String("OBDODL"))) {
            const QString protistrana = KFaktury::ProtistranaDodacihoListu(TDbZakl::Current().WDbLumravia(), master->Id());
            if (!protistrana.isEmpty())
                ZapisPole(QueDoklad()->FindField(QStringLiteral("ID_PRIJEMCE_PRODE")), protistrana);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PredvyplnNovyObjekt"));
    }
}

void TFmViewDoklFakVyd::QueObjektBeforePost(TDataSet* dataSet)
{
    // Only what the user entered is stored: the days or the date.
    {
        // Without the flag, clearing one half would be taken for a user's change, and PoleZmeneno
        // would recount the pair just before the save. With 14 days in the mode Dny the date
        // becomes null; in the mode Datum the days become 0; in any other mode both stay. The
        // block ends before the base is called, so the flag is down again by then.
        TNastavenyPriznak prepocet(FPrepocitava);
        if (FRezim == TRezimSplatnosti::Dny)
            ZapisPole(QueDoklad()->FindField(QStringLiteral("DAT_SPLAT_PARDO")), QVariant());
        else if (FRezim == TRezimSplatnosti::Datum)
            ZapisPole(QueDoklad()->FindField(QStringLiteral("SPLAT_DADOK")), 0);
    }
    // Noted before the save because afterwards the dataset is no longer in the insert state, and
    // DoPostDependent could not tell a new invoice from an edited one.
    FVkladaNovy = QueDoklad()->State() == TDataSetState::dsInsert;
    TFmViewDoklFaktura::QueObjektBeforePost(dataSet);
}

// Runs the base's dependent saves first, then links a new invoice to its contract. The link needs
// the invoice's own ID_OBJCT, so it is made here and not before the post.
void TFmViewDoklFakVyd::DoPostDependent(TDataSet* dataSet)
{
    TFmViewDoklFaktura::DoPostDependent(dataSet);
    const TKDatObjekt* master = GetMasterObj();
    // std::exchange stands first so that the flag is cleared whatever the later conditions give; a
    // later edit of the same invoice then does not make the link a second time.
    if (!std::exchange(FVkladaNovy, false) || !master || master->Id().isEmpty()
        || master->KodTridy() != QLatin1String("OBDMSMBE"))
        return;
    // An invoice made for a contract belongs to the contract's item; the
    // server leaves the link out when it cannot be made, and the save goes on.
    KFaktury::PropojPredmetSmlouvy(TDbZakl::Current().WDbLumravia(), master->Id(), Hodnota("ID_OBJCT"));
}
