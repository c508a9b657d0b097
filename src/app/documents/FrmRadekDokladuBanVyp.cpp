/*
 * Shows and edits one row of a bank statement in a modal window. The row query feeds the
 * data-aware edits through a data source, while the combos, the object edits and the amount are
 * filled by ZobrazRadek and written back by their own handlers. The typed amount reaches the row
 * through MnozstviExit, which runs on leaving the edit and again before a post. PrepoctiZustatek,
 * RefrMeny and RefrAkce then derive the balance, the currency group and the enabled actions from
 * the row. Lookups and the creation of contacts and documents are delegated to TKRadekBanVyp, and
 * OtevriRadekBanVyp runs the whole window.
 */
#include "app/documents/FrmRadekDokladuBanVyp.h"

#include "app/accounting/FrmBanUcetInfo.h"
#include "app/documents/FrmDialogViceVS.h"
#include "app/documents/model/KQueryRadekBanVyp.h"
#include "app/documents/model/KRadekBanVyp.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/Exception.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKListChoiceForm.h"

#include <QAction>
#include <QEvent>
#include <QFocusEvent>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The rate edit reads and shows rates the Czech way, without grouping.
QLocale CeskaCisla()
{
    QLocale cisla(QLocale::Czech);
    cisla.setNumberOptions(QLocale::OmitGroupSeparator);
    return cisla;
}

// A missing or closed dataset, an unknown field and a null value all come back as an empty string,
// so callers need one emptiness test and no checks of their own.
QString BanVypPole(const TDataSet* data, const QString& jmeno)
{
    const TField* pole = data && data->Active() ? data->FindField(jmeno) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

// Currency holds ten-thousandths in its raw value, so 12.5 becomes 125000. Rounding rather than
// truncating keeps a double such as 0.28999999 from losing its last unit. No dataset, no field or
// null gives zero.
Currency BanVypCastka(const TDataSet* data, const char* jmeno)
{
    const TField* pole = data && data->Active() ? data->FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? Currency::FromRaw(qRound64(pole->AsFloat() * 10000)) : Currency();
}

} // namespace

TFormRadekDokladuBanVyp::TFormRadekDokladuBanVyp(QWidget* owner, const QVariantMap& parametry, quint8 rezim,
                                                 TKWQueryObsah* obsah, TKWQueryTridaDokla* vypis,
                                                 const QString& idRadku)
    : TFormRadekParovani(owner, rezim, obsah, vypis), FParametry(parametry)
{
    setObjectName(QStringLiteral("FormRadekDokladuBanVyp"));
    FDialogParDokl = std::make_unique<TKRadioButtonDialog>();
    FDialogParDokl->SetName(QStringLiteral("KRBDialogParDokl"));
    FDialogParDokl->SetCheckValue(Qt::Unchecked);
    // Actions and controls are built before the class of the statement is checked, because the
    // destructor touches the edits even when the form was rejected.
    VytvorAkce();
    VytvorOvladace();
    // The code is compared as a prefix, so classes whose code extends OBDOPEBV pass as well. On a
    // mismatch the constructor ends before FPlatny is set and FQueRadek is created; this is why
    // several methods test FQueRadek for null and why the opener asks Platny() first.
    if (!vypis || !vypis->GetKodTridy().startsWith(QLatin1String("OBDOPEBV"))) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Doklad není bankovní výpis"));
        return;
    }
    FPlatny = true;
    FJedinyRadek = parametry.value(QStringLiteral("JEDINY_RADEK")).toBool();
    // With a single row there is nothing to step to, so both navigation actions are hidden. An
    // action that Akce does not find is skipped.
    for (const char* navigace : {"ActPredchoziRadek", "ActDalsiRadek"})
        if (QAction* a = Akce(QLatin1String(navigace)))
            a->setVisible(!FJedinyRadek);
    FDsVypis = std::make_unique<TDataSource>();
    FDsVypis->SetDataSet(vypis);
    FQueRadek = std::make_unique<TKWQueryRadekBanVyp>();
    FQueRadek->SetName(QStringLiteral("QueRadek"));
    FQueRadek->SetConnection(KConnection(vypis));
    // The row query gets its connection, its statement source and the class code first; the row id
    // comes last in this constructor, when all of these are in place.
    FQueRadek->SetDsDoklad(FDsVypis.get());
    FQueRadek->SetKodTridy(vypis->GetKodTridy());
    FDsRadek = std::make_unique<TDataSource>();
    FDsRadek->SetDataSet(FQueRadek.get());
    // The item type's combo and the paired document follow the row.
    FDsRadek->OnDataChange = [this](TDataSource*, TField* pole) {
        // A notification without a field does not say what changed. Whole-row redraws come through
        // AfterScroll and OnRefreshPanel instead.
        if (!pole)
            return;
        if (pole->FieldName() == QLatin1String("TYP_POL_DOKOB")) {
            FTypPolozky->SetHodnota(pole->AsString());
            PrepoctiZustatek();
        } else if (pole->FieldName() == QLatin1String("ID_PARDO_DOKOB")) {
            FParDo->SetIdObjektu(FQueRadek->GetIdParDokladu());
            // The currency of the paired document is taken over before the balance is computed,
            // because PrepoctiZustatek compares the row's currency with the statement's when it
            // decides whether to prefill the amount.
            PrevezmiMenuParovaneho();
            PrepoctiZustatek();
        } else if (pole->FieldName() == QLatin1String("PV_BANOB")) {
            FSmer->SetHodnota(pole->AsString());
            FLblPlatce->setText(PrijemVydej() == QLatin1Char('P') ? QStringLiteral("Plátce") : QStringLiteral("Příjemce"));
        } else if (pole->FieldName() == QLatin1String("ID_SUBJC_PEDOB")
                   || pole->FieldName() == QLatin1String("CISLO_BANUC_BANOB")
                   || pole->FieldName() == QLatin1String("SWIFT_BANOB")) {
            // The payer and the counter-account decide what can be made
            // or shown of them.
            RefrAkce();
        }
    };
    // The activated signal comes from a choice by the user and not from code, so the SetHodnota
    // calls in OnDataChange and ZobrazRadek do not write back into the row.
    connect(FTypPolozky, &QComboBox::activated, this, [this] {
        if (Edituje() && !FTypPolozky->Hodnota().isEmpty())
            FQueRadek->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->SetAsString(FTypPolozky->Hodnota());
    });
    // The direction is written while the row is being inserted and not during a later edit, which
    // matches the enabling of the combo in Titulek and RefrAkce.
    connect(FSmer, &QComboBox::activated, this, [this] {
        if (VkladaSe() && !FSmer->Hodnota().isEmpty())
            FQueRadek->FieldByName(QStringLiteral("PV_BANOB"))->SetAsString(FSmer->Hodnota());
    });
    for (TKDBEdit* edit : {FVarSymbol, FNazev, FUcet, FSwift, FMenaOper, FKursDokla})
        edit->SetDataSource(FDsRadek.get());
    FHlavicka->setText(vypis->GetNazevObjektu() + QStringLiteral("   ") + BanVypPole(vypis, QStringLiteral("CISLO_OBJCT"))
                       + QStringLiteral("   ") + MenaVypisu());
    FEdMnozstvi->setText(QStringLiteral("0"));
    // The handlers are attached before the row id is set below, so events raised while the query
    // takes its first row already find them.
    PripojUdalosti();
    Titulek();
    // When a list of rows was passed, its current row decides and idRadku is ignored; a closed or
    // empty list gives an empty id. The idRadku argument counts when there is no list.
    FQueRadek->SetIdRadku(FObsah ? (FObsah->Active() && !FObsah->IsEmpty() ? FObsah->GetIdRadku() : QString()) : idRadku);
}

