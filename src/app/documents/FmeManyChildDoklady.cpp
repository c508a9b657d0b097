/*
 * Gives the document lists their common parts: the queries, the pieces of the quick view, the move
 * to the first document not yet issued and the toolbar's filters. The toolbar works in two ways.
 * While there is no filter window, its choices are set as filters on the list's query; once there
 * is one, they are written into its parameters by PrenesDoFiltru and read back by SrovnejSFiltrem.
 * PripravRodice has to run before the closing date is asked for, and SetParentObjekt keeps this
 * order.
 */
#include "app/documents/FmeManyChildDoklady.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/filters/TKFilterAL.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TField.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/KDbTextUzivSetPV.h"
#include "visual/controls/KLabely.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/filters/TKPanelFiltry.h"

#include <QAction>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The key under which the state of the item for documents after the closing is kept in the list's
// own section of the settings.
const QString KlicPoUzaverce = QStringLiteral("VYSTAV_PO_UZ");
const QString NapovedaUctu = QStringLiteral("Pokud je účet určen, pak bude na této straně v dokladu povinný");
// The filter window's sections that take the toolbar's choices.
constexpr quint8 SekceObecna = 0;
constexpr quint8 SekceStandardni = 2;
// PrenesDoFiltru writes this value and SrovnejSFiltrem compares with it, so the two have to keep
// using the same one.
constexpr int VolbaDatumOd = 3;

// A parameter the section does not have is passed over, so the caller need not know which ones a
// class offers.
void NastavParametr(TKFilterParams& params, const QString& jmeno, const QVariant& hodnota)
{
    if (TKFilterParam* param = params.DejParam(jmeno))
        param->SetValue(hodnota);
}

// Goes back to the parameter's own starting value, which need not be empty.
void VratNaStart(TKFilterParams& params, const QString& jmeno)
{
    if (TKFilterParam* param = params.DejParam(jmeno))
        param->SetValue(param->ValueStart());
}

} // namespace

// Shared by the list and by the query for the first unissued document. The two must agree:
// DojdiNaDoklad stops at the first later day, which is right only for a list sorted by day.
QString PoradiDokladu()
{
    return QStringLiteral("TimeStamp2Date(DAT_VZNIK_OBJCT), CISLO_OBJCT");
}

// Each call makes a new query, which then belongs to the caller.
std::unique_ptr<TKWQuerySezDO> SeznamDokladu()
{
    auto seznam = std::make_unique<TKWQuerySezDO>();
    seznam->setObjectName(QStringLiteral("QueSeznamDO"));
    seznam->SetConnection(&Session());
    seznam->SetMasterNalehavost(u'3');
    seznam->SetStranaSeskup(QStringLiteral("B"));
    seznam->SetSeznamKomplet(false);
    seznam->SetOrder(PoradiDokladu());
    return seznam;
}

std::unique_ptr<TKWQuery> RadekDokladu()
{
    auto objekt = std::make_unique<TKWQueryTrida>();
    objekt->setObjectName(QStringLiteral("QueObjekt"));
    objekt->SetConnection(&Session());
    return objekt;
}

namespace {

// The list read from its first row up to the document, or to the first row
// of a later day: whether it stands on the document. A list just opened
// stands on its first row already: moving there again would read the row
// and its quick view once more.
bool DojdiNaDoklad(TKWQuerySezDO& seznam, const QString& id, const QDate& den)
{
    // The fields are looked up once and read the current row, so they follow the cursor through
    // the loop.
    const TField* idRadku = seznam.FieldByName(QStringLiteral("ID_OBJCT"));
    const TField* vznik = seznam.FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"));
    if (!seznam.Bof())
        seznam.First();
    for (; !seznam.Eof(); seznam.Next()) {
        if (idRadku->AsString() == id)
            return true;
        // The list is sorted by day, so the document cannot come any more after a later day. When
        // looking for one of 5 March, other rows of 5 March are passed and the first row of 6
        // March ends the search.
        if (vznik->AsDateTime().date() > den)
            return false;
    }
    return false;
}

} // namespace

