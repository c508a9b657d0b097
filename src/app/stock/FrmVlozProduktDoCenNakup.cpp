/*
 * Lets the user enter the first purchase price of one product in one list and stores it with the
 * supplier's data. A caller sets the list first and the product second, because SetProdukt
 * proposes the prices from the currency and validity date that SetCenik has read; Execute then
 * shows the window modally. The first show starts the edit in the supplier's data frame, and a
 * filled FIdDodavatele marks that this has happened. The buttons and Ctrl+S end in done, which
 * either stores through BitBtnOKClick or drops the frame's edit.
 */
#include "app/stock/FrmVlozProduktDoCenNakup.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "visual/controls/KEdit.h"
#include "visual/forms/KModalRunner.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace KCenyNakupuOvladace;

// FMena starts as the home currency, so until SetCenik has read the list's own one VMeneCeniku
// leaves amounts unconverted.
TFormVlozProduktDoCenNakup::TFormVlozProduktDoCenNakup(QWidget* owner)
    : TKForm(owner), FCenik(std::make_unique<TKDatObjekt>()), FProdukt(std::make_unique<TKDatObjekt>()),
      FMena(DomaciMena())
{
    setObjectName(QStringLiteral("FormVlozProduktDoCenNakup"));
    setWindowTitle(QStringLiteral("Vložení produktu do ceníku nákupního"));
    SetHelpKeyword(QStringLiteral("FormVlozProduktDoCenNakup_H"));
    SetPosition(TPosition::poOwnerFormCenter);
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QFormLayout;
    FLblCenik = new QLabel(this);
    FLblCenik->setObjectName(QStringLiteral("LblCenik"));
    FLblProdukt = new QLabel(this);
    FLblProdukt->setObjectName(QStringLiteral("LblProdukt"));
    horni->addRow(QStringLiteral("Nák. ceník:"), FLblCenik);
    horni->addRow(QStringLiteral("Produkt:"), FLblProdukt);
    hlavni->addLayout(horni);

    auto* stred = new QHBoxLayout;
    auto* ceny = new QFormLayout;
    FEdCenaDoporuc = NovaCena(this, "EdCenaDoporuc", false);
    FEdCenaDoporuc->setToolTip(QStringLiteral("Dodavatelem doporučená cena"));
    FEdCenaHruba = NovaCena(this, "EdCenaHruba", true);
    FEdCenaHruba->setToolTip(QStringLiteral("Hrubá (ceníková) nákupní cena"));
    // The gross price is read-only and out of the Tab order. While nothing fills it from outside
    // through EdCenaHruba(), it stays blank and is stored as no price.
    FEdCenaHruba->setFocusPolicy(Qt::NoFocus);
    FEdCenaCista = NovaCena(this, "EdCenaCista", false);
    FEdCenaCista->setToolTip(QStringLiteral("Čistá ceníková nákupní cena"));
    FDtPickPlatnostOd = new QDateTimeEdit(QDate::currentDate().startOfDay(), this);
    FDtPickPlatnostOd->setObjectName(QStringLiteral("DtPickPlatnostOd"));
    FDtPickPlatnostOd->setCalendarPopup(true);
    FDtPickPlatnostOd->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm:ss"));
    FDtPickPlatnostOd->setToolTip(QStringLiteral("Platnost od"));
    FLblMena = new QLabel(FMena, this);
    FLblMena->setObjectName(QStringLiteral("LblMena"));
    ceny->addRow(QStringLiteral("Dodavatelem doporučená cena"), FEdCenaDoporuc);
    ceny->addRow(QStringLiteral("Hrubá (ceníková) nákupní cena"), FEdCenaHruba);
    ceny->addRow(QStringLiteral("Čistá (ceníková) nákupní cena"), FEdCenaCista);
    ceny->addRow(QStringLiteral("Platnost od"), FDtPickPlatnostOd);
    ceny->addRow(QStringLiteral("Měna"), FLblMena);
    stred->addLayout(ceny);
    FCiziUdaje = new TFrameProduktCiziUdaje(this);
    FCiziUdaje->setObjectName(QStringLiteral("FrameProduktCiziUdaje"));
    // The frame shows no tools of its own because the dialog drives it: FormShow starts the edit,
    // BitBtnOKClick saves it and done cancels it.
    FCiziUdaje->SetZobrazitNastroje(false);
    stred->addWidget(FCiziUdaje, 1);
    hlavni->addLayout(stred, 1);

    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    FBitBtnOK = new QPushButton(QStringLiteral("OK"), this);
    FBitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    FBitBtnOK->setDefault(true);
    FBitBtnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    FBitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    SetCancelButton(FBitBtnCancel);
    connect(FBitBtnOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FBitBtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    tlacitka->addWidget(FBitBtnOK);
    tlacitka->addWidget(FBitBtnCancel);
    hlavni->addLayout(tlacitka);
    FStatus = new QStatusBar(this);
    FStatus->setObjectName(QStringLiteral("StatusBar"));
    FStatus->setSizeGripEnabled(false);
    hlavni->addWidget(FStatus);

    // OK needs a net price to store.
    connect(FEdCenaCista, &QLineEdit::textChanged, this,
            [this](const QString& text) { FBitBtnOK->setEnabled(!text.trimmed().isEmpty()); });
    // textChanged reports only changes, so the state for the still empty field is set by hand. The
    // signal also comes when code sets the text, so a proposed price enables OK as typing does.
    FBitBtnOK->setEnabled(false);
    // The filter feeds the status bar from the tooltips. The gross price is left out, as it takes
    // no focus by Tab or click.
    for (QWidget* edit : {static_cast<QWidget*>(FEdCenaDoporuc), static_cast<QWidget*>(FEdCenaCista),
                          static_cast<QWidget*>(FDtPickPlatnostOd)})
        edit->installEventFilter(this);
}

// Defined here because the unique_ptr members need the complete TKDatObjekt, which the header only
// declares.
TFormVlozProduktDoCenNakup::~TFormVlozProduktDoCenNakup() = default;

// The status bar tells what the focused edit holds.
bool TFormVlozProduktDoCenNakup::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (auto* edit = qobject_cast<QWidget*>(objekt)) {
        if (udalost->type() == QEvent::FocusIn)
            FStatus->showMessage(edit->toolTip());
        else if (udalost->type() == QEvent::FocusOut)
            FStatus->clearMessage();
    }
    // The focus event is only watched: returning true here would keep it from the edit itself.
    return TKForm::eventFilter(objekt, udalost);
}