TFormRadekDokladuBanVyp::~TFormRadekDokladuBanVyp()
{
    // The children outlive the row query: their events no longer reach it.
    for (QObject* sledovany : std::initializer_list<QObject*>{FSmer, FPlatce, FUcet, FSwift, FLblPlatce})
        sledovany->removeEventFilter(this);
    // A rejected form has no row query, so nothing below applies to it.
    if (!FQueRadek)
        return;
    // The data sources are members and go away before the child widgets, which the base class
    // deletes. Detaching the edits here keeps them from holding a pointer to a destroyed source.
    for (TKDBEdit* edit : {FVarSymbol, FNazev, FUcet, FSwift, FMenaOper, FKursDokla})
        edit->SetDataSource(nullptr);
    // Cleared before Close, so that closing the query cannot call PoPosunu and redraw a form that
    // is being torn down.
    FQueRadek->AfterScroll = nullptr;
    FQueRadek->Close();
}

TKWQueryRadekObsahu* TFormRadekDokladuBanVyp::Radek() const
{
    return FQueRadek.get();
}

// The names given here are the keys by which RefrAkce, RefrAkceKontakt and the constructor find
// the actions again through Akce. A renamed action has to be renamed there too, as RefrAkce uses
// the result without a null test.
void TFormRadekDokladuBanVyp::VytvorAkce()
{
    VytvorListu();
    PridejAkci("ActInsertRadekNormal", QStringLiteral("Nový"), QStringLiteral("Vložit nový prázdný řádek do dokladu"),
               QKeySequence(Qt::Key_Insert), [this] { Novy(); });
    PridejAkci("ActEditRadek", QStringLiteral("Editace"), QStringLiteral("Editovat údaje"), QKeySequence(Qt::Key_F2),
               [this] { Editace(); });
    PridejAkci("ActDeleteRadek", QStringLiteral("Odstranění řádku "), QStringLiteral("Nevratně odstranit řádek dokladu"),
               {}, [this] { Smazani(); });
    PridejAkci("ActQuePredkontaceZakl", QStringLiteral("Předkontace"), QStringLiteral("Přiřadit předkontaci základu"),
               QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), [this] { Predkontace(); });
    PridejAkci("ActPostRadek", QStringLiteral("Uložení"), QStringLiteral("Uložit aktuální stav řádku"),
               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { UlozeniAkce(); });
    PridejAkci("ActCancelRadek", QStringLiteral("Odvolat změny"),
               QStringLiteral("Ukončit editaci bez uložení provedených změn"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
               [this] { Odvolani(); });
    PridejAkci("ActPostDalsi", QStringLiteral("Uložit a další"),
               QStringLiteral("Uložit aktuální stav řádku a vytvořit nový záznamu"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { UlozeniADalsi(); });
    PridejAkci("KActInsertParDokl", QStringLiteral("Nový párovaný doklad"),
               QStringLiteral("Vytvořit nový párovaný doklad pro tento řádek bankovního výpisu"), {},
               [this] { NovyParDoklad(); });
    PridejAkci("ActNovyKont", QStringLiteral("Nový"), QStringLiteral("Vytvořit nový kontakt"), {},
               [this] { NovyKontakt(); });
}

// Builds the controls from top to bottom in a two-column grid, label on the left and editor on the
// right. The object names matter: NovyParDoklad looks up the control to focus by the name that the
// row check returns.
void TFormRadekDokladuBanVyp::VytvorOvladace()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(FBar);
    FHlavicka = new QLabel(this);
    FHlavicka->setObjectName(QStringLiteral("LblHlavicka"));
    QFont tucne = FHlavicka->font();
    tucne.setBold(true);
    FHlavicka->setFont(tucne);
    rozvrh->addWidget(FHlavicka);
    auto* mriz = new QGridLayout;
    int radek = 0;
    // The label uses the current row number and the editor raises it afterwards, so both land in
    // one row and the next pair goes below. The first call fills row 0 and leaves radek at 1.
    auto pridejPopis = [&](QLabel* popis, QWidget* w) {
        mriz->addWidget(popis, radek, 0);
        mriz->addWidget(w, radek++, 1);
    };
    auto pridej = [&](const QString& popis, QWidget* w) { pridejPopis(new QLabel(popis, this), w); };
    // Sets just the field name; the constructor connects these edits to the data source later,
    // once the row query exists.
    auto dbEdit = [this](const char* jmeno, const char* pole) {
        auto* e = new TKDBEdit(this);
        e->setObjectName(QLatin1String(jmeno));
        e->SetDataField(QLatin1String(pole));
        return e;
    };
    FTypPolozky = new TKComboCiselnik(this);
    FTypPolozky->setObjectName(QStringLiteral("DbCmbCiselnikTypPolozky"));
    FTypPolozky->SetJmenoCiselniku(QStringLiteral("TYP_POLOZKY"));
    pridej(QStringLiteral("Typ položky"), FTypPolozky);
    FSmer = new TKComboCiselnik(this);
    FSmer->setObjectName(QStringLiteral("KDBComboCiselnikSmer"));
    FSmer->SetJmenoCiselniku(QStringLiteral("PRIJEM_VYDEJ"));
    // The filter is what notices the focus leaving this combo and locks the direction.
    FSmer->installEventFilter(this);
    pridej(QStringLiteral("Příjem / výdej"), FSmer);
    FEdMnozstvi = new QLineEdit(this);
    FEdMnozstvi->setObjectName(QStringLiteral("EdMnozstvi"));
    FEdMnozstvi->setAlignment(Qt::AlignRight);
    // The signal comes on Enter and on leaving the edit. The result of MnozstviExit is not needed
    // here, because saving runs the check again.
    connect(FEdMnozstvi, &QLineEdit::editingFinished, this, [this] { MnozstviExit(); });
    FLblMnozstvi = new QLabel(QStringLiteral("Částka"), this);
    pridejPopis(FLblMnozstvi, FEdMnozstvi);
    FVarSymbol = dbEdit("KDBEditVS", "VARS_PEDOB");
    pridej(QStringLiteral("Variabilní symbol"), FVarSymbol);
    // A receipt pays an issued invoice, an expense a received one.
    FParDo = VytvorEditParovaneho(
        this, [this]() -> TKWQueryRadekObsahu* { return Edituje() ? FQueRadek.get() : nullptr; },
        [this](TKZadostOVyhledavac& zadost) {
            // The values are read when this callback runs, so a direction, currency or payer
            // changed since the form was built is respected. Direction P searches class OBDODDPR,
            // anything else OBDODDNA.
            TKRadekBanVyp::NastavHledaniParovaneho(
                zadost, PrijemVydej() == QLatin1Char('P') ? QStringLiteral("OBDODDPR") : QStringLiteral("OBDODDNA"),
                MenaVypisu(), Pole("ID_SUBJC_PEDOB"));
        });
    TKLabel* parovany = VytvorOdkazPopis(this, QStringLiteral("Párovaný doklad"), "LblParDo");
    parovany->OnClick = [this](QWidget*) { ZobrazParovany(); };
    pridejPopis(parovany, FParDo);
    FLblZustatek = new QLabel(this);
    FLblZustatek->setObjectName(QStringLiteral("LblZustatek"));
    FLblZustatek->setToolTip(QStringLiteral("Předpokládaný zůstatek po započtení částky z tohoto řádku výpisu"));
    pridej(QStringLiteral("Zůstatek"), FLblZustatek);
    FNazev = dbEdit("KDBEditNazev", "NAZEV_DOKOV");
    pridej(QStringLiteral("Název"), FNazev);
    FPlatce = new TKEditObjekt(this);
    FPlatce->setObjectName(QStringLiteral("KDBEdObjSubjc"));
    FPlatce->SetKodTridy(QStringLiteral("OBSU"));
    FPlatce->OnUserChange = [this](QObject*) {
        if (Edituje()) {
            // The payer has to be in the row before PlatceZvolen runs, since that method reads the
            // id back from the row and not from the edit.
            FQueRadek->FieldByName(QStringLiteral("ID_SUBJC_PEDOB"))->SetAsString(FPlatce->IdObjektu());
            PlatceZvolen();
        }
        RefrAkce();
    };
    FLblPlatce = VytvorOdkazPopis(this, QStringLiteral("Plátce"), "LblPlatce");
    // A double click on this label is handled in eventFilter and opens the contact, the same as
    // the Kontakt button.
    FLblPlatce->installEventFilter(this);
    pridejPopis(FLblPlatce, FPlatce);
    FUcet = dbEdit("KDBEditUcet", "CISLO_BANUC_BANOB");
    TKLabel* ucetPopis = VytvorOdkazPopis(this, QStringLiteral("Účet"), "LblUcet");
    ucetPopis->OnClick = [this](QWidget*) { ZobrazUcet(); };
    pridejPopis(ucetPopis, FUcet);
    FSwift = dbEdit("KDBEditSwift", "SWIFT_BANOB");
    pridej(QStringLiteral("Swift"), FSwift);
    // The casts give the braces one common element type. The filter on these three edits lets
    // eventFilter react to typing before the values reach the row.
    for (QLineEdit* e : {static_cast<QLineEdit*>(FPlatce), static_cast<QLineEdit*>(FUcet), static_cast<QLineEdit*>(FSwift)})
        e->installEventFilter(this);
    auto* kontakt = new QPushButton(QStringLiteral("Kontakt"), this);
    FBtnKontakt = kontakt;
    kontakt->setObjectName(QStringLiteral("BitBtnKontakt"));
    connect(kontakt, &QPushButton::clicked, this, [this] { ZobrazPlatce(); });
    auto* ucet = new QPushButton(QStringLiteral("Účet"), this);
    ucet->setObjectName(QStringLiteral("BtnUcet"));
    connect(ucet, &QPushButton::clicked, this, [this] { ZobrazUcet(); });
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(kontakt);
    tlacitka->addWidget(ucet);
    tlacitka->addStretch(1);
    mriz->addLayout(tlacitka, radek++, 1);
    FLblPredkontace = new QLabel(this);
    FLblPredkontace->setObjectName(QStringLiteral("LblPredkontaceNazev"));
    pridej(QStringLiteral("Předkontace"), FLblPredkontace);
    FLblUctyPredkontace = new QLabel(this);
    FLblUctyPredkontace->setObjectName(QStringLiteral("LblPredkontaceUcty"));
    pridej(QStringLiteral("MD / Dal"), FLblUctyPredkontace);
    rozvrh->addLayout(mriz);
    VytvorSkupinuMen(rozvrh);
    rozvrh->addStretch(1);
    resize(520, 460);
}