// The first unissued child in the list's order is one row of one query; the
// list reads only the rows up to it. When the list does not show it (its
// filter), the list's own cursor finds the first unissued row it shows, by a
// query over the whole list.
void NapozicujNaNevystaveny(TKWQuerySezDO& seznam, const TKDatObjekt* rodic)
{
    // Without a parent, or with a closed or empty list, the cursor stays where it is.
    if (!rodic || rodic->Id().isEmpty() || !seznam.Active() || seznam.IsEmpty())
        return;
    QString id;
    QDate den;
    {
        // The reading lives in its own block, so the object is gone before the list's cursor
        // starts to move.
        TKCteni cteni(&Session(),
                      QStringLiteral("SELECT ID_OBJCT, TimeStamp2Date(DAT_VZNIK_OBJCT) from TDOKLA, TOBJCT where "
                                     "ID_OBJCT = ID_DOKLA and OTEC_OBJCT = :<Otec and not VYSTAVEN_DOKLA and not "
                                     "DELETED_OBJCT and not SABLONA_OBJCT order by %1 limit 1")
                          .arg(PoradiDokladu()),
                      {SQLArgId(QStringLiteral("Otec"), rodic->Id())});
        if (!cteni.Data().Eof()) {
            id = cteni.Data().Fields()[0]->AsString();
            den = cteni.Data().Fields()[1]->AsDateTime().date();
        }
    }
    // With no unissued document the list goes to its end, where the latest day is.
    if (id.isEmpty()) {
        seznam.Last();
        return;
    }
    if (DojdiNaDoklad(seznam, id, den))
        return;
    // The list may have stopped anywhere by now, or at its end. The search does not depend on
    // that, as the position found is counted from the first row.
    const int radek = seznam.FindRecNo(
        QStringLiteral("EXISTS (SELECT * FROM TDOKLA WHERE ID_DOKLA = ID_OBJCT AND NOT VYSTAVEN_DOKLA)"));
    // A negative number means that the list shows no unissued row at all.
    if (radek < 0) {
        seznam.Last();
        return;
    }
    // MoveBy is relative, so the cursor is first put on the first row: 0 then stays there and 3
    // leads to the fourth row.
    seznam.First();
    seznam.MoveBy(radek);
}

// Returns the inner panel, not the scroll area; PridejSkupinu adds its groups to the layout of
// that panel.
QWidget* PripravNahled(TFmManyChild& seznam)
{
    auto* posuv = new QScrollArea(seznam.PanelQuickView());
    posuv->setObjectName(QStringLiteral("ScrollQuickView"));
    posuv->setWidgetResizable(true);
    posuv->setFrameShape(QFrame::NoFrame);
    auto* obsah = new QWidget(posuv);
    obsah->setObjectName(QStringLiteral("PanelNahledu"));
    auto* rozvrh = new QVBoxLayout(obsah);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    // Keeps the groups together at the top; otherwise they would spread over the height of a tall
    // window.
    rozvrh->setAlignment(Qt::AlignTop);
    // The layout has to be in place before this call, or Qt would not show the content.
    posuv->setWidget(obsah);
    seznam.PanelQuickView()->layout()->addWidget(posuv);
    // Gives the added width to the first part of the splitter, so the list grows with the window
    // and the quick view does not.
    seznam.SplitterRight()->setStretchFactor(0, 1);
    return obsah;
}

// The group box itself is not returned; callers reach it by parentWidget() of the layout and use
// it as the owner of their labels.
QFormLayout* PridejSkupinu(QWidget* panel, const QString& nadpis)
{
    auto* skupina = new QGroupBox(nadpis, panel);
    auto* rozvrh = new QFormLayout(skupina);
    rozvrh->setContentsMargins(4, 4, 4, 4);
    panel->layout()->addWidget(skupina);
    return rozvrh;
}

void PridejPole(QFormLayout* skupina, const QString& popisek, TDataSource* zdroj, const QString& pole)
{
    QWidget* rodic = skupina->parentWidget();
    QLabel* prvek = nullptr;
    // Keys of other objects show the object's name.
    if (pole == QLatin1String("OTEC_OBJCT") || pole.startsWith(QLatin1String("ID_OWNUSR"))) {
        auto* odkaz = new TKDBTextOdkazem(rodic);
        odkaz->SetTabulkaNazvu(QStringLiteral("TOBJCT"));
        odkaz->SetSloupecText(QStringLiteral("NAZEV_OBJCT"));
        odkaz->SetSloupecId(QStringLiteral("ID_OBJCT"));
        odkaz->SetDataSource(zdroj);
        odkaz->SetDataField(pole);
        odkaz->Loaded();
        prvek = odkaz;
    } else {
        auto* text = new TKDBText(rodic);
        text->SetDataSource(zdroj);
        text->SetDataField(pole);
        text->Loaded();
        prvek = text;
    }
    // The name is made from the column, such as DBNAZEV_OBJCT, and lets a field be found among the
    // children.
    prvek->setObjectName(QStringLiteral("DB") + pole);
    skupina->addRow(popisek, prvek);
}