// Takes the start of validity and the currency from the database. It does not recompute prices
// already proposed, so it belongs before SetProdukt. A null list or one without an id just empties
// FCenik, which FormShow later reports.
void TFormVlozProduktDoCenNakup::SetCenik(const TKDatObjekt* cenik)
{
    if (!cenik || cenik->Id().isEmpty()) {
        FCenik->Vymaz();
        return;
    }
    FCenik->Assign(cenik);
    TKSQLConnection& session = *DejKSQLConnection();
    const TKDotaz od = KCenikNak::DotazPlatnostOd(cenik->Id());
    const TDateTime platnost = session.DejSQLDateTime(od.Sql, 0, od.Args);
    // 0 is the fallback given to the query, so a list without a start date offers today at 0:00.
    SetPlatnostOd(platnost > 0 ? ToQDateTime(platnost) : QDate::currentDate().startOfDay());
    const TKDotaz mena = KCenikNak::DotazMena(cenik->Id());
    // The currency is trimmed because VMeneCeniku compares it as text: a padded "CZK " would
    // differ from "CZK" and send a home price to conversion.
    FMena = session.DejSQLStr(mena.Sql, QString(), mena.Args).trimmed();
    if (FMena.isEmpty())
        FMena = DomaciMena();
    FLblMena->setText(FMena);
    FLblCenik->setText(cenik->Nazev());
}

