/*
 * Links a row of one order to an order on the opposite side, either by creating a new row there or
 * by joining an existing one. NastavObjednavku comes first, as it sets the pairing FParovani that
 * decides the opposite class, the row query and the purposes; NastavRadek then supplies the row
 * and its price. Choosing the actor and the counter-order reloads the rows and converts the price
 * to that order's currency. FEdCena and FLblMena together hold the price and its currency.
 * BitBtnOkClick finally sends the choice to the server.
 */
#include "app/orders/FrmDialogPropojDokovProtiObjed.h"

#include "app/viewers/base/KOtviracProhlizecu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "dbkit/SQLQuovaValues.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEdit.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/forms/IViewObjct.h"
#include "visual/grid/TKDBGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString TextPropojit = QStringLiteral("Propojit s existujícím řádkem protější objednávky");

// Gives an empty text when there is no global info; PrevedCenuDo takes an empty currency as
// nothing to convert to.
QString DomaciMena()
{
    TKBaseGlobInfo* gi = DejGlobInfo();
    return gi ? gi->OwnCurrency() : QString();
}

} // namespace

TFormDialogPropojDokovProtiObjed::TFormDialogPropojDokovProtiObjed(QWidget* owner)
    : TKForm(owner), FObjednavka(std::make_unique<TKDatObjekt>()), FQueRadky(std::make_unique<TKWQuery>()),
      FDsRadky(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormDialogPropojDokovProtiObjed"));
    setWindowTitle(QStringLiteral("Propojení řádku objednávky s řádkem \"protiobjednávky\""));
    SetPosition(TPosition::poOwnerFormCenter);
    FQueRadky->SetConnection(DejKSQLConnection());
    FDsRadky->SetDataSet(FQueRadky.get());

    auto* rozvrh = new QVBoxLayout(this);
    auto* hlava = new QGridLayout;
    FLblAkter = new QLabel(QStringLiteral("Aktér"), this);
    FEdAkter = new TKEditObjekt(this);
    FEdAkter->setObjectName(QStringLiteral("KEdObjAkter"));
    FEdAkter->SetKodTridy(QStringLiteral("OBSU"));
    FBtnPrimDodav = new QPushButton(QStringLiteral("Prim.dodav"), this);
    FBtnPrimDodav->setObjectName(QStringLiteral("BtnNastavPrimDodav"));
    // Shown later by NastavRadek, and only when a primary supplier is known but the actor field is
    // already filled.
    FBtnPrimDodav->setVisible(false);
    hlava->addWidget(FLblAkter, 0, 0);
    hlava->addWidget(FEdAkter, 0, 1);
    hlava->addWidget(FBtnPrimDodav, 0, 2);
    hlava->addWidget(new QLabel(QStringLiteral("Protější objednávka"), this), 1, 0);
    FEdProtiObj = new TKEditObjekt(this);
    FEdProtiObj->setObjectName(QStringLiteral("KEdObjProtiObjedn"));
    hlava->addWidget(FEdProtiObj, 1, 1);
    FBtnObjVytvorit = new QPushButton(QStringLiteral("Vytvořit obj."), this);
    FBtnObjVytvorit->setObjectName(QStringLiteral("BtnObjVytvorit"));
    FBtnObjVytvorit->setEnabled(false);
    hlava->addWidget(FBtnObjVytvorit, 1, 2);
    rozvrh->addLayout(hlava);

    FRBtnNovy = new QRadioButton(QStringLiteral("Vytvořit v protější objednávce nový řádek s cenou za m.j."), this);
    FRBtnNovy->setObjectName(QStringLiteral("RBtnRadekNovy"));
    FRBtnNovy->setChecked(true);
    rozvrh->addWidget(FRBtnNovy);
    auto* cena = new QHBoxLayout;
    FEdCena = new TKEdit(this);
    FEdCena->setObjectName(QStringLiteral("KEditCenaObjed"));
    FEdCena->SetUserDataType(k_uCurrency);
    FLblMena = new QLabel(this);
    FLblMena->setObjectName(QStringLiteral("LblMena"));
    FLblUcel = new QLabel(QStringLiteral("účel dodávky u nově tvořeného řádku "), this);
    FLblUcel->setObjectName(QStringLiteral("LblUcelDodavky"));
    FCoBoxUcel = new QComboBox(this);
    FCoBoxUcel->setObjectName(QStringLiteral("KCoBoxUcelDodavky"));
    for (QWidget* w : std::initializer_list<QWidget*>{FEdCena, FLblMena, FLblUcel, FCoBoxUcel})
        cena->addWidget(w);
    rozvrh->addLayout(cena);
    FRBtnPropojit = new QRadioButton(TextPropojit, this);
    FRBtnPropojit->setObjectName(QStringLiteral("RBtnRadekPropojit"));
    FRBtnPropojit->setEnabled(false);
    rozvrh->addWidget(FRBtnPropojit);
    FGridRadky = new TKDBGrid(this);
    FGridRadky->setObjectName(QStringLiteral("KDBGridRadky"));
    FGridRadky->SetDataSource(FDsRadky.get());
    FGridRadky->setEnabled(false);
    rozvrh->addWidget(FGridRadky, 1);

    auto* tlacitka = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtnOk"));
    ok->setDefault(true);
    auto* zrusit = new QPushButton(QStringLiteral("Zrušit"), this);
    zrusit->setObjectName(QStringLiteral("BitBtnCancel"));
    SetCancelButton(zrusit);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zrusit);
    rozvrh->addLayout(tlacitka);
    resize(620, 420);

    FLblMena->setText(DomaciMena());
    FEdProtiObj->OnChangeOnExit = [this](QWidget*) { KEdObjProtiObjednChangeOnExit(); };
    FEdProtiObj->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac* zadost) {
        if (zadost)
            KEdObjProtiObjednUpresniZadost(*zadost);
    };
    FEdAkter->OnChangeOnExit = [this](QWidget*) { KEdObjAkterChangeOnExit(); };
    connect(FBtnPrimDodav, &QPushButton::clicked, this, [this] { BtnNastavPrimDodavClick(); });
    connect(FBtnObjVytvorit, &QPushButton::clicked, this, [this] { BtnObjVytvoritClick(); });
    // The two radio buttons share a parent and so exclude each other, which lets one connection
    // follow both. It is made after the default is checked; the widgets already match that
    // default.
    connect(FRBtnNovy, &QRadioButton::toggled, this, [this](bool zapnuto) { VyberPropojeni(!zapnuto); });
    // A refusal of the server is told and the dialog stays for another choice.
    connect(ok, &QPushButton::clicked, this, [this] {
        // The result is set only when BitBtnOkClick returns true, so both a false result and an
        // exception leave the dialog open.
        try {
            if (BitBtnOkClick())
                SetModalResult(mrOk);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOkClick"));
        }
    });
    connect(zrusit, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Keeps the caption naming the row that would be linked. An empty result is skipped, and
    // ObnovPropojeni puts the general caption back.
    FQueRadky->AfterScroll = [this](TDataSet*) {
        if (!FQueRadky->IsEmpty())
            FRBtnPropojit->setText(QStringLiteral("Propojit s existujícím řádkem ( ") +
                                   FQueRadky->FieldByName(QStringLiteral("NAZEV_DOKOV"))->AsString().trimmed() +
                                   QStringLiteral(" )"));
    };
    // A refresh can empty or fill the row list, so the link option has to be judged again.
    FQueRadky->AfterRefresh = [this](TDataSet*) { ObnovPropojeni(); };
}