TFmManyChildDoklady::TFmManyChildDoklady(QWidget* owner, const QString& jmeno, const QString& kodTridy,
                                         const TTexty& texty)
    : TFmManyChild(owner, jmeno, kodTridy, SeznamDokladu(), RadekDokladu()), FTexty(texty)
{
    const auto polozka = [this](const char* jmeno, const QString& titulek, const QString& napoveda) {
        auto* akce = new QAction(titulek, this);
        akce->setObjectName(QLatin1String(jmeno));
        akce->setToolTip(napoveda);
        akce->setCheckable(true);
        return akce;
    };
    FPoUzaverce = polozka("KXItemPoUzaverce", texty.PoUzaverce, texty.NapovedaPoUzaverce);
    FPrijmovy = polozka("KXItemPrijmovy", QStringLiteral("Příjmový"), texty.NapovedaPrijmove);
    FVydajovy = polozka("KXItemVydajovy", QStringLiteral("Výdajový"), texty.NapovedaVydajove);
    // Both directions start checked, which Smer gives as 3, meaning no restriction.
    FPrijmovy->setChecked(true);
    FVydajovy->setChecked(true);
    auto* lista = findChild<QToolBar*>(QStringLiteral("KXBarFunkce"));
    // For an empty toolbar this is null, and Qt then appends instead of inserting. Otherwise the
    // items stand in front of the former first action, in the order of the calls below.
    QAction* prvni = lista->actions().value(0);
    lista->insertAction(prvni, FPoUzaverce);
    lista->insertSeparator(prvni);
    lista->insertActions(prvni, {FPrijmovy, FVydajovy});
    lista->insertSeparator(prvni);
    // The connections use triggered, not toggled: setChecked in NactiIni, NastavTypDokladu and
    // SrovnejSFiltrem then changes the look without running the handlers again.
    connect(FPoUzaverce, &QAction::triggered, this, [this] { PoUzaverceClick(); });
    connect(FPrijmovy, &QAction::triggered, this, [this] { NastavTypDokladu(FPrijmovy); });
    connect(FVydajovy, &QAction::triggered, this, [this] { NastavTypDokladu(FVydajovy); });
    // After the base has run the filter window, the toolbar follows it.
    for (QAction* filtr : {ActZaznFiltrPanel(), ActZaznFiltryVypnout()})
        connect(filtr, &QAction::triggered, this, [this] {
            if (PanelFiltry())
                SrovnejSFiltrem();
        });
}

// Income counts 1 and expense 2, so both give 3. The same numbers go into DRUH_DOKLADU and are
// taken apart again in SrovnejSFiltrem.
int TFmManyChildDoklady::Smer() const
{
    return (FPrijmovy->isChecked() ? 1 : 0) + (FVydajovy->isChecked() ? 2 : 0);
}

// Null as long as the filter window does not exist. The methods below decide by this whether they
// set the list's filters or the window's parameters.
TFormPanelFiltry* TFmManyChildDoklady::PanelFiltry() const
{
    return findChild<TFormPanelFiltry*>(QString(), Qt::FindDirectChildrenOnly);
}

QString TFmManyChildDoklady::DejPoradi() const
{
    return PoradiDokladu();
}

TDateTime TFmManyChildDoklady::PrvniDenPoUzaverce()
{
    // The time of the closing is dropped before the day is added: a closing on 31 March at 17:30
    // gives 1 April at 0:00.
    return std::floor(DatumUzaverky()) + 1;
}

// ---- Parent and settings ----------------------------------------------------------------

void TFmManyChildDoklady::SetParentObjekt(const TKDatObjekt* objekt)
{
    // The order matters: the new parent gives the closing date, the date gives the filter, and the
    // base then loads the list with that filter already set. The positioning needs the loaded
    // list, so it comes last.
    PripravRodice(objekt);
    if (FPoUzaverce->isChecked())
        PoUzaverceClick();
    TFmManyChild::SetParentObjekt(objekt);
    NapozicujNaNevystaveny(*GetQueSeznamDO(), objekt);
}