// Without a product only the name and the decimal places are reset, and no price is proposed. With
// one, the product's own number of decimal places is set before NavrhniCeny fills the edits.
void TFormVlozProduktDoCenNakup::SetProdukt(const TKDatObjekt* produkt)
{
    if (!produkt || produkt->Id().isEmpty()) {
        FProdukt->Vymaz();
        NastavDesMista(DejKSQLConnection()->DejDesMistaCeny(QString()));
        FLblProdukt->clear();
        return;
    }
    FProdukt->Assign(produkt);
    // Cele2 is handed over explicitly because NavrhniCeny chooses the moment of the exchange rate
    // by it.
    FProdukt->SetCele2(produkt->Cele2());
    FLblProdukt->setText(produkt->Nazev());
    NastavDesMista(DejKSQLConnection()->DejDesMistaCeny(produkt->Id()));
    NavrhniCeny();
}

// The planned purchase price and the selling price, in the list's currency
// at the start of the validity day; a product handed over by the product's
// save (look-up state 1) at the current moment.
void TFormVlozProduktDoCenNakup::NavrhniCeny()
{
    TKSQLConnection& session = *DejKSQLConnection();
    // With validity from 5.3. 14:30 the rate is that of 5.3. 0:00. The date is read just once
    // here; changing it later leaves the proposed prices as they are.
    TDateTime okamzik = FromQDateTime(KCenikNak::ZacatekDne(GetPlatnostOd()));
    if (FProdukt->Cele2() == 1)
        if (auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele()))
            okamzik = uzivatel->CurrLumraTimeStamp();
    const TKDotaz planovana = KCenikNak::DotazPlanovanaNakupni(FProdukt->Id());
    const TKDotaz prodejni = KCenikNak::DotazProdejniCena(FProdukt->Id());
    FEdCenaCista->SetUserValue(
        VMeneCeniku(session.DejSQLCurrency(planovana.Sql, Currency(), planovana.Args), okamzik).ToDouble());
    FEdCenaDoporuc->SetUserValue(
        VMeneCeniku(session.DejSQLCurrency(prodejni.Sql, Currency(), prodejni.Args), okamzik).ToDouble());
}

// Converts from the home currency. With home "CZK", an amount of 120 for a "CZK" list, or for a
// list of unknown currency, comes back as 120; for a "EUR" list the connection converts it at the
// given moment.
Currency TFormVlozProduktDoCenNakup::VMeneCeniku(Currency castka, TDateTime okamzik) const
{
    const QString domaci = DomaciMena();
    if (FMena.isEmpty() || FMena == domaci)
        return castka;
    return DejKSQLConnection()->DejCastkuVMene(domaci, FMena, castka, okamzik, QLatin1Char('D'), QString());
}

// SetProdukt refills the same field, so a value set before it would be lost. The moment is the
// user object's time stamp, or the computer's clock when the user is of another type.
void TFormVlozProduktDoCenNakup::SetCenaDoporucDomaci(Currency castka)
{
    TDateTime okamzik = Now();
    if (auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele()))
        okamzik = uzivatel->CurrLumraTimeStamp();
    FEdCenaDoporuc->SetUserValue(VMeneCeniku(castka, okamzik).ToDouble());
}

void TFormVlozProduktDoCenNakup::NastavDesMista(int mista)
{
    for (TKEdit* edit : {FEdCenaDoporuc, FEdCenaHruba, FEdCenaCista})
        edit->SetUserFixedLength(mista);
}

void TFormVlozProduktDoCenNakup::SetPlatnostOd(const QDateTime& od)
{
    FDtPickPlatnostOd->setDateTime(od);
}

QDateTime TFormVlozProduktDoCenNakup::GetPlatnostOd() const
{
    return FDtPickPlatnostOd->dateTime();
}

// done lets mrOk through only after BitBtnOKClick has succeeded, so this result also means that
// the store went well.
bool TFormVlozProduktDoCenNakup::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

void TFormVlozProduktDoCenNakup::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    // A window can get more than one show event. The flag keeps a later one from reloading the
    // frame over data being typed, and it is set before the call because FormShow may itself open
    // a message.
    if (!FUkazan) {
        FUkazan = true;
        FormShow();
    }
}