TFormDialogPropojDokovProtiObjed::~TFormDialogPropojDokovProtiObjed()
{
    FQueRadky->Close();
}

// Only stores the remembered ids. NastavObjednavku applies them, so this has to run before it for
// the choices to come back.
void TFormDialogPropojDokovProtiObjed::NactiFormProperty()
{
    TKForm::NactiFormProperty();
    if (TKIniFile* ini = GetFormProperty()) {
        const QString sekce = DejJmenoFormProperty();
        FUlozenaObjednavka = ini->ReadString(sekce, QStringLiteral("MasterObjedId"), QString());
        FUlozenyAkter = ini->ReadString(sekce, QStringLiteral("AkterId"), QString());
        FUlozenaProtiObj = ini->ReadString(sekce, QStringLiteral("ProtiObjID"), QString());
    }
}

// The order's id is saved along with the two choices and later decides whether they may be
// restored.
void TFormDialogPropojDokovProtiObjed::UlozFormProperty()
{
    if (TKIniFile* ini = GetFormProperty()) {
        const QString sekce = DejJmenoFormProperty();
        ini->WriteString(sekce, QStringLiteral("MasterObjedId"), FObjednavka->GetIdObjektu());
        ini->WriteString(sekce, QStringLiteral("AkterId"), FEdAkter->IdObjektu());
        ini->WriteString(sekce, QStringLiteral("ProtiObjID"), FEdProtiObj->IdObjektu());
    }
    TKForm::UlozFormProperty();
}