void TFmManyChildDoklady::NactiIni(TKIniFile* ini)
{
    TFmManyChild::NactiIni(ini);
    // On by default, both without settings and without the key. This changes just the check mark;
    // the filter itself is built at the next SetParentObjekt.
    FPoUzaverce->setChecked(!ini || ini->ReadBool(DejJmenoSekce(), KlicPoUzaverce, true));
}

void TFmManyChildDoklady::UlozIni(TKIniFile* ini)
{
    TFmManyChild::UlozIni(ini);
    if (ini)
        ini->WriteBool(DejJmenoSekce(), KlicPoUzaverce, FPoUzaverce->isChecked());
}

// ---- The toolbar's filters --------------------------------------------------------------

void TFmManyChildDoklady::NastavTypDokladu(QAction* polozka)
{
    // One direction has to stay checked. When the user unchecks the last one, the other is checked
    // instead: with income alone checked, a click on it leaves expense alone.
    if (!FPrijmovy->isChecked() && !FVydajovy->isChecked())
        (polozka == FPrijmovy ? FVydajovy : FPrijmovy)->setChecked(true);
    if (TFormPanelFiltry* okno = PanelFiltry()) {
        // The panel gets the list for the time of the transfer; PrenesDoFiltru takes it away again
        // at its end.
        okno->KPanelFiltry()->SetQueData(GetQueSeznamDO());
        PrenesDoFiltru();
    } else {
        NastavFiltrSmeru();
    }
}

void TFmManyChildDoklady::NastavFiltrSmeru()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    // Remembered here and put back at the end, so that choosing a direction does not turn the
    // list's filtering on or off.
    const bool filtrovano = seznam->Filtered();
    TKFilter filtr;
    // With both directions checked neither branch applies, and the empty filter lifts the former
    // restriction.
    if (Smer() == 1) {
        filtr.SetVyraz(FTexty.VyrazPrijmove);
        filtr.SetPopis(QStringLiteral("Příjmové doklady"));
    } else if (Smer() == 2) {
        filtr.SetVyraz(FTexty.VyrazVydajove);
        filtr.SetPopis(QStringLiteral("Výdajové doklady"));
    }
    // Refreshing is held back while the filter is being replaced.
    SetRefrPovolen(seznam, false);
    seznam->SetFilterPanel(&filtr);
    SetRefrPovolen(seznam, true);
    seznam->SetFilteredValue(filtrovano);
}

void TFmManyChildDoklady::PoUzaverceClick()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    if (TFormPanelFiltry* okno = PanelFiltry()) {
        SetRefrPovolen(seznam, false);
        PrenesDoFiltru();
        SetRefrPovolen(seznam, true);
        okno->KPanelFiltry()->SetQueData(nullptr);
        return;
    }
    try {
        TKFilterFullText filtr;
        // The date uses the full-text filter and the direction the panel filter, so changing one
        // keeps the other. An unchecked item sends an empty filter, which removes the date
        // condition.
        if (FPoUzaverce->isChecked()) {
            filtr.SetVyraz(QStringLiteral("DAT_VZNIK_OBJCT >= ") + SQLDatumCas(0, PrvniDenPoUzaverce()));
            filtr.SetPopis(QStringLiteral("Doklady po uzávěrce"));
        }
        SetRefrPovolen(seznam, false);
        seznam->SetFilterFullText(&filtr);
        SetRefrPovolen(seznam, true);
    } catch (std::exception& e) {
        // The exception may have come while refreshing was off, and the list would then stop
        // following its changes; if it came earlier, the call repeats the state already set.
        SetRefrPovolen(seznam, true);
        ZpracujVyjimku(e, nullptr, QStringLiteral("KXItemVystavenePoUzClick"));
    }
}