// The left columns hold the paired document's currency and the two rates, the right column the
// same amount in the three currencies. The rate from statement to document currency is a plain
// edit read by KursPedokExit; the currency and the home rate are bound to row fields.
void TFormRadekDokladuBanVyp::VytvorSkupinuMen(QVBoxLayout* rozvrh)
{
    FGrMena = new QGroupBox(QStringLiteral("Měna"), this);
    FGrMena->setObjectName(QStringLiteral("KGrBoxMenaOper"));
    auto* mriz = new QGridLayout(FGrMena);
    const auto popisek = [this](const char* jmeno) {
        auto* l = new QLabel(FGrMena);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    FMenaOper = new TKDBEdit(FGrMena);
    FMenaOper->setObjectName(QStringLiteral("KDBEdMenaDokla"));
    FMenaOper->SetDataField(QStringLiteral("MENA_PEDOB"));
    FKursDokla = new TKDBEdit(FGrMena);
    FKursDokla->setObjectName(QStringLiteral("KDBEdKursDokla"));
    FKursDokla->SetDataField(QStringLiteral("KURS_PEDOB"));
    FEdKursPedok = new QLineEdit(FGrMena);
    FEdKursPedok->setObjectName(QStringLiteral("KEdKursPedok"));
    FEdKursPedok->setAlignment(Qt::AlignRight);
    connect(FEdKursPedok, &QLineEdit::editingFinished, this, [this] { KursPedokExit(); });
    FLblKursPedok = popisek("LblKursPedok");
    FLblKursDokla = popisek("LblKursDokla");
    FLblCastkaVypisu = popisek("LblCastkaVypisu");
    FLblCastkaOper = popisek("LblCastkaOper");
    FLblCastkaNm = popisek("LblCastkaNm");
    mriz->addWidget(new QLabel(QStringLiteral("Měna párovaného dokladu"), FGrMena), 0, 0);
    mriz->addWidget(FMenaOper, 0, 1);
    mriz->addWidget(FLblKursPedok, 1, 0);
    mriz->addWidget(FEdKursPedok, 1, 1);
    mriz->addWidget(FLblKursDokla, 2, 0);
    mriz->addWidget(FKursDokla, 2, 1);
    mriz->addWidget(FLblCastkaVypisu, 0, 2);
    mriz->addWidget(FLblCastkaOper, 1, 2);
    mriz->addWidget(FLblCastkaNm, 2, 2);
    // Hidden at first; RefrMeny shows the group once a foreign currency is involved.
    FGrMena->setVisible(false);
    rozvrh->addWidget(FGrMena);
}

// Shows the conversion chain of the row: amount in statement currency, times the first rate into
// the document's currency, then times the second into the home currency. With home CZK, a EUR
// statement and a USD document, the rate labels read "EUR/USD >>" and "USD/CZK >>".
void TFormRadekDokladuBanVyp::RefrMeny()
{
    if (!FQueRadek || !FQueRadek->Active())
        return;
    const QString domaci = TDbZakl::Current().GlobInfo().OwnCurrency();
    const QString vypisu = MenaVypisu();
    const QString oper = FQueRadek->GetMenaPedob();
    // One foreign currency on either side is enough. The group stays away when both the statement
    // and the document are in the home currency.
    const bool zobrazit = oper != domaci || vypisu != domaci;
    if (zobrazit != FGrMena->isVisible()) {
        const int vyska = FGrMena->sizeHint().height();
        FGrMena->setVisible(zobrazit);
        resize(width(), height() + (zobrazit ? vyska : -vyska));
    }
    if (!zobrazit)
        return;
    const TKCenyRadku& ceny = FQueRadek->Ceny();
    FLblKursPedok->setText(vypisu + QStringLiteral("/") + oper + QStringLiteral(" >>"));
    FLblKursDokla->setText(oper + QStringLiteral("/") + domaci + QStringLiteral(" >>"));
    FLblZustatek->setToolTip(QStringLiteral("Zůstatek [") + oper + QLatin1Char(']'));
    FLblCastkaVypisu->setText(CurrToStr(ceny.Mnozstvi) + QLatin1Char(' ') + vypisu);
    FLblCastkaOper->setText(CurrToStr(ceny.CnCelkBez) + QLatin1Char(' ') + oper);
    // A failed conversion to the home currency leaves its label blank, and the refresh goes on to
    // set the rates and read-only states below.
    try {
        FLblCastkaNm->setText(CurrToStr(FQueRadek->DejCastkuNM()) + QLatin1Char(' ') + domaci);
    } catch (std::exception&) {
        FLblCastkaNm->clear();
    }
    // A rate that is being typed is not overwritten. The 'g' format drops trailing zeros, so a
    // rate of one is shown as "1", the text that the read-only test below looks for.
    if (!FEdKursPedok->hasFocus())
        FEdKursPedok->setText(CeskaCisla().toString(ceny.CkJednBez, 'g', 10));
    // A rate that follows from the currencies cannot be typed over: the
    // home-currency statement paying a foreign document, the same currency
    // at 1, and the home currency's rate of 1.
    const bool edituje = Edituje();
    const QString kurs = FEdKursPedok->text().trimmed();
    // With home CZK: a CZK statement paying a EUR document is locked, a EUR statement paying a EUR
    // document is locked at "1", and a EUR statement paying a CZK document stays open for typing.
    // Outside editing everything is locked.
    FEdKursPedok->setReadOnly(!edituje || (vypisu != oper && vypisu == domaci)
                              || (vypisu == oper && (kurs == QLatin1String("1") || vypisu == domaci)));
    FKursDokla->setReadOnly(!edituje || (oper == domaci && FKursDokla->text().trimmed() == QLatin1String("1")));
    FMenaOper->setReadOnly(!edituje);
}

// Opens the contact stored in the row. Text typed into the payer edit but not yet accepted does
// not count; with no id in the row the focus moves to the edit and a message asks for a payer
// first.
void TFormRadekDokladuBanVyp::ZobrazPlatce()
{
    const QString platce = Pole("ID_SUBJC_PEDOB");
    if (platce.isEmpty()) {
        FPlatce->setFocus();
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Není určen plátce/příjemce - nelze jej tedy zobrazit.\r\nUrčete "
                                                     "jej nejprve v editačním poli."));
        return;
    }
    TGlobAkce::Current().OtevriProhlizecId(platce, this, true);
}