// The early returns all leave FIdDodavatele empty, so neither the store nor the cancel touches the
// frame afterwards.
void TFormVlozProduktDoCenNakup::FormShow()
{
    if (FCenik->Id().isEmpty()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("TFormVlozProduktDoCenNakup.FormShow - není určen nákupní ceník!"));
        return;
    }
    if (FProdukt->Id().isEmpty()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("TFormVlozProduktDoCenNakup.FormShow - není určen produkt!"));
        return;
    }
    try {
        const TKDotaz dodavatel = KCenikNak::DotazDodavatel(FCenik->Id());
        const qint64 id = DejKSQLConnection()->DejSQLInt64(dodavatel.Sql, 0, dodavatel.Args);
        // A list without a supplier gives the fallback 0. The user is warned, but the dialog stays
        // usable and the price can be stored without supplier's data.
        if (id <= 0) {
            FIdDodavatele.clear();
            TDbZakl::Current().ZpravaVarovani(QStringLiteral("! Neregulerní situace !\r\nCeník nemá určeného dodavatele."),
                                FCenik->Id(), FCenik->Nazev());
            return;
        }
        FIdDodavatele = QString::number(id);
        // The frame gets a plain pointer to the object this dialog owns. Product and subject are
        // both set before Obnov, and the edit begins last.
        FCiziUdaje->SetProdukt(FProdukt.get());
        FCiziUdaje->SetIdSubjektu(FIdDodavatele);
        FCiziUdaje->Obnov();
        FCiziUdaje->Edituj();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
}

// The empty price is checked again although the OK button is disabled then, because Ctrl+S reaches
// this method without the button.
bool TFormVlozProduktDoCenNakup::BitBtnOKClick()
{
    TDbZakl& zakl = TDbZakl::Current();
    if (FEdCenaCista->text().trimmed().isEmpty()) {
        FEdCenaCista->setFocus();
        zakl.ZpravaVarovani(QStringLiteral("'Čistá ceníková nákupní cena' nesmí být prázdná!"));
        return false;
    }
    if (!GetPlatnostOd().isValid()) {
        FDtPickPlatnostOd->setFocus();
        zakl.ZpravaVarovani(QStringLiteral("'Platnost od' nesmí být neurčeno!"));
        return false;
    }
    try {
        // Text that is not blank may still carry no valid value, so the result is tested before it
        // is dereferenced below.
        const std::optional<Currency> cista = CenaZEditu(FEdCenaCista);
        if (!cista)
            return false;
        // The gross and recommended prices stay optional: a blank field is passed as no value, not
        // as 0.
        const TCenaNakupu cena{*cista, CenaZEditu(FEdCenaHruba), CenaZEditu(FEdCenaDoporuc), GetPlatnostOd()};
        // The frame's save is passed in as a callback instead of being called afterwards, so that
        // its failure also fails the insertion.
        KCenikNak::VlozDoCeniku(*DejKSQLConnection(), FCenik->Id(), FProdukt->Id(), cena, [this] {
            if (!FIdDodavatele.isEmpty())
                FCiziUdaje->Uloz();
        });
        return true;
    } catch (EAbort&) {
        // An abort keeps the dialog open without a message; other exceptions are reported first.
        return false;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOKClick"));
        return false;
    }
}

// A failed check or store returns before the base call, so the window stays open with what was
// entered. Leaving in another way cancels the frame's edit, provided that FormShow found a
// supplier for it.
void TFormVlozProduktDoCenNakup::done(int vysledek)
{
    if (vysledek == mrOk && !BitBtnOKClick())
        return;
    if (vysledek != mrOk && !FIdDodavatele.isEmpty())
        FCiziUdaje->Zrus();
    TKForm::done(vysledek);
}

void TFormVlozProduktDoCenNakup::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly, so Ctrl+Shift+S goes on to the base form.
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
        done(mrOk);
        return;
    }
    TKForm::keyPressEvent(event);
}