void TFmManyChildDoklady::PoVytvoreniFiltru()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    SetRefrPovolen(seznam, false);
    // From now on the window's parameters carry the choices. The filters set directly are removed,
    // or they would keep restricting the list whatever the user chose in the window.
    seznam->SetFilterFullText(nullptr);
    seznam->SetFilterPanel(nullptr);
    SetRefrPovolen(seznam, true);
    FPoUzaverce->setEnabled(false);
    // The sections exist once the window knows the class.
    if (TFormPanelFiltry* okno = PanelFiltry(); okno && TridaObsahu())
        okno->KPanelFiltry()->SetKodTridy(TridaObsahu()->KodTridy());
    // The item for documents after the closing is disabled by now, but its check mark is still
    // carried over into the window.
    PrenesDoFiltru();
}

void TFmManyChildDoklady::PrenesDoFiltru()
{
    TFormPanelFiltry* okno = PanelFiltry();
    if (!okno)
        return;
    TKPanelFiltry* panel = okno->KPanelFiltry();
    // Either section may be missing for a class; its choices are then skipped.
    if (TKFilterAL* obecny = panel->DejFilterAL(SekceObecna)) {
        TKFilterParams& params = *obecny->Params();
        if (FPoUzaverce->isChecked()) {
            NastavParametr(params, QStringLiteral("DATUM_VOLBA"), VolbaDatumOd);
            if (TKFilterParam* od = params.DejParam(QStringLiteral("DATUM_OD")))
                od->SetAsDate(PrvniDenPoUzaverce());
            // An end date of 0 leaves the range open; SrovnejSFiltrem relies on this when it
            // recognises the choice.
            if (TKFilterParam* doDne = params.DejParam(QStringLiteral("DATUM_DO")))
                doDne->SetAsDate(0);
        } else {
            // All three go back together, so no leftover date stays behind a changed kind of
            // choice.
            for (const char* jmeno : {"DATUM_VOLBA", "DATUM_OD", "DATUM_DO"})
                VratNaStart(params, QLatin1String(jmeno));
        }
        // Called after the whole group of parameters is set, so the section takes them over as one
        // change.
        obecny->ZmenaParametru();
    }
    if (TKFilterAL* standardni = panel->DejFilterAL(SekceStandardni)) {
        NastavParametr(*standardni->Params(), QStringLiteral("DRUH_DOKLADU"), Smer());
        standardni->ZmenaParametru();
    }
    panel->SetQueData(nullptr);
}

// The opposite of PrenesDoFiltru. The filter window has to exist, as the pointer is used
// unchecked; the connected actions test it first.
void TFmManyChildDoklady::SrovnejSFiltrem()
{
    TKPanelFiltry* panel = PanelFiltry()->KPanelFiltry();
    if (TKFilterAL* standardni = panel->DejFilterAL(SekceStandardni)) {
        const TKFilterParam* druh = standardni->Params()->DejParam(QStringLiteral("DRUH_DOKLADU"));
        // The value is read as in Smer: 1 checks income, 2 expense and 3 both.
        const int smer = druh ? druh->Value().toInt() : 0;
        FPrijmovy->setChecked(smer == 1 || smer == 3);
        FVydajovy->setChecked(smer == 2 || smer == 3);
    }
    if (TKFilterAL* obecny = panel->DejFilterAL(SekceObecna)) {
        const TKFilterParams& params = *obecny->Params();
        const TKFilterParam* volba = params.DejParam(QStringLiteral("DATUM_VOLBA"));
        const TKFilterParam* od = params.DejParam(QStringLiteral("DATUM_OD"));
        const TKFilterParam* doDne = params.DejParam(QStringLiteral("DATUM_DO"));
        // Checked only when the window holds just what the item itself would set: a start on the
        // first day after the closing and no end. After a closing on 31 March a start on 1 April
        // checks it, while 5 April or a filled end date unchecks it.
        FPoUzaverce->setChecked(volba && volba->Value().toInt() == VolbaDatumOd && (!doDne || doDne->GetAsDate() == 0) &&
                                od && std::floor(od->GetAsDate()) == PrvniDenPoUzaverce());
    }
}

// ---- Quick view ---------------------------------------------------------------------------