void TFormDialogPropojDokovProtiObjed::NastavObjednavku(const TKDatObjekt* objednavka)
{
    if (objednavka)
        FObjednavka->Assign(objednavka);
    else
        FObjednavka->Vymaz();
    const QString id = FObjednavka->GetIdObjektu();
    if (JePlatneId(id)) {
        // The pairing is found first because the opposite class, the actor's caption, the purposes
        // and the query text below all come from it.
        FParovani = DejParovaniProtiObj(FObjednavka->KodTridy());
        FEdProtiObj->SetKodTridy(FParovani.ProtiTrida);
        FLblAkter->setText(FParovani.PopisAktera);
        FCoBoxUcel->clear();
        FCoBoxUcel->addItems(FParovani.UcelyNovehoRadku);
        FCoBoxUcel->setCurrentIndex(0);
        // The query is closed before its text is replaced, and it stays closed until the final
        // call of this method has a counter-order to list.
        FQueRadky->Close();
        FQueRadky->SetCommandText(SqlRadkyProtiObjednavky(FParovani.ProtiDodavateli()));
        // Remembered choices belong to the order they were made for.
        if (FUlozenaObjednavka == id) {
            // For example, choices saved for order 120 return when 120 is opened again and are
            // ignored for order 121. The actor's handler is called explicitly, so that the create
            // button matches the restored actor.
            FEdAkter->SetIdObjektu(FUlozenyAkter);
            KEdObjAkterChangeOnExit();
            FEdProtiObj->SetIdObjektu(FUlozenaProtiObj);
        }
    }
    // Runs in all cases: it opens the rows of a restored counter-order or, without one, leaves the
    // list closed and the link option disabled.
    KEdObjProtiObjednChangeOnExit();
}

// Works from the order's class and id, so NastavObjednavku must have run. For classes starting
// with OBDMSMBZ the price is a calculated cost in the home currency and the primary supplier is
// looked up; for others it is the row's own price in the contract's currency. An empty id is
// stored and nothing is priced.
void TFormDialogPropojDokovProtiObjed::NastavRadek(const QString& idRadku)
{
    FIdRadku = idRadku;
    if (idRadku.isEmpty())
        return;
    TKSQLConnection* session = DejKSQLConnection();
    const TKSQLArgs radek{SQLArgId(QStringLiteral("IdDokov"), idRadku)};
    double cena = 0;
    QString mena = DomaciMena();
    if (FObjednavka->KodTridy().startsWith(QLatin1String("OBDMSMBZ"))) {
        cena = session->DejSQLFloat(OperaceRadkuSql::KalkNaklad,
                                    0, radek);
        FPrimDodavatel = session
                             ->DejSQLStr(OperaceRadkuSql::PrimDodavatel,
                                         QString(), radek)
                             .trimmed();
        if (JePlatneId(FPrimDodavatel)) {
            // An actor already filled in, such as a remembered one, is not overwritten; the button
            // offers the primary supplier instead. An empty field gets the supplier at once.
            if (!FEdAkter->IdObjektu().isEmpty()) {
                FBtnPrimDodav->setVisible(true);
                FBtnPrimDodav->setToolTip(QStringLiteral("Do zadávacího pole vložit primárního\r\ndodavatele produktu a tím je") +
                                          QStringLiteral("\r\n") + session->DejNazevObjektu(FPrimDodavatel));
            } else {
                BtnNastavPrimDodavClick();
            }
        }
    } else {
        cena = session->DejSQLFloat(OperaceRadkuSql::CenaRadku,
                                    0, radek);
        mena = session
                   ->DejSQLStr(OperaceRadkuSql::MenaSmlouvy,
                               QString(), {SQLArgId(QStringLiteral("IdSmlou"), FObjednavka->GetIdObjektu())})
                   .trimmed();
    }
    NastavCenu(cena);
    // The label holds the currency wanted so far, but PrevedCenuDo reads the source currency from
    // that same label. So the wanted one is put aside and the price's own is shown first. With a
    // price of 10 EUR and a label of CZK, the label becomes EUR, then 10 is converted from EUR to
    // CZK and the label returns to CZK. An empty wanted currency leaves 10 EUR as it is.
    const QString label = FLblMena->text();
    FLblMena->setText(mena);
    PrevedCenuDo(label);
}

// A field without a valid value counts as a price of 0.
double TFormDialogPropojDokovProtiObjed::Cena()
{
    const QVariant hodnota = FEdCena->UserValue();
    return hodnota.isValid() ? hodnota.toDouble() : 0.0;
}

void TFormDialogPropojDokovProtiObjed::NastavCenu(double cena)
{
    FEdCena->SetUserValue(cena);
}

