/*
 * Shows the contact held in a dataset field together with its address, which the server works out
 * for a date and a kind of address, main or secondary. The address is read only in
 * DataSubjcChange: the data link calls it when the data change, while object events, menu switches
 * and the reload action call it through ObnovSPriznakem with a flag that forces a new reading.
 * FIdSubjc and FIdObjct hold what was shown last, and FAktDruh the kind now in use. The IČO and
 * DIČ labels exist only while they are switched on, so code that touches them must allow for null
 * pointers.
 */
#include "app/viewers/boxes/KBoxAdresa.h"

#include "dbkit/SQLQuovaValues.h"
#include "kernel/KernelSql.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/TFieldDataLink.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKBoxAdresaAction.h"
#include "visual/trees/TKUdalostiObjektu.h"

#include <QLabel>
#include <QMenu>

namespace {

// Two data changes within this time, while the user refreshes, read the
// address again although nothing changed.
constexpr TDateTime OknoOpakovani = 3.0 / 86400;

const QString ZpravaHost = QStringLiteral("Chyba při cd_SQL_host_execute v TKBoxAdresa.DataSubjcChange");

// The string host variables of Dej_Adresu with their capacity, in order.
struct TTextovaPromenna {
    const char* Jmeno;
    int Znaku;
    // A pointer to the member lets one loop in NactiAdresu fill the whole address from this table.
    QString TAdresaBoxu::*Cil;
};
// The order is that of the text places in PrikazAdresy. NactiAdresu reads the results back by
// position, so a new entry needs its place in the statement at the same point.
const TTextovaPromenna TextovePromenne[] = {
    {"Nazev", 100, &TAdresaBoxu::Nazev}, {"Stat", 3, &TAdresaBoxu::Stat},    {"PSC", 20, &TAdresaBoxu::PSC},
    {"Ulice", 100, &TAdresaBoxu::Ulice}, {"Misto", 100, &TAdresaBoxu::Misto}, {"ICO", 20, &TAdresaBoxu::Ico},
    {"DIC", 100, &TAdresaBoxu::Dic},
};

// A host variable that the statement reads (an input or in-out one) or
// that starts with a value.
void PridejPromennou(TKHostVars& promenne, const QString& jmeno, int32_t smer, int32_t typ, int znaku,
                     const QVariant& hodnota)
{
    // AddOutput makes the slot and its buffer as a plain output. The slot is then the last one, at
    // Count() - 1, where the real direction is set and the starting value written into the buffer.
    promenne.AddOutput(jmeno, typ, znaku);
    THostVariable& promenna = promenne.Data()[promenne.Count() - 1];
    promenna.Direction = smer;
    ParamToQuova(promenna.Type, promenna.Specif, hodnota, static_cast<uchar*>(promenna.Value), promenna.Size);
}

} // namespace