void TFmManyChildDoklady::PridejSpolecnyNahled(QWidget* nahled, QFormLayout* zaklad)
{
    QWidget* rodic = zaklad->parentWidget();
    FCastka = new TKLabel(rodic);
    FCastka->setObjectName(QStringLiteral("LblCastka"));
    zaklad->addRow(QStringLiteral("Částka"), FCastka);
    PridejPole(zaklad, QStringLiteral("Název"), DsObjekt(), QStringLiteral("NAZEV_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Zodpovídá"), DsObjekt(), QStringLiteral("ID_OWNUSR_OBJCT"));
    for (const auto& [popisek, priznak, datum] :
         {std::tuple{QStringLiteral("Zaúčtoval"), QStringLiteral("ZAUCTOVAN_DOKLA"), QStringLiteral("DAT_ZAUCT_DOKLA")},
          std::tuple{QStringLiteral("Vystavil"), QStringLiteral("VYSTAVEN_DOKLA"), QStringLiteral("DAT_VYSTAV_DOKLA")}}) {
        auto* radek = new QWidget(rodic);
        auto* vodorovne = new QHBoxLayout(radek);
        vodorovne->setContentsMargins(0, 0, 0, 0);
        auto* kdo = new TKDbTextUzivSetPV(radek);
        kdo->setObjectName(QStringLiteral("Lbl") + priznak);
        kdo->SetDataSource(DsObjekt());
        // Bound to the document's key, not to a column with a name: who set the flag is found from
        // the key and the flag given next.
        kdo->SetDataField(QStringLiteral("ID_OBJCT"));
        kdo->SetProcProperty(priznak);
        kdo->Loaded();
        auto* kdy = new TKDBText(radek);
        kdy->setObjectName(QStringLiteral("DB") + datum);
        kdy->SetDataSource(DsObjekt());
        kdy->SetDataField(datum);
        kdy->Loaded();
        vodorovne->addWidget(kdo, 1);
        vodorovne->addWidget(kdy);
        zaklad->addRow(popisek, radek);
    }
    QFormLayout* ucty = PridejSkupinu(nahled, QStringLiteral("Účty"));
    FUcetMD = new TKLabelOdkazNaUcet(ucty->parentWidget());
    FUcetDal = new TKLabelOdkazNaUcet(ucty->parentWidget());
    FUcetMD->setObjectName(QStringLiteral("LblUcetMD"));
    FUcetDal->setObjectName(QStringLiteral("LblUcetDal"));
    for (QLabel* ucet : {static_cast<QLabel*>(FUcetMD), static_cast<QLabel*>(FUcetDal)})
        ucet->setToolTip(NapovedaUctu);
    ucty->addRow(QStringLiteral("Má dáti"), FUcetMD);
    ucty->addRow(QStringLiteral("Dal"), FUcetDal);
    QFormLayout* datum = PridejSkupinu(nahled, QStringLiteral("Datum uskutečnění"));
    PridejPole(datum, QString(), DsObjekt(), QStringLiteral("DAT_VZNIK_OBJCT"));
}

// The row's amount is the sum of its rows; a document without rows has 0.
void TFmManyChildDoklady::PriPrazdnemRadku()
{
    // The labels are made by PridejSpolecnyNahled, which the derived class calls from its
    // constructor; before that there is nothing to fill. The amount and both account labels come
    // from the same call, so one test is enough.
    if (!FCastka)
        return;
    const TKDatObjekt* objekt = GetAktObj();
    const QString id = objekt ? objekt->Id() : QString();
    if (id.isEmpty() || id == QLatin1String("0")) {
        FCastka->clear();
        FUcetMD->SetUcet(QString());
        FUcetDal->SetUcet(QString());
        return;
    }
    try {
        // Rows of 100 + 21 and 200 + 42 give 363. Without rows the SQL sum is null and the default
        // 0 is taken. A row with a null in either part adds nothing, as its own sum is null.
        FCastka->SetCislo(Session().DejSQLFloat(
            QStringLiteral("SET :Result = (SELECT sum(CASTKA_ZAKL_DOKOB+CASTKA_DPH_DOKOB) from TDOKOB where "
                           "ID_DOKLA_DOKOB = :<Id)"),
            0, {SQLArgId(QStringLiteral("Id"), id)}));
        const TKWQuery* radek = GetQueObjekt();
        // A closed query or a missing column gives an empty account, shown the same way as for no
        // document.
        const auto ucet = [radek](const char* pole) {
            const TField* f = radek && radek->Active() ? radek->FindField(QLatin1String(pole)) : nullptr;
            return f ? f->AsString() : QString();
        };
        FUcetMD->SetUcet(ucet("UCET_MD_DOKLA"));
        FUcetDal->SetUcet(ucet("UCET_DAL_DOKLA"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueObjektAfterScroll"));
    }
}