// Expects FLblMena to name the currency that the price in FEdCena is in. An empty or unchanged
// target leaves both alone; otherwise both are replaced together, so the next conversion starts
// from a matching pair.
void TFormDialogPropojDokovProtiObjed::PrevedCenuDo(const QString& mena)
{
    const QString puvodni = FLblMena->text();
    if (mena.isEmpty() || mena == puvodni)
        return;
    // At the order's creation; a conversion that fails gives 0.
    double cena = 0;
    try {
        cena = DejKSQLConnection()->DejSQLFloat(
            OperaceRadkuSql::CenaVMene,
            0,
            {TKSQLArg{QStringLiteral("Cena"), Cena(), KT_FLOAT}, SQLArgText(QStringLiteral("Z"), puvodni),
             SQLArgText(QStringLiteral("Na"), mena), SQLArgId(QStringLiteral("IdObjct"), FObjednavka->GetIdObjektu())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PrevedCenuDo"));
    }
    NastavCenu(cena);
    FLblMena->setText(mena);
}

void TFormDialogPropojDokovProtiObjed::KEdObjProtiObjednChangeOnExit()
{
    // Closed before the id is tested, so that rows of the previous counter-order do not remain
    // when the field was cleared.
    FQueRadky->Close();
    const QString proti = FEdProtiObj->IdObjektu();
    if (JePlatneId(proti)) {
        // The parameters belong to the query text set by NastavObjednavku and must be filled
        // before Open. The two purposes come from the pairing.
        FQueRadky->ParamByName(QStringLiteral("IdHlava"))->SetValue(IdNaCislo(proti));
        FQueRadky->ParamByName(QStringLiteral("Ucel1"))->SetValue(FParovani.Ucel1);
        FQueRadky->ParamByName(QStringLiteral("Ucel2"))->SetValue(FParovani.Ucel2);
        FQueRadky->Open();
        const QString mena =
            DejKSQLConnection()
                ->DejSQLStr(OperaceRadkuSql::MenaSmlouvy,
                            QString(), {SQLArgId(QStringLiteral("IdSmlou"), proti)})
                .trimmed();
        // A new row would be priced in the counter-order's currency, so the price follows each
        // chosen order. When no order is chosen, the last price and currency stay.
        PrevedCenuDo(mena);
    }
    ObnovPropojeni();
}

// Linking is possible only with an open query that has rows. Without them the choice falls back to
// a new row, and checking FRBtnNovy also brings the price fields back through its toggled handler.
// When there are rows, the user's choice is left as it is.
void TFormDialogPropojDokovProtiObjed::ObnovPropojeni()
{
    const bool radky = FQueRadky->Active() && !FQueRadky->IsEmpty();
    FRBtnPropojit->setEnabled(radky);
    if (!radky) {
        FRBtnNovy->setChecked(true);
        FRBtnPropojit->setText(TextPropojit);
    }
    FGridRadky->setEnabled(radky);
}

void TFormDialogPropojDokovProtiObjed::VyberPropojeni(bool propojit)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FEdCena, FLblMena, FLblUcel, FCoBoxUcel})
        w->setVisible(!propojit);
    // When the call comes from the user's click on the link option, that button is already checked
    // and only the focus moves to the grid.
    if (propojit && FRBtnPropojit->isEnabled()) {
        FRBtnPropojit->setChecked(true);
        FGridRadky->setFocus();
    }
}

void TFormDialogPropojDokovProtiObjed::KEdObjAkterChangeOnExit()
{
    FEdProtiObj->setEnabled(true);
    // A new order needs an actor, so the button follows the validity of the actor's id, while the
    // counter-order field is enabled either way.
    FBtnObjVytvorit->setEnabled(JePlatneId(FEdAkter->IdObjektu()));
    FBtnObjVytvorit->setToolTip(QStringLiteral("Vytvořit novou objednávku\r\n\r\nAktér nové objednávky:") + FEdAkter->text());
}

void TFormDialogPropojDokovProtiObjed::KEdObjProtiObjednUpresniZadost(TKZadostOVyhledavac& zadost)
{
    TKSetFilterParams* parametry = zadost.DejFilterParams();
    // The actor is read at the moment of the search, so a changed actor applies to the next search
    // without further steps.
    parametry->NastavParam(kfs_Standard, QStringLiteral("ID_AKTER"), true, 0, IdNaCislo(FEdAkter->IdObjektu()));
    parametry->NastavParam(kfs_Trida, QStringLiteral("VYKRYTA"), true, 2, 0);
}