// Handles three unrelated events of the watched controls: focus leaving the direction combo, a
// double click on the payer label and typing in the payer, account or swift edit. Only the double
// click is consumed; the others go on to the base class so that the controls still behave
// normally.
bool TFormRadekDokladuBanVyp::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The direction is chosen once, while the row is new: leaving the
    // choice for another control locks it (its own list or another window
    // taking the focus does not).
    const auto* focus = udalost->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(udalost) : nullptr;
    if (focus && objekt == FSmer && VkladaSe() && focus->reason() != Qt::PopupFocusReason
        && focus->reason() != Qt::ActiveWindowFocusReason) {
        // The flag outlasts this event: Titulek and RefrAkce set the combo's state again and would
        // reopen it without the flag. AfterInsert clears it for the next new row.
        FSmerZamcen = true;
        FSmer->setEnabled(false);
        FLblPlatce->setText(PrijemVydej() == QLatin1Char('P') ? QStringLiteral("Plátce") : QStringLiteral("Příjemce"));
    }
    if (udalost->type() == QEvent::MouseButtonDblClick && objekt == FLblPlatce) {
        ZobrazPlatce();
        return true;
    }
    if (udalost->type() == QEvent::KeyRelease && FQueRadek
        && (objekt == FPlatce || objekt == FUcet || objekt == FSwift)) {
        // What is typed counts before it reaches the row; a payer being
        // typed counts as one until the edit is empty.
        const auto hodnota = [&](QLineEdit* edit, const char* pole) {
            // The edit that got the key gives its text and the other two values come from the row.
            // Typing an account number thus enables the new contact action at once, provided a
            // swift is already stored and there is no payer.
            return objekt == edit ? edit->text().trimmed() : Pole(pole);
        };
        RefrAkceKontakt(hodnota(FUcet, "CISLO_BANUC_BANOB"), hodnota(FSwift, "SWIFT_BANOB"),
                        hodnota(FPlatce, "ID_SUBJC_PEDOB"));
    }
    return TKForm::eventFilter(objekt, udalost);
}

// Reads the number and swift from the edits, not from the row, so values that are typed but not
// yet stored can be looked up too. Both are needed to identify the account.
void TFormRadekDokladuBanVyp::ZobrazUcet()
{
    const QString cislo = FUcet->text().trimmed();
    const QString swift = FSwift->text().trimmed();
    if (cislo.isEmpty() || swift.isEmpty()) {
        TDbZakl::Current().ZpravaInfo(
            QStringLiteral("Dialog nelze otevřít, protože není určeno číslo účtu nebo swift."));
        return;
    }
    try {
        TFormBanUcetInfo info(this);
        info.SetUcet(swift, cislo, Pole("ID_SUBJC_PEDOB"));
        TKModalRunner::Current().Spust(info);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LblUcetClick"));
    }
}

// Takes over the currency of the paired document into the row while it is being edited. When only
// browsing, or with no paired document, the stored currency stays as it is.
void TFormRadekDokladuBanVyp::PrevezmiMenuParovaneho()
{
    const QString pardo = FQueRadek->GetIdParDokladu();
    if (!Edituje() || pardo.isEmpty())
        return;
    try {
        const QString mena = TKRadekBanVyp::MenaDokladu(*KConnection(FDoklad), pardo);
        // An unknown currency does not erase the present one, and an equal one is not set again,
        // which avoids a needless change of the row.
        if (!mena.isEmpty() && mena != FQueRadek->GetMenaPedob())
            FQueRadek->SetMenaPedob(mena);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DsRadekDataChange"));
    }
    // Runs even when the lookup failed, so the group shows what the row really holds.
    RefrMeny();
}

// Takes the typed rate between the statement's and the document's currency into the row, then
// refreshes what depends on it: the balance first, the currency group after it.
void TFormRadekDokladuBanVyp::KursPedokExit()
{
    if (!Edituje() || FEdKursPedok->isReadOnly())
        return;
    bool ok = false;
    // Parsed with a decimal comma, so "25,5" gives 25.5. Text that is no number, or a rate equal
    // to the present one within floating-point tolerance, leaves the row untouched.
    const double kurs = CeskaCisla().toDouble(FEdKursPedok->text().trimmed(), &ok);
    if (!ok || qFuzzyCompare(kurs, FQueRadek->Ceny().CkJednBez))
        return;
    FQueRadek->SetCkJednBez(kurs);
    PrepoctiZustatek();
    RefrMeny();
}