TKBoxAdresa::TKBoxAdresa(QWidget* parent)
    : TKGroupBox(parent),
      FLinkSubjc(std::make_unique<TFieldDataLink>(this)),
      FLinkDatum(std::make_unique<TFieldDataLink>(this)),
      FUdalosti(std::make_unique<TKUdalostiObjektu>(
          [this](bool smazani, const QString& id) { ZpracujUdalost(smazani, id); }))
{
    resize(285, height());
    setAutoFillBackground(false);
    FEdit = new TKDBEditObjekt(this);
    FEdit->setObjectName(QStringLiteral("BoxAdresaEditObjekt"));
    FEdit->SetKodTridy(QStringLiteral("OBSU"));
    FEdit->SetButtonVisible(true);
    FEdit->OnDblClick = [this](QWidget*) { UkazKontakt(); };
    FLinkSubjc->OnDataChange = [this] { DataSubjcChange(); };

    FLblUlice = NovyPopisek(QStringLiteral("Ulice"), "LblUlice");
    FLblUliceHodnota = NovyPopisek(QString(), "LblUliceHodnota");
    FLblPsc = NovyPopisek(QStringLiteral("PSČ"), "LblPsc");
    FLblPscHodnota = NovyPopisek(QString(), "LblPscHodnota");
    FLblMisto = NovyPopisek(QStringLiteral("Místo"), "LblMisto");
    FLblMistoHodnota = NovyPopisek(QString(), "LblMistoHodnota");
    FLblStat = NovyPopisek(QStringLiteral("Stát"), "LblStat");
    FLblStatHodnota = NovyPopisek(QString(), "LblStatHodnota");

    FMenu = new QMenu(this);
    FMenu->addAction(QStringLiteral("Zobrazení kontaktu v prohlížeči"), this, [this] { UkazKontakt(); });
    FMenu->addAction(QStringLiteral("Adresy pro toto místo"), this, [this] { UkazAdresyMista(); });
    FMenu->addSeparator();
    FActRezim = FMenu->addAction(QStringLiteral("Přepnutí zobrazení \"Komplet/Název\""), this, [this] { PrepniRezim(); });
    FActIco = FMenu->addAction(QStringLiteral("Přepnutí zobrazení IČO a DIČ \"Ano/Ne\""), this,
                               [this] { PrepniZobrazIco(); });
    const TKUserLumra* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    const TKMemIniData* pref = user ? user->Preference() : nullptr;
    // The switch between main and secondary address is left out of the menu only when the
    // preference says so; without a user or without preferences it is offered.
    if (!pref || pref->ReadBool(QStringLiteral("PROB"), QStringLiteral("BOX_ADR_POVOL_HV"), true))
        FActDruh = FMenu->addAction(QStringLiteral("Přepnutí adresa \"Hlavní/Vedlejší\""), this,
                                    [this] { PrepniDruhAdresy(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) { FMenu->popup(mapToGlobal(bod)); });
    OnDblClick = [this](QWidget*) { PrepniRezim(); };
    setProperty("HelpKeyword", QStringLiteral("TKBoxAdresa_H"));

    // Rozmisti gives the edit its final height, and VyskaKomplet is computed from that height, so
    // the layout has to come before the box is sized.
    Rozmisti();
    NastavViditelnost();
    setFixedHeight(VyskaKomplet());
    AktualizujHint();
}

TKBoxAdresa::~TKBoxAdresa()
{
    // The callback of the contact link uses this box, so both links are detached while the members
    // are still alive.
    FLinkSubjc->SetDataSource(nullptr);
    FLinkDatum->SetDataSource(nullptr);
}

QLabel* TKBoxAdresa::NovyPopisek(const QString& text, const char* jmeno)
{
    auto* popisek = new QLabel(text, this);
    popisek->setObjectName(QLatin1String(jmeno));
    // A child made after its parent is already visible stays hidden until it is shown.
    // SetZobrazIco makes labels at such a time.
    popisek->show();
    return popisek;
}

// ---- Properties ----------------------------------------------------------------------

void TKBoxAdresa::SetDataFieldSubjc(const QString& value)
{
    // The name serves more than the binding: it is also sent to the server to find the default
    // kind of address and to find the link between the object and the contact.
    FDataFieldSubjc = value;
    FEdit->SetDataField(value);
    FLinkSubjc->SetFieldName(value);
}

void TKBoxAdresa::SetDataFieldDatum(const QString& value)
{
    FDataFieldDatum = value;
    FLinkDatum->SetFieldName(value);
}

TKFilter* TKBoxAdresa::FilterKontext()
{
    return FEdit->FilterKontext();
}

void TKBoxAdresa::SetFilterKontext(const TKFilter* value)
{
    FEdit->SetFilterKontext(value);
    AktualizujHint();
}

void TKBoxAdresa::SetDruhAdresy(k_DruhAdresy value)
{
    // FDruhAdresy is the configured kind, from which NactiVychoziDruh starts again; FAktDruh is
    // the one in use, which the server or the menu may change. Nothing is read here, so the new
    // kind takes effect at the next reading.
    FDruhAdresy = value;
    FAktDruh = value;
}

void TKBoxAdresa::SetRezimMuzeMenit(bool value)
{
    FRezimMuzeMenit = value;
    FActRezim->setEnabled(value);
    AktualizujHint();
}

void TKBoxAdresa::SetZobrIcDcLzeMenit(bool value)
{
    FZobrIcDcLzeMenit = value;
    FActIco->setEnabled(value);
}

void TKBoxAdresa::SetRezim(k_RezimAdresy value)
{
    if (value == FRezim)
        return;
    if (!FRezimMuzeMenit) {
        // A forbidden change only brings the message; the mode, the visible labels and the height
        // stay as they were.
        Zprava(QStringLiteral("TKBoxAdresa.SetRezim - změna není povolena"));
    } else {
        FRezim = value;
        NastavViditelnost();
        setFixedHeight(FRezim == k_raNazev ? VyskaNazev() : FZobrazIco ? VyskaKompletIco() : VyskaKomplet());
    }
    AktualizujHint();
}

void TKBoxAdresa::SetZobrazIco(bool value)
{
    if (value == FZobrazIco)
        return;
    if (!FZobrIcDcLzeMenit) {
        Zprava(QStringLiteral("TKBoxAdresa.SetZobrazIco - změna není povolena"));
        return;
    }
    FZobrazIco = value;
    if (value) {
        FLblDic = NovyPopisek(QStringLiteral("DIČ"), "LblDic");
        // The new labels start with the values of the last address read, which FAdresa keeps even
        // while they are not displayed.
        FLblDicHodnota = NovyPopisek(FAdresa.Dic, "LblDicHodnota");
        FLblIco = NovyPopisek(QStringLiteral("IČO"), "LblIco");
        FLblIcoHodnota = NovyPopisek(FAdresa.Ico, "LblIcoHodnota");
    } else {
        for (QLabel** popisek : {&FLblDic, &FLblDicHodnota, &FLblIco, &FLblIcoHodnota}) {
            // The pointers must become null here, because Rozmisti and NastavViditelnost run next
            // and skip the missing labels by that test alone.
            delete *popisek;
            *popisek = nullptr;
        }
    }
    Rozmisti();
    NastavViditelnost();
    // In the name-only mode the height does not depend on these labels. SetRezim looks at
    // FZobrazIco when it returns to the full mode.
    if (FRezim == k_raKomplet)
        setFixedHeight(FZobrazIco ? VyskaKompletIco() : VyskaKomplet());
    AktualizujHint();
}

void TKBoxAdresa::SetDataSource(TDataSource* value)
{
    FDataSource = value;
    FEdit->SetDataSource(value);
    // The date first: the contact link reads the address at once.
    FLinkDatum->SetDataSource(value);
    FLinkSubjc->SetDataSource(value);
}

QString TKBoxAdresa::KodTridy() const
{
    return FEdit->KodTridy();
}

void TKBoxAdresa::SetKodTridy(const QString& value)
{
    // A code that does not start with "OBSU" brings the message but is still passed on to the
    // edit; the current value set again brings no message.
    if (value != FEdit->KodTridy() && !value.startsWith(QLatin1String("OBSU")))
        Zprava(QStringLiteral("Chybný KodTridy >") + value + QStringLiteral("<pro TKBoxAdresa (") + objectName()
               + QStringLiteral(").\rMusí začínat \"OBSU\""));
    FEdit->SetKodTridy(value);
}

bool TKBoxAdresa::AutoInit() const
{
    return FEdit->AutoInit();
}

void TKBoxAdresa::SetAutoInit(bool value)
{
    FEdit->SetAutoInit(value);
}

// ---- Layout --------------------------------------------------------------------------

int TKBoxAdresa::VyskaNazev() const
{
    // With an edit 24 high and a font 16 high the three heights are 24 + 27 = 51 for the name
    // alone, 24 + 32 + 31 = 87 with the address and 24 + 48 + 34 = 106 with IČO and DIČ. They must
    // stay in step with the rows that Rozmisti places.
    return FEdit->height() + 27;
}

int TKBoxAdresa::VyskaKomplet() const
{
    return FEdit->height() + 2 * fontMetrics().height() + 25 + 6;
}

int TKBoxAdresa::VyskaKompletIco() const
{
    return FEdit->height() + 3 * fontMetrics().height() + 34;
}

// Places the edit and up to three rows of labels. With an edit 24 high and a font 16 high the rows
// start at 46, 65 and 84, so the last ends at 100, inside the height of 106.
void TKBoxAdresa::Rozmisti()
{
    const int w = width();
    const int vyskaPopisku = fontMetrics().height();
    FEdit->setGeometry(8, 16, w - 16, FEdit->sizeHint().height());
    const int radek1 = FEdit->height() + 22;
    const int radek2 = FEdit->height() + vyskaPopisku + 25;
    const auto radek = [&](int top, QLabel* levy, QLabel* levaHodnota, QLabel* pravy, QLabel* pravaHodnota) {
        // Without IČO and DIČ the third row has no labels and is left out.
        if (!levy)
            return;
        // At the initial width of 285 the left value runs from 46 to 166, the right caption starts
        // at 175 and its value runs from 217 to 277, which leaves a margin of 8. Only the left
        // value grows with the box.
        levy->setGeometry(8, top, 36, vyskaPopisku);
        levaHodnota->setGeometry(46, top, w - 165, vyskaPopisku);
        pravy->setGeometry(w - 110, top, 40, vyskaPopisku);
        pravaHodnota->setGeometry(w - 68, top, 60, vyskaPopisku);
    };
    radek(radek1, FLblUlice, FLblUliceHodnota, FLblPsc, FLblPscHodnota);
    radek(radek2, FLblMisto, FLblMistoHodnota, FLblStat, FLblStatHodnota);
    // The third row keeps the distance of the first two: radek2 + (radek2 - radek1).
    radek(2 * radek2 - radek1, FLblDic, FLblDicHodnota, FLblIco, FLblIcoHodnota);
}

void TKBoxAdresa::NastavViditelnost()
{
    const bool komplet = FRezim == k_raKomplet;
    for (QLabel* popisek : {FLblUlice, FLblUliceHodnota, FLblPsc, FLblPscHodnota, FLblMisto, FLblMistoHodnota, FLblStat,
                            FLblStatHodnota, FLblDic, FLblDicHodnota, FLblIco, FLblIcoHodnota})
        if (popisek)
            popisek->setVisible(komplet);
}

void TKBoxAdresa::resizeEvent(QResizeEvent* event)
{
    TKGroupBox::resizeEvent(event);
    Rozmisti();
}

void TKBoxAdresa::AktualizujHint()
{
    QString hint = QStringLiteral("Typ adresy: ");
    // The hint names the kind in use, which may differ from the configured one after an answer of
    // the server or a switch from the menu.
    if (FAktDruh == k_daHlavni)
        hint += QStringLiteral("Hlavní");
    else if (FAktDruh == k_daVedlejsi)
        hint += QStringLiteral("Vedlejší");
    hint += QStringLiteral("\rZobrazení: ") +
            (FRezim == k_raKomplet ? QStringLiteral("Komplet") : QStringLiteral("Pouze název"));
    if (FRezimMuzeMenit)
        hint += QStringLiteral("(lze měnit pomocí DblClick)");
    const TKFilter* filtr = FEdit->FilterKontext();
    if (filtr && !filtr->Popis().isEmpty())
        hint += QStringLiteral("\rFiltr pro výběr: ") + filtr->Popis();
    setToolTip(hint);
}

// ---- Reading the address -------------------------------------------------------------

TDataSet* TKBoxAdresa::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

TKSQLConnection* TKBoxAdresa::Session() const
{
    // Without a dataset, or when the dataset gives no connection, the application's default
    // connection is used. That may be missing as well, so NactiAdresu and IdVazby test the result.
    TKSQLConnection* session = DataSet() ? KConnection(DataSet()) : nullptr;
    return session ? session : DejKSQLConnection();
}

QString TKBoxAdresa::IdObjektuDatasetu() const
{
    auto* query = dynamic_cast<TKWQueryTrida*>(DataSet());
    // Empty for a dataset of another type. DataSubjcChange then compares the contact alone, and no
    // default kind is asked of the server.
    return query ? query->GetIdObjektu() : QString();
}

// 0 stands for no date: the field is not set, not active or null. NactiAdresu then sends an empty
// value, and DataSubjcChange leaves out the tooltip with the name at the date.
TDateTime TKBoxAdresa::Datum() const
{
    const TField* field = FDataFieldDatum.isEmpty() || !FLinkDatum->Active() ? nullptr : FLinkDatum->Field();
    return field && !field->IsNull() ? FromQDateTime(field->AsDateTime()) : 0;
}

QString TKBoxAdresa::PrikazAdresy()
{
    return QStringLiteral("CALL Dej_Adresu(:Datum, :IdObjct, :DruhAdresy, :Nazev, :Stat, :PSC, :Ulice, :Misto, "
                          ":Ico, :Dic,,,, :DrAdrSkut )");
}

QString TKBoxAdresa::PrikazVychoziAdresy()
{
    return QStringLiteral("SET :Result = Subjc_vychozi_post_adr( :<IdSubjc,, :<IdObjct, :<Pole )");
}

void TKBoxAdresa::NactiVychoziDruh(const QString& idSubjc, const QString& idObjct)
{
    // Starting from the configured kind drops an earlier switch made from the menu. The server may
    // then name another default for this contact, object and field; its 0 means there is none and
    // the configured kind stays.
    FAktDruh = FDruhAdresy;
    if (!dynamic_cast<TKWQueryTrida*>(DataSet()) || idObjct.isEmpty())
        return;
    const int druh = Session()->DejSQLInt(PrikazVychoziAdresy(), 0,
                                          {SQLArgId(QStringLiteral("IdSubjc"), idSubjc),
                                           SQLArgId(QStringLiteral("IdObjct"), idObjct),
                                           SQLArgText(QStringLiteral("Pole"), FDataFieldSubjc)});
    if (druh != 0)
        FAktDruh = druh;
}

bool TKBoxAdresa::NactiAdresu(const QString& idSubjc, TDateTime datum, TAdresaBoxu& adresa)
{
    TKSQLConnection* session = Session();
    // Also false for an unusable contact id. The caller treats this like a failed statement: it
    // shows the message and an empty address.
    if (!session || !session->Handle() || !JePlatneId(idSubjc))
        return false;
    TKHostVars promenne(TKSQLArgs{});
    PridejPromennou(promenne, QStringLiteral("Datum"), HV_INPUT, KT_TIMESTAMP, 0,
                    datum > 0 ? QVariant(ToQDateTime(datum)) : QVariant());
    // The place called IdObjct takes the id of the contact, not that of the dataset's object.
    PridejPromennou(promenne, QStringLiteral("IdObjct"), HV_INPUT, KT_INT64, 0, IdNaCislo(idSubjc));
    PridejPromennou(promenne, QStringLiteral("DruhAdresy"), HV_INOUT, KT_INT32, 0, FAktDruh);
    for (const TTextovaPromenna& p : TextovePromenne)
        promenne.AddOutput(QLatin1String(p.Jmeno), KT_STRING, p.Znaku);
    // Starts with the requested kind, so unless the statement writes another value the caller sees
    // no difference and leaves FAktDruh alone.
    PridejPromennou(promenne, QStringLiteral("DrAdrSkut"), HV_OUTPUT, KT_INT32, 0, FAktDruh);
    uint32_t vysledky[SQL_RESULT_COUNT] = {};
    // A result other than zero means failure; adresa has not been touched by then.
    if (cd_SQL_host_execute(session->Handle(), PrikazAdresy(), vysledky, promenne.Data(), promenne.Count()))
        return false;
    // Positions 0 to 2 are the date, the contact and the kind. The seven texts follow at 3 to 9,
    // and the kind really used is at 3 + 7 = 10. Another variable in front of the texts would
    // shift this number.
    constexpr int PrvniText = 3;
    for (int i = 0; i < int(std::size(TextovePromenne)); ++i)
        adresa.*TextovePromenne[i].Cil = promenne.Value(PrvniText + i).toString();
    adresa.DrAdrSkut = promenne.Value(PrvniText + int(std::size(TextovePromenne))).toInt();
    return true;
}

// Decides whether the displayed address still holds and reads a new one if it does not. The steps
// are: follow the connection, count repeated changes, compare the ids, read, then display and tell
// OnIdChange.
void TKBoxAdresa::DataSubjcChange()
{
    TDataSet* dataSet = DataSet();
    TKSQLConnection* session = Session();
    if (session != FSledovanaSession) {
        // The watch on object events belongs to a connection, so it is moved when the dataset
        // comes with another one, and only then.
        FUdalosti->Sleduj(session);
        FSledovanaSession = session;
    }
    const TDateTime ted = TedKalendare();
    // Counts changes that follow one another closely during a refresh by the user. After a longer
    // pause, changes at 0, 1 and 2 seconds give 0, 1 and 2. Only the value 1 forces a reading
    // below, so a burst causes a single extra one.
    if (dataSet && TKUzivatelskyRefresh::Bezi())
        FOpakovani = ted - FCasZmeny <= OknoOpakovani ? FOpakovani + 1 : 0;
    else
        FOpakovani = 0;
    FCasZmeny = ted;

    bool zmena = false;
    TDateTime datum = 0;
    TAdresaBoxu adresa;
    TField* pole = FLinkSubjc->Active() ? FLinkSubjc->Field() : nullptr;
    if (pole) {
        const QString idSubjc = pole->IsNull() ? QString() : pole->AsString();
        const QString idObjct = IdObjektuDatasetu();
        zmena = idSubjc != FIdSubjc || idObjct != FIdObjct || FPlnyReload || FReloadSDruhem || FOpakovani == 1;
        if (!idSubjc.isEmpty() && zmena) {
            // The default kind is looked up for every reason to read except a bare FReloadSDruhem.
            // That flag comes from the menu switches, and a lookup would overwrite the kind the
            // user has just chosen.
            if (FPlnyReload || !FReloadSDruhem || FOpakovani == 1 || idSubjc != FIdSubjc || idObjct != FIdObjct)
                NactiVychoziDruh(idSubjc, idObjct);
            datum = Datum();
            if (!NactiAdresu(idSubjc, datum, adresa)) {
                Zprava(ZpravaHost);
                adresa = TAdresaBoxu();
            } else if (adresa.DrAdrSkut != FAktDruh) {
                // The server may answer with another kind than the one asked for. Taking it over
                // makes the hint, and the next switch from the menu, start from the address
                // actually displayed.
                FAktDruh = adresa.DrAdrSkut;
                AktualizujHint();
            }
        }
        // Remembered also after a failed reading, so the same contact does not repeat the error at
        // each data change; a reload or another contact or object tries again.
        FIdSubjc = idSubjc;
        FIdObjct = idObjct;
    } else {
        // Without an active field the box is emptied once, when it still held a contact; later
        // calls find nothing to change.
        zmena = !FIdSubjc.isEmpty();
        FIdSubjc.clear();
        FIdObjct.clear();
    }
    if (!zmena)
        return;
    // datum is above 0 only when an address was read for a date. The tooltip then gives the name
    // valid on that date, provided it differs from the name in the edit.
    if (datum > 0 && FEdit->text().trimmed() != adresa.Nazev.trimmed())
        FEdit->setToolTip(QStringLiteral("Název k ") + DateToStr(datum) + QStringLiteral(": \"") + adresa.Nazev
                          + QLatin1Char('"'));
    else
        FEdit->setToolTip(QString());
    ZobrazAdresu(adresa);
    if (OnIdChange)
        OnIdChange(this);
    FReloadSDruhem = false;
}

void TKBoxAdresa::ZobrazAdresu(const TAdresaBoxu& adresa)
{
    FAdresa = adresa;
    FLblUliceHodnota->setText(adresa.Ulice);
    FLblMistoHodnota->setText(adresa.Misto);
    FLblPscHodnota->setText(adresa.PSC);
    FLblStatHodnota->setText(adresa.Stat);
    if (FZobrazIco) {
        FLblDicHodnota->setText(adresa.Dic);
        FLblIcoHodnota->setText(adresa.Ico);
    }
}

// The flag is up only during the call. FPlnyReload looks up the default kind again, while
// FReloadSDruhem reads with the kind in FAktDruh; both read even when the ids are unchanged.
void TKBoxAdresa::ObnovSPriznakem(bool& priznak)
{
    priznak = true;
    DataSubjcChange();
    priznak = false;
}

void TKBoxAdresa::ZpracujUdalost(bool smazani, const QString& id)
{
    // Only a change of the displayed contact matters. Deletions and events of other objects leave
    // the box as it is.
    if (!smazani && !id.isEmpty() && id == FIdSubjc)
        ObnovSPriznakem(FPlnyReload);
}

void TKBoxAdresa::Zprava(const QString& text) const
{
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

// ---- Switches ------------------------------------------------------------------------

void TKBoxAdresa::PrepniRezim()
{
    SetRezim(FRezim == k_raKomplet ? k_raNazev : k_raKomplet);
}

void TKBoxAdresa::PrepniZobrazIco()
{
    SetZobrazIco(!FZobrazIco);
    // Reads the address again for the new labels and keeps the kind in use.
    if (FZobrazIco)
        ObnovSPriznakem(FReloadSDruhem);
}

void TKBoxAdresa::PrepniDruhAdresy()
{
    FAktDruh = FAktDruh == k_daHlavni ? k_daVedlejsi : k_daHlavni;
    ObnovSPriznakem(FReloadSDruhem);
    // DataSubjcChange renews the hint only when the server answers with a different kind. The
    // switch itself has to be brought into the hint from here.
    AktualizujHint();
}

// ---- The contact's viewer and the link details ---------------------------------------

QString TKBoxAdresa::IdVazby() const
{
    // Finds the link that ties the dataset's object to the contact in the edit through this field.
    // The result is empty when the dataset is not a TKWQueryTrida, either id is not valid or there
    // is no session, and the callers take that as no link.
    auto* query = dynamic_cast<TKWQueryTrida*>(DataSet());
    const QString idObjct = query ? query->GetIdObjektu() : QString();
    if (!Session() || !JePlatneId(idObjct) || !JePlatneId(FEdit->IdObjektu()))
        return {};
    return Session()->DejIdSyncVazby(idObjct, FDataFieldSubjc, FEdit->IdObjektu());
}

void TKBoxAdresa::UkazKontakt()
{
    try {
        if (!FZadost)
            FZadost = std::make_unique<TKZadostOprohlizec>();
        // The request object is reused between calls, so the contact and link of the previous one
        // are cleared first; otherwise a contact without a link could open with the old one.
        FZadost->Vycistit();
        TKDatObjekt kontakt;
        kontakt.SetKodTridy(QStringLiteral("OBSU"));
        const TField* pole = FLinkSubjc->Field();
        kontakt.SetId(pole ? pole->AsString() : QString());
        FZadost->SetObjekt(&kontakt);
        FZadost->SetPredatZadost(0); // not modal
        const QString idVazby = IdVazby();
        if (!idVazby.isEmpty()) {
            TKVazba vazba(Session());
            // When Stabilizuj fails, the contact still opens, only without the link.
            if (vazba.Stabilizuj(idVazby))
                FZadost->SetVazba(&vazba);
        }
        DejHlavniOkno().ProhlZadost(*FZadost, window());
    } catch (std::exception& e) {
        // The method runs from a double click or the menu, so the exception is dealt with here and
        // does not travel into the Qt event loop.
        ZpracujVyjimku(e, nullptr, QStringLiteral("UkazKontakt"));
    }
}

void TKBoxAdresa::UkazAdresyMista()
{
    auto* query = dynamic_cast<TKWQueryTrida*>(DataSet());
    if (!query) {
        if (TKBaseUser* user = DejUzivatele())
            user->MsgInfo(QStringLiteral("Dataset není TKWQueryTrida a tedy nelze otevřít prohlížeč propojení"),
                          QString(), mbOK, 0, kve_0, QString());
        return;
    }
    const QString idVazby = IdVazby();
    if (!idVazby.isEmpty()) {
        if (auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele()))
            user->UkazProhlVazby(idVazby, nullptr, true);
        // The link may have another address assigned after its viewer was used. The full reload
        // asks for the default kind again instead of keeping the one in use.
        ObnovSPriznakem(FPlnyReload);
        AktualizujHint();
        return;
    }
    // No link was found, so the cases from here on only explain why: a new object that is not
    // saved yet, then a changed contact that is not saved, and only after these a place with no
    // link defined.
    if (query->State() == TDataSetState::dsInsert)
        query->ZpravaInfo(QStringLiteral("Při vytváření nového objektu nelze tuto funkci použít.\r\n"
                                         "Uložte data a potom funkci zavolejte znovu."),
                          0);
    else if (FieldZmenen(query, FDataFieldSubjc))
        query->ZpravaInfo(QStringLiteral("Zřejmě došlo ke změně odkazu na kontakt.\r\nTuto funkci nelze použít, "
                                         "dokud neuložíte data.\r\n\r\nUložte prosím data a potom funkci zavolejte "
                                         "znovu."),
                          0);
    else
        query->ZpravaInfo(QStringLiteral("Pro toto místo není nadefinováno propojení"), 0);
}

bool TKBoxAdresa::ExecuteAction(TBasicAction* action)
{
    auto* akce = dynamic_cast<TKBoxAdresaAction*>(action);
    if (!akce)
        return false;
    // The first test matters for a box without a dataset, which would otherwise match an action
    // whose DataSet is null too.
    if (DataSet() && DataSet() == akce->DataSet)
        ObnovSPriznakem(FPlnyReload);
    // False also after a reload, so this box does not report the action as handled.
    return false;
}