void TFormDialogPropojDokovProtiObjed::BtnObjVytvoritClick()
{
    const QString idAktera = FEdAkter->IdObjektu();
    // The new order needs both a class from the pairing and an actor to serve as its master
    // object.
    if (FParovani.ProtiTrida.isEmpty() || !JePlatneId(idAktera))
        return;
    try {
        TKDatObjekt akter;
        akter.Stabilizuj(idAktera, QString(), false);
        TKDatObjekt nova;
        nova.SetKodTridy(FParovani.ProtiTrida);
        TKZadostOprohlizec zadost;
        zadost.SetObjekt(&nova);
        zadost.SetRezim(kzp_Novy);
        zadost.SetMasterObjekt(&akter);
        zadost.SetZavritPoUlozeni(true);
        // The viewer hands the saved order back in this very request.
        zadost.SetPredatZadost(1);
        IViewObjct* prohlizec = CreateProhlizec(this, zadost);
        if (!prohlizec)
            return;
        prohlizec->ShowProhlizec(true);
        // Read from the request and not from nova, because the saved order comes back there. A
        // missing object or invalid id means nothing was saved, and the field keeps its previous
        // counter-order.
        const TKDatObjekt* ulozena = zadost.Objekt();
        if (!ulozena || !JePlatneId(ulozena->Id()))
            return;
        FEdProtiObj->SetIdObjektu(ulozena->Id());
        // Called explicitly after the id is set, so that the rows and the currency are loaded for
        // the new order.
        KEdObjProtiObjednChangeOnExit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnObjVytvoritClick"));
    }
}

// Also called directly by NastavRadek when the actor field is empty; FPrimDodavatel must be set
// before.
void TFormDialogPropojDokovProtiObjed::BtnNastavPrimDodavClick()
{
    FEdAkter->SetIdObjektu(FPrimDodavatel);
    KEdObjAkterChangeOnExit();
}

// Returns false when no counter-order is chosen and true once the server call has passed.
// Exceptions are not caught here but in the OK button's handler.
bool TFormDialogPropojDokovProtiObjed::BitBtnOkClick()
{
    const QString proti = FEdProtiObj->IdObjektu();
    if (!JePlatneId(proti)) {
        // The warning needs a user object of this type; without one the method still refuses, just
        // without a message.
        if (auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele()))
            user->MsgWarning(QStringLiteral("Není zvolena objednávka, akci nelze provést"), FObjednavka->GetIdObjektu(), 0,
                             kve_Stredni, QString());
        return false;
    }
    TKSQLConnection* session = DejKSQLConnection();
    const bool protiDodavateli = FParovani.ProtiDodavateli();
    if (FRBtnNovy->isChecked()) {
        TKSQLArgs args{SQLArgId(QStringLiteral("IdDokov"), FIdRadku), SQLArgId(QStringLiteral("IdObj"), proti),
                       TKSQLArg{QStringLiteral("Cena"), Cena(), KT_FLOAT}, SQLArgText(QStringLiteral("Mena"), FLblMena->text())};
        if (protiDodavateli) {
            session->ProvedSQL(
                OperaceRadkuSql::NovyRadekDodavatele, args);
        } else {
            // The purpose is decided by position and not by text: index 1 sends ER, everything
            // else EF. The order of FParovani.UcelyNovehoRadku must therefore stay in step with
            // this line.
            args.push_back(SQLArgText(QStringLiteral("Ucel"), FCoBoxUcel->currentIndex() == 1 ? QStringLiteral("ER")
                                                                                              : QStringLiteral("EF")));
            session->ProvedSQL(
                OperaceRadkuSql::NovyRadekZakaznika,
                args);
        }
    } else {
        // Takes the grid's current row. ObnovPropojeni returns the choice to a new row whenever
        // the list is empty, so this branch counts on a row being there.
        const QString protiRadek = FQueRadky->FieldByName(QStringLiteral("ID_DOKOV"))->AsString();
        // The bought row points to the sold one, whichever the dialog started from.
        const QString nakup = protiDodavateli ? protiRadek : FIdRadku;
        // For example, starting from row 5 with row 9 picked in the list, a pairing against a
        // supplier gives nakup 9 and prodej 5; the opposite pairing gives nakup 5 and prodej 9.
        const QString prodej = protiDodavateli ? FIdRadku : protiRadek;
        session->ProvedSQL(OperaceRadkuSql::Propoj,
                           {SQLArgId(QStringLiteral("Nakup"), nakup), SQLArgId(QStringLiteral("Prodej"), prodej)});
    }
    return true;
}