// Connects the row query to the form. A new row is filled in a fixed order: defaults, then the
// caller's parameters, then the amount. Before a post the amount is checked, and after a post, a
// cancel or a move the form is redrawn from the row.
void TFormRadekDokladuBanVyp::PripojUdalosti()
{
    TKWQueryRadekBanVyp* q = FQueRadek.get();
    q->OnViceVarSymbolu = [this](qint64 varSymbol) { return ViceVarSymbolu(varSymbol); };
    q->AfterInsert = [this](TDataSet*) {
        // While this flag is set, ZobrazRadek leaves the amount edit alone, so redraws caused by
        // the assignments below cannot put the row's amount into it.
        FNovyRadek = true;
        FSmerZamcen = false;
        FMaUlozenouCastku = false;
        try {
            // The defaults come before the parameters, so a value passed by the caller for the
            // same field wins.
            FQueRadek->SetCkJednBez(1);
            // Type and direction are carried over from the last saved row, which PoUlozeni
            // remembered. This speeds up entering a series of similar rows.
            FQueRadek->FieldByName(QStringLiteral("TYP_POL_DOKOB"))->SetAsString(QString(FPosledniTyp));
            FQueRadek->FieldByName(QStringLiteral("PV_BANOB"))->SetAsString(QString(FPosledniSmer));
            const QString produkt = TKRadekBanVyp::PenezniProdukt(*KConnection(FDoklad), MenaVypisu());
            if (!produkt.isEmpty())
                FQueRadek->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt);
            // Keys that match no field of the row are skipped. The amount is left out here because
            // it has to go through SetMnozstvi below and not straight into its field.
            for (auto it = FParametry.cbegin(); it != FParametry.cend(); ++it)
                if (TField* pole = FQueRadek->FindField(it.key()); pole && it.key() != QLatin1String("MNOZ_DOKOB"))
                    pole->SetValue(it.value());
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekNewRecord"));
        }
        // Converted to ten-thousandths: a parameter of 250.5 gives the raw value 2505000. Without
        // the parameter the row starts at zero, and zero is shown but not set in the row.
        const Currency castka = FParametry.contains(QStringLiteral("MNOZ_DOKOB"))
            ? Currency::FromRaw(qRound64(FParametry.value(QStringLiteral("MNOZ_DOKOB")).toDouble() * 10000))
            : Currency();
        FEdMnozstvi->setText(CurrToStr(castka));
        if (castka.Raw() != 0)
            FQueRadek->SetMnozstvi(castka);
        // Lowered before the redraw, which then shows the amount as the row holds it.
        FNovyRadek = false;
        Titulek();
        ZobrazRadek();
    };
    q->AfterEdit = [this](TDataSet*) {
        FMaUlozenouCastku = true;
        // The stored amount is kept from the start of the edit, so that PrepoctiZustatek can later
        // add just the difference between the new and the old amount.
        FUlozenaCastka = BanVypCastka(FQueRadek.get(), "CASTKA_ZAKL_DOKOB");
        Titulek();
        RefrAkce();
    };
    q->BeforePost = [this](TDataSet*) {
        // Noted before the post, because afterwards the query is no longer inserting and PoUlozeni
        // could not tell a new row from a changed one.
        FBylNovy = VkladaSe();
        // MnozstviExit has already told the user what is wrong, so the post is stopped with Abort;
        // Ulozeni catches the EAbort without a second message.
        if (!MnozstviExit())
            Abort();
        // Bank rows carry no VAT.
        FQueRadek->SetDphCelk(Currency());
    };
    q->AfterPost = [this](TDataSet*) { PoUlozeni(); };
    // After a cancel the controls outside the data source still show the abandoned values, so they
    // are filled again from the row.
    q->AfterCancel = [this](TDataSet*) {
        Titulek();
        ZobrazRadek();
    };
    q->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    q->OnRefreshPanel = [this](TDataSet*) { ZobrazRadek(); };
    q->OnRefrPredkontace = [this](TDataSet*) { RefrPredkontace(); };
}

void TFormRadekDokladuBanVyp::DoClose(TCloseAction& action)
{
    TKForm::DoClose(action);
    if (FQueRadek)
        FQueRadek->Close();
}

QString TFormRadekDokladuBanVyp::Pole(const char* jmeno) const
{
    return BanVypPole(FQueRadek.get(), QLatin1String(jmeno));
}

// An empty direction counts as P, and the letter is compared in upper case: "v" gives V. Labels,
// searches and the types of paired document all rely on this one reading.
QChar TFormRadekDokladuBanVyp::PrijemVydej() const
{
    const QString pv = Pole("PV_BANOB");
    return pv.isEmpty() ? QLatin1Char('P') : pv.at(0).toUpper();
}

// The currency field of the statement has priority; GetMena is the fallback when that field is
// empty or missing. Without a statement the result is empty.
QString TFormRadekDokladuBanVyp::MenaVypisu() const
{
    const QString mena = BanVypPole(FDoklad, QStringLiteral("MENA_PEDOK"));
    return mena.isEmpty() && FDoklad ? FDoklad->GetMena() : mena;
}

// Rows may change while neither GetVystaven nor GetZauctovan holds and the statement itself is in
// browse state. An unsaved edit of the statement therefore blocks changes to its rows.
bool TFormRadekDokladuBanVyp::VypisMenitelny() const
{
    return FDoklad && !FDoklad->GetVystaven() && !FDoklad->GetZauctovan() && FDoklad->State() == TDataSetState::dsBrowse;
}

// Besides the window title it sets the amount label and the state of the direction combo, so it
// has to run on each switch between browsing, inserting and editing. A new row of statement 12 may
// read "Bankovní výpis: 12 - prohlížeč řádku [nový řadek]".
void TFormRadekDokladuBanVyp::Titulek()
{
    const TKDatoveTridy* tridy = DejDatoveTridy();
    // The class is looked up by code; when the class list or the class is not available, the
    // general name below is used.
    const TKDatovaTrida* trida = tridy && FDoklad ? tridy->DejTriduPodleKodu(FDoklad->GetKodTridy(), false) : nullptr;
    QString titulek = (trida ? trida->Nazev() : QStringLiteral("Bankovní výpis")) + QStringLiteral(": ")
        + BanVypPole(FDoklad, QStringLiteral("CISLO_OBJCT")) + QStringLiteral(" - ") + QStringLiteral("prohlížeč řádku");
    if (VkladaSe())
        titulek += QStringLiteral(" ") + QStringLiteral("[nový řadek]");
    setWindowTitle(titulek);
    FLblMnozstvi->setText(QStringLiteral("Částka [") + MenaVypisu() + QLatin1Char(']'));
    // The direction is chosen while the row is new, never changed after.
    FSmer->setEnabled(VkladaSe() && !FSmerZamcen);
}

// Fills the controls that are not bound to the data source, then refreshes the balance, the
// posting labels and the actions. It reads from the row, so anything typed has to be stored there
// first.
void TFormRadekDokladuBanVyp::ZobrazRadek()
{
    if (!FQueRadek || !FQueRadek->Active())
        return;
    FTypPolozky->SetHodnota(Pole("TYP_POL_DOKOB"));
    FSmer->SetHodnota(Pole("PV_BANOB"));
    FParDo->SetIdObjektu(FQueRadek->GetIdParDokladu());
    FPlatce->SetIdObjektu(Pole("ID_SUBJC_PEDOB"));
    FLblPlatce->setText(PrijemVydej() == QLatin1Char('P') ? QStringLiteral("Plátce") : QStringLiteral("Příjemce"));
    // The amount is left alone while the user is typing it and while AfterInsert is still filling
    // a new row.
    if (!FNovyRadek && !FEdMnozstvi->hasFocus())
        FEdMnozstvi->setText(CurrToStr(FQueRadek->Ceny().Mnozstvi));
    PrepoctiZustatek();
    RefrPredkontace();
    RefrAkce();
}

void TFormRadekDokladuBanVyp::PoPosunu()
{
    // With controls disabled the query is being moved by code, and redrawing for each step would
    // cost lookups for rows that are not shown.
    if (FQueRadek->ControlsDisabled())
        return;
    ZobrazRadek();
}

// Checks the typed amount and stores it in the row. True means there is nothing to object to,
// including when the row is not being edited; false means a zero amount, with the focus back in
// the edit and the message already shown, so callers should just stop.
bool TFormRadekDokladuBanVyp::MnozstviExit()
{
    if (!Edituje())
        return true;
    // Text that is not a number becomes zero by the default value and is then refused by the zero
    // test, so no separate message is needed for it.
    const Currency castka = StrToCurrDef(FEdMnozstvi->text().trimmed(), Currency());
    if (TKRadekBanVyp::JeNulovaCastka(castka)) {
        FEdMnozstvi->setFocus();
        TDbZakl::Current().ZpravaInfo(TKRadekBanVyp::ChybaNuloveCastky());
        return false;
    }
    // Raw values are whole ten-thousandths, so any real difference counts: 100.0000 against
    // 100.0001 differs by 1. An unchanged amount is not set again, which spares the row a
    // recalculation each time the edit is left.
    if (std::llabs(castka.Raw() - FQueRadek->Ceny().Mnozstvi.Raw()) >= 1) {
        FQueRadek->SetMnozstvi(castka);
        PrepoctiZustatek();
        RefrMeny();
    }
    return true;
}

// Shows the expected balance of the paired document with this row counted in, and offers that
// balance as the amount when none is typed yet. It applies to rows of type P with a paired
// document; for others the label is cleared.
void TFormRadekDokladuBanVyp::PrepoctiZustatek()
{
    const QString idPardo = FQueRadek && FQueRadek->Active() ? FQueRadek->GetIdParDokladu() : QString();
    const bool parovaci = Pole("TYP_POL_DOKOB") == QLatin1String("P");
    FLblZustatek->setVisible(parovaci);
    if (idPardo.isEmpty() || !parovaci) {
        FLblZustatek->clear();
        return;
    }
    // MnozstviExit below calls this method again. The remembered flag tells the inner call that it
    // is nested, so it recomputes the balance but does not prefill a second time.
    const bool hlidka = FPocitaZustatek;
    FPocitaZustatek = true;
    try {
        // The operative amount: the statement amount times the row's rate.
        const double kurs = FQueRadek->Ceny().CkJednBez != 0 ? FQueRadek->Ceny().CkJednBez : FQueRadek->DejPomerKursu();
        // Works on raw values: 100 is 1000000, times a rate of 25.5 gives 25500000, which is 2550.
        // A row rate of zero is replaced by DejPomerKursu.
        const Currency oper = Currency::FromRaw(qRound64(FQueRadek->Ceny().Mnozstvi.Raw() * kurs));
        // The change this row adds to the balance. A new row counts in full; an edited row stored
        // as 100 and now at 130 adds 30, since the first 100 would otherwise count twice. A row
        // that is just browsed leaves this at zero.
        Currency prijde;
        if (VkladaSe())
            prijde = oper.Raw() == 10000 && FQueRadek->Ceny().Mnozstvi.Raw() == 0 ? Currency() : oper;
        else if (Edituje())
            prijde = FMaUlozenouCastku ? Currency::FromRaw(oper.Raw() - FUlozenaCastka.Raw()) : oper;
        const Currency zustatek = TKRadekBanVyp::Prognoza(*KConnection(FDoklad), idPardo, QLatin1Char('O'), prijde);
        FLblZustatek->setText(CurrToStr(zustatek));
        const Currency napsano = StrToCurrDef(FEdMnozstvi->text().trimmed(), Currency());
        // The balance is in the document's currency, so it can serve as the statement amount only
        // when both currencies agree. An amount the user has typed is not replaced.
        if (!hlidka && Edituje() && napsano.Raw() == 0 && FQueRadek->GetMenaPedob() == MenaVypisu()) {
            FEdMnozstvi->setText(CurrToStr(TKRadekBanVyp::CastkaZeZustatku(zustatek, PrijemVydej())));
            // Setting the text from code does not finish the editing, so the prefilled amount is
            // passed to the row here.
            MnozstviExit();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PrepoctiZustatek"));
    }
    // Restored to the earlier value and not simply cleared, so the end of a nested call does not
    // lift the guard of the outer one.
    FPocitaZustatek = hlidka;
}

// Called by the row query when a variable symbol fits several documents; returns the id of the
// chosen one. The present paired document is the starting answer and stays so when loading the
// list fails or the user cancels.
QString TFormRadekDokladuBanVyp::ViceVarSymbolu(qint64 varSymbol)
{
    QString vysledek = FQueRadek->GetIdParDokladu();
    TFormDialogViceVS volba(this);
    volba.SetKomentar(TKRadekBanVyp::KomentarVyberu());
    try {
        volba.OtevriSeznam(QString::number(varSymbol));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekViceVarSymbolu"));
        return vysledek;
    }
    if (TKModalRunner::Current().Spust(volba) == mrOk) {
        // An explicit result of the dialog has priority; otherwise the document on the list's
        // current line is taken.
        const QString zvoleny = volba.Vysledek().isEmpty() ? volba.AktualniDoklad() : volba.Vysledek();
        if (!zvoleny.isEmpty())
            vysledek = zvoleny;
    }
    return vysledek;
}

void TFormRadekDokladuBanVyp::Novy()
{
    TFormRadekParovani::Novy();
    FTypPolozky->setFocus();
}

// Saves the row and tells whether it worked. False covers a row that is not being edited, a
// refused amount, an aborted post and a reported error; in all these cases the form stays open.
bool TFormRadekDokladuBanVyp::Ulozeni()
{
    if (!Edituje())
        return false;
    // Taking the focus away makes the active edit finish, so its handler runs before the post and
    // the last typed value is not lost.
    FBar->setFocus(Qt::OtherFocusReason);
    // The typed amount goes first: leaving the edit is what takes it.
    if (!MnozstviExit())
        return false;
    try {
        FQueRadek->PostWithoutAsking();
    } catch (EAbort&) {
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPostRadekExecute"));
        return false;
    }
    // In edit and new mode a successful save closes the window. When UlozeniADalsi has lowered
    // FZavritPoUlozeni, the window stays open and falls back to browsing.
    if ((FRezim == RezimEditace || FRezim == RezimNovy) && FZavritPoUlozeni)
        SetModalResult(mrOk);
    else
        FRezim = RezimProhlizeni;
    RefrAkce();
    return true;
}

void TFormRadekDokladuBanVyp::UlozeniAkce()
{
    Ulozeni();
}

void TFormRadekDokladuBanVyp::UlozeniADalsi()
{
    // Keeps the window open for this one save. The flag is raised again at once, whatever the
    // result, so the next ordinary save closes the window as usual.
    FZavritPoUlozeni = false;
    const bool ulozeno = Ulozeni();
    FZavritPoUlozeni = true;
    // After a failed save the row stays in editing with its values, and no new row is begun over
    // it.
    if (ulozeno)
        Novy();
}

void TFormRadekDokladuBanVyp::Smazani()
{
    try {
        if (FObsah && FObsah->Active() && !FObsah->IsEmpty())
            FObsah->Delete();
        // The row is deleted through the list, so the form then moves to the row the list stands
        // on. When the list has become empty, the id is empty as well.
        FQueRadek->SetIdRadku(FObsah && FObsah->Active() && !FObsah->IsEmpty() ? FObsah->GetIdRadku() : QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDeleteRadekExecute"));
    }
    RefrAkce();
}

void TFormRadekDokladuBanVyp::PoUlozeni()
{
    // Remembered for the next new row. A saved row without a type does not erase the type used
    // before.
    FPosledniTyp = Pole("TYP_POL_DOKOB").isEmpty() ? FPosledniTyp : Pole("TYP_POL_DOKOB").at(0);
    FPosledniSmer = PrijemVydej();
    // OtevriRadekBanVyp returns this flag, so its caller learns that something was saved however
    // the window is closed later.
    FRadekUlozen = true;
    if (FObsah && FObsah->Active()) {
        try {
            // A new row is not in the list yet, so the list is opened again and the row is found
            // by its id, which Locate gets as a number. For a changed row a refresh is enough. An
            // error here is only reported, as the row itself is already saved.
            if (FBylNovy) {
                FObsah->Close();
                FObsah->Open();
                FObsah->Locate(QStringLiteral("ID_DOKOB"), IdNaCislo(FQueRadek->IdRadku()), {});
            } else {
                FObsah->Refresh();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueRadekAfterPost"));
        }
    }
    Titulek();
}

// Creates a contact for the account typed in the row and makes it the payer. The action is enabled
// only with an account number and a swift and without a payer, see RefrAkceKontakt.
void TFormRadekDokladuBanVyp::NovyKontakt()
{
    // Leaving the active edit first stores its value before the number and swift are read.
    FBar->setFocus(Qt::OtherFocusReason);
    const QString cislo = FUcet->text().trimmed();
    const QString swift = FSwift->text().trimmed();
    TKSQLConnection& session = *KConnection(FDoklad);
    try {
        bool existuje = false;
        const QStringList drzitele = TKRadekBanVyp::DrziteleUctu(session, cislo, swift, existuje);
        // An account already on record is not given a second contact; the user is told who holds
        // it and the method ends.
        if (existuje) {
            TDbZakl::Current().ZpravaInfo(TKRadekBanVyp::VarovaniExistujicihoUctu(drzitele));
            return;
        }
        bool zobrazit = false;
        // Each entry joins the shown text and the class code with a bar. The dialog returns the
        // code, so "Osoba|OBSUOS" is shown as Osoba and gives OBSUOS.
        const QString kod = ZvolDruh(QStringLiteral("Druh kontaktu"), QStringLiteral("Vyberte druh kontaktu"),
                                     QStringLiteral("Zobrazit kontakt"),
                                     {QStringLiteral("Osoba|OBSUOS"), QStringLiteral("Organizace|OBSUOR")},
                                     QStringLiteral("OBSUOS"), zobrazit);
        if (kod.isEmpty())
            return;
        const QString id = TKRadekBanVyp::NovyKontakt(session, kod, cislo, swift,
                                                      TKRadekBanVyp::MenaUctuVypisu(session, FDoklad->GetIdObjektu()));
        FQueRadek->FieldByName(QStringLiteral("ID_SUBJC_PEDOB"))->SetAsString(id);
        // The edit is set as well as the row, because the OnDataChange branch for the payer field
        // refreshes the actions but does not fill this edit.
        FPlatce->SetIdObjektu(id);
        if (zobrazit)
            TGlobAkce::Current().OtevriProhlizecId(id, this, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovyKontExecute"));
    }
    RefrAkce();
}

// Creates a document for this row to pay and pairs it with the row. The steps run from the
// cheapest check to the write: the row's values, the kind of document, the template, and then the
// creation, so leaving at any question before that creates nothing.
void TFormRadekDokladuBanVyp::NovyParDoklad()
{
    const QChar smer = PrijemVydej();
    const Currency castka = StrToCurrDef(FEdMnozstvi->text().trimmed(), Currency());
    const TKRadekBanVyp::TChybaParDokl chyba =
        TKRadekBanVyp::ChybaParDokl(Pole("TYP_POL_DOKOB"), !FQueRadek->GetIdParDokladu().isEmpty(),
                                    !Pole("ID_SUBJC_PEDOB").isEmpty(), castka, smer, FUcet->text(), FSwift->text(),
                                    FVarSymbol->text());
    // An empty text means the row is complete. Otherwise the result also names the control to
    // correct, which gets the focus before the message appears.
    if (!chyba.Text.isEmpty()) {
        if (auto* ovladac = findChild<QWidget*>(chyba.Ovladac))
            ovladac->setFocus();
        TDbZakl::Current().ZpravaInfo(chyba.Text);
        return;
    }
    const QStringList druhy = TKRadekBanVyp::TridyParDokl(smer);
    if (druhy.isEmpty()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Není určen typ řádku. Určete nejdříve typ řádku."));
        return;
    }
    bool zobrazit = false;
    TNovyParDokl udaje;
    // The first kind offered for this direction is preselected. Its code is the part after the
    // bar, the same form the dialog uses for its selection.
    udaje.KodTridy = ZvolDruh(QStringLiteral("Druh dokladu"), QStringLiteral("Vyberte druh dokladu"),
                              QStringLiteral("Zobrazit doklad"), druhy, druhy.first().section(QLatin1Char('|'), 1),
                              zobrazit);
    if (udaje.KodTridy.isEmpty())
        return;
    try {
        udaje.IdSablony = ZvolSablonu(udaje.KodTridy);
        // The user gave up the choice, or ZvolSablonu has already explained why the template
        // cannot be used, so no message follows here.
        if (udaje.IdSablony.isEmpty())
            return;
        udaje.IdUctuVypisu = BanVypPole(FDoklad, QStringLiteral("OTEC_OBJCT"));
        udaje.IdPlatce = Pole("ID_SUBJC_PEDOB");
        udaje.VarSymbol = Pole("VARS_PEDOB");
        udaje.Cislo = FUcet->text();
        udaje.Swift = FSwift->text();
        // The date of the statement is passed on when it is known; otherwise DatVzniku keeps its
        // default.
        if (const TField* vznik = FDoklad->FindField(QStringLiteral("DAT_VZNIK_OBJCT")); vznik && !vznik->IsNull())
            udaje.DatVzniku = vznik->AsVariant();
        udaje.PrijemVydej = smer;
        udaje.Castka = castka;
        const QString novy = TKRadekBanVyp::NovyParovanyDoklad(*KConnection(FDoklad), udaje);
        // The row gets the id after the document has been created, so a failed creation leaves the
        // row without a pairing.
        FQueRadek->SetIdParDokladu(novy);
        if (zobrazit)
            TGlobAkce::Current().OtevriProhlizecId(novy, this, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActInsertParDoklExecute"));
    }
    RefrAkce();
}

// Asks for one of several kinds in a dialog shared by contacts and documents, so the texts, items
// and preselection are set anew for each use. The check box is not reset here. An empty result
// means cancelled, and then zobrazitVytvoreny keeps the value the caller gave it.
QString TFormRadekDokladuBanVyp::ZvolDruh(const QString& titulek, const QString& vyzva, const QString& zobrazit,
                                          const QStringList& druhy, const QString& vychozi, bool& zobrazitVytvoreny)
{
    TKRadioButtonDialog& dialog = *FDialogParDokl;
    dialog.SetTitle(titulek);
    dialog.SetRadioGroupTitle(vyzva);
    dialog.SetCheckCaption(zobrazit);
    dialog.SetItems(druhy);
    dialog.SetSelectedItem(vychozi);
    dialog.PozicujNadForm(this);
    if (!dialog.Execute() || dialog.SelectedItem().isEmpty())
        return QString();
    zobrazitVytvoreny = dialog.CheckValue() == Qt::Checked;
    return dialog.SelectedItem();
}

// Returns the id of the template for the given class, or an empty string when none was chosen or
// the chosen one does not suit.
QString TFormRadekDokladuBanVyp::ZvolSablonu(const QString& kodTridy)
{
    TKBaseZadostOprohlizec zadost;
    zadost.SetKodTridy(kodTridy);
    zadost.SetRezim(kzp_ZeSablony);
    TFormVolbaSablony volba(this);
    // The window is shown only when Priprav asks for it. When it returns false the choice is
    // skipped and the template already in the request, if there is one, is used.
    if (volba.Priprav(zadost) && !volba.Zobraz(zadost))
        return QString();
    const QString id = zadost.Sablona() ? zadost.Sablona()->Id() : QString();
    if (id.isEmpty())
        return QString();
    const QString chyba = TKRadekBanVyp::ChybaSablony(*KConnection(FDoklad), id, kodTridy);
    if (!chyba.isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(chyba);
        return QString();
    }
    return id;
}

// Brings the payer and the counter-account together after the user picks a payer. When the row
// lacks a number or swift, they are filled from the contact's accounts; when it has both, the
// method offers to link that account to the contact.
void TFormRadekDokladuBanVyp::PlatceZvolen()
{
    const QString platce = Pole("ID_SUBJC_PEDOB");
    if (platce.isEmpty() || !Edituje())
        return;
    TKSQLConnection& session = *KConnection(FDoklad);
    TDbZakl& db = TDbZakl::Current();
    try {
        const QString cislo = Pole("CISLO_BANUC_BANOB");
        const QString swift = Pole("SWIFT_BANOB");
        const QString nazev = session.DejNazevObjektu(platce);
        if (cislo.isEmpty() || swift.isEmpty()) {
            const auto ucty = TKRadekBanVyp::UctyKontaktu(session, platce);
            // A single account is taken without asking. The value -1 stands for no choice and
            // remains when the contact has no account or the list is cancelled.
            int vybrany = ucty.size() == 1 ? 0 : -1;
            if (ucty.empty()) {
                db.ZpravaInfo(QStringLiteral("Tento kontakt nemá žádný účet"), platce, nazev);
            } else if (ucty.size() > 1) {
                QStringList polozky;
                // The texts are added in the order of the accounts, so the index chosen in the
                // list can be used directly on ucty.
                for (const auto& [c, s] : ucty)
                    polozky << TKRadekBanVyp::FormatUcet(session, c, s);
                TKListChoiceForm volba(polozky, QStringLiteral("Volba účtu"), false,
                                       QStringLiteral("Účty kontaktu ") + nazev, this);
                if (TKModalRunner::Current().Spust(volba) == mrOk)
                    vybrany = volba.VybranyIndex();
            }
            if (vybrany >= 0 && vybrany < int(ucty.size())) {
                FQueRadek->FieldByName(QStringLiteral("CISLO_BANUC_BANOB"))->SetAsString(ucty[size_t(vybrany)].first);
                FQueRadek->FieldByName(QStringLiteral("SWIFT_BANOB"))->SetAsString(ucty[size_t(vybrany)].second);
            }
            return;
        }
        // An account already linked to this payer needs no question.
        if (TKRadekBanVyp::JePropojen(session, platce, cislo, swift))
            return;
        bool existuje = false;
        const QStringList drzitele = TKRadekBanVyp::DrziteleUctu(session, cislo, swift, existuje);
        const QString ucet = TKRadekBanVyp::FormatUcet(session, cislo, swift);
        // The question differs by whether the account is on record: a known one is offered for
        // linking and its holders are named, an unknown one for recording. Anything but yes leaves
        // the data as they are.
        const QString otazka = existuje ? TKRadekBanVyp::DotazPropojeni(ucet, drzitele)
                                        : TKRadekBanVyp::DotazZaznamenani(ucet);
        if (db.DotazAnoNe(otazka) != mrYes)
            return;
        TKRadekBanVyp::PripojUcet(session, platce, cislo, swift, MenaVypisu());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBEdObjSubjcChangeOnExit"));
    }
}

// Sets all actions and read-only states from two facts: whether the statement allows changes and
// whether the row is being edited. It has to run after each change of either. On an open statement
// with no rows, for example, inserting is possible, but editing and deleting are not.
void TFormRadekDokladuBanVyp::RefrAkce()
{
    if (!FQueRadek)
        return;
    const bool lze = VypisMenitelny() && FQueRadek->Active();
    const bool edituje = Edituje();
    Akce(QStringLiteral("ActInsertRadekNormal"))->setEnabled(lze && !edituje);
    Akce(QStringLiteral("ActEditRadek"))->setEnabled(lze && !edituje && !FQueRadek->IsEmpty());
    Akce(QStringLiteral("ActDeleteRadek"))->setEnabled(lze && !edituje && !FQueRadek->IsEmpty());
    Akce(QStringLiteral("ActPostRadek"))->setEnabled(lze && edituje);
    Akce(QStringLiteral("ActQuePredkontaceZakl"))->setEnabled(lze && edituje);
    // Does not depend on the statement, so an edit already begun can still be abandoned when the
    // statement no longer allows changes.
    Akce(QStringLiteral("ActCancelRadek"))->setEnabled(edituje);
    // In single-row mode there must be no further row, so saving with a new one to follow is off.
    Akce(QStringLiteral("ActPostDalsi"))->setEnabled(lze && edituje && !FJedinyRadek);
    // A new paired document is made for a pairing row of a statement still open.
    QAction* parDokl = Akce(QStringLiteral("KActInsertParDokl"));
    parDokl->setVisible(VypisMenitelny() && Pole("TYP_POL_DOKOB") == QLatin1String("P"));
    parDokl->setEnabled(parDokl->isVisible() && edituje);
    RefrAkceKontakt(Pole("CISLO_BANUC_BANOB"), Pole("SWIFT_BANOB"), Pole("ID_SUBJC_PEDOB"));
    for (QLineEdit* e : {static_cast<QLineEdit*>(FEdMnozstvi), static_cast<QLineEdit*>(FParDo), static_cast<QLineEdit*>(FVarSymbol),
                         static_cast<QLineEdit*>(FNazev), static_cast<QLineEdit*>(FUcet), static_cast<QLineEdit*>(FSwift)})
        e->setReadOnly(!edituje);
    FSmer->setEnabled(VkladaSe() && !FSmerZamcen);
    // Comes last and sets the read-only states of the currency group, which follow rules of their
    // own.
    RefrMeny();
}

// Takes the values as arguments and not from the row, so that eventFilter can pass text still
// being typed. A new contact needs an account number and a swift and no payer yet; the contact
// button needs a payer.
void TFormRadekDokladuBanVyp::RefrAkceKontakt(const QString& cislo, const QString& swift, const QString& platce)
{
    Akce(QStringLiteral("ActNovyKont"))
        ->setEnabled(Edituje() && platce.isEmpty() && !cislo.isEmpty() && !swift.isEmpty());
    FBtnKontakt->setEnabled(!platce.isEmpty());
}

// Opens the row window and waits until it closes. The result tells whether at least one row was
// saved, not how the window was closed, so the caller knows whether to reload. False also comes
// back when the document is not a bank statement.
bool OtevriRadekBanVyp(QWidget* owner, TKWQueryObsah* obsah, TKWQueryTridaDokla* vypis, quint8 rezim,
                       const QVariantMap& parametry)
{
    TFormRadekDokladuBanVyp okno(owner, parametry, rezim, obsah, vypis);
    if (!okno.Platny())
        return false;
    okno.Loaded();
    TKModalRunner::Current().Spust(okno);
    return okno.RadekUlozen();
}
