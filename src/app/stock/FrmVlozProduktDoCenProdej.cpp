/*
 * Enters the first sale price of one product in one list, and offers the way in for callers that
 * have only the product. ZaradDoProdejnihoCeniku lets the user pick a list, refuses one that
 * already holds the product and runs the dialog. Within the dialog SetCenik comes before
 * SetProdukt, since the proposed price depends on the list, its currency and its validity date.
 * FIdOdberatele, filled for a list with a single customer, decides whether the customer's data
 * frame is shown, saved and cancelled. FUlozeno and FSelhalo remember how earlier attempts to
 * store ended.
 */
#include "app/stock/FrmVlozProduktDoCenProdej.h"

#include "app/products/FramProduktCiziUdaje.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KCenikNak.h"
#include "app/stock/model/KCenikProd.h"
#include "app/viewers/dialogs/FrmDialogObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/data/TParams.h"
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

TFormVlozProduktDoCenProdej::TFormVlozProduktDoCenProdej(QWidget* owner)
    : TKForm(owner), FCenik(std::make_unique<TKDatObjekt>()), FProdukt(std::make_unique<TKDatObjekt>()),
      FMena(DomaciMena())
{
    setObjectName(QStringLiteral("FormVlozProduktDoCenProdej"));
    setWindowTitle(QStringLiteral("Vložení produktu do ceníku prodejního"));
    SetHelpKeyword(QStringLiteral("FormVlozProduktDoCenProdej_H"));
    SetPosition(TPosition::poOwnerFormCenter);
    // Without the close button in the title bar, the window is left through OK, Cancel or the
    // keyboard.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* hlavni = new QVBoxLayout(this);
    auto* horni = new QFormLayout;
    FLblCenik = new QLabel(this);
    FLblCenik->setObjectName(QStringLiteral("LblCenik"));
    FLblProdukt = new QLabel(this);
    FLblProdukt->setObjectName(QStringLiteral("LblProdukt"));
    horni->addRow(QStringLiteral("Prod. ceník:"), FLblCenik);
    horni->addRow(QStringLiteral("Produkt:"), FLblProdukt);
    hlavni->addLayout(horni);

    auto* stred = new QHBoxLayout;
    auto* ceny = new QFormLayout;
    auto* cena = new QHBoxLayout;
    FEdCena = NovaCena(this, "EdCena", false);
    FEdCena->setToolTip(QStringLiteral("Prodejní cena bez DPH"));
    FLblMena = new QLabel(FMena, this);
    FLblMena->setObjectName(QStringLiteral("LblMena"));
    cena->addWidget(FEdCena, 1);
    cena->addWidget(FLblMena);
    ceny->addRow(QStringLiteral("Prodejní cena"), cena);
    FDtPickPlatnostOd = new QDateTimeEdit(QDate::currentDate().startOfDay(), this);
    FDtPickPlatnostOd->setObjectName(QStringLiteral("DtPickPlatnostOd"));
    FDtPickPlatnostOd->setCalendarPopup(true);
    FDtPickPlatnostOd->setDisplayFormat(QStringLiteral("d.M.yyyy H:mm:ss"));
    FDtPickPlatnostOd->setToolTip(QStringLiteral("Platnost od"));
    ceny->addRow(QStringLiteral("Platnost od"), FDtPickPlatnostOd);
    stred->addLayout(ceny);
    FCiziUdaje = new TFrameProduktCiziUdaje(this);
    FCiziUdaje->setObjectName(QStringLiteral("FrameProduktCiziUdaje"));
    FCiziUdaje->SetZobrazitNastroje(false);
    // The frame and the label below share one place in the layout. The frame starts hidden, and
    // FormShow later leaves just one of the two visible.
    FCiziUdaje->hide();
    stred->addWidget(FCiziUdaje, 1);
    FLblBezOdberatele = new QLabel(QStringLiteral("Ceník má více odběratelů.\n\nNení tedy k dispozici režim\n"
                                                  "pro zadávání cizí identifikace."),
                                   this);
    FLblBezOdberatele->setObjectName(QStringLiteral("LblBezOdberatele"));
    stred->addWidget(FLblBezOdberatele, 1);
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
    // OK needs a price to store.
    connect(FEdCena, &QLineEdit::textChanged, this,
            [this](const QString& text) { FBitBtnOK->setEnabled(!text.trimmed().isEmpty()); });
    // Set by hand because textChanged has not fired for the empty field; the price proposed by
    // SetProdukt then fires it.
    FBitBtnOK->setEnabled(false);
}

// Placed here because destroying the unique_ptr members needs the complete TKDatObjekt.
TFormVlozProduktDoCenProdej::~TFormVlozProduktDoCenProdej() = default;

// One read of the list's header gives the validity, the customer and the currency. The customer is
// cleared before the test for an empty list, so that the one of a previous list cannot remain.
void TFormVlozProduktDoCenProdej::SetCenik(const TKDatObjekt* cenik)
{
    FIdOdberatele.clear();
    if (!cenik || cenik->Id().isEmpty()) {
        FCenik->Vymaz();
        return;
    }
    FCenik->Assign(cenik);
    const KCenikProd::THlavickaCeniku hlavicka = KCenikProd::NactiHlavicku(*DejKSQLConnection(), cenik->Id());
    SetPlatnostOd(hlavicka.PlatnostOd.isValid() ? hlavicka.PlatnostOd : QDate::currentDate().startOfDay());
    auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    // An empty result means no single customer to enter data for: FormShow then shows the label,
    // and the frame is neither saved nor cancelled. Without the global info the two ids are passed
    // as empty strings.
    FIdOdberatele = KCenikProd::JedinyOdberatel(hlavicka, glob ? glob->IdNoNameOrgan : QString(),
                                                glob ? glob->IdNoNameOsoba : QString());
    FMena = hlavicka.Mena.isEmpty() ? DomaciMena() : hlavicka.Mena;
    FLblMena->setText(FMena);
    FLblCenik->setText(cenik->Nazev());
}

// Without a product the price falls back to 0 with the general number of decimal places. Otherwise
// the product's own number is set before the proposal is written into the edit.
void TFormVlozProduktDoCenProdej::SetProdukt(const TKDatObjekt* produkt)
{
    if (!produkt || produkt->Id().isEmpty()) {
        FProdukt->Vymaz();
        FEdCena->SetUserFixedLength(DejKSQLConnection()->DejDesMistaCeny(QString()));
        FEdCena->SetUserValue(0.0);
        FLblProdukt->clear();
        return;
    }
    FProdukt->Assign(produkt);
    FLblProdukt->setText(produkt->Nazev());
    FEdCena->SetUserFixedLength(DejKSQLConnection()->DejDesMistaCeny(produkt->Id()));
    NavrhniCenu();
}

// The list's rule computes the price without writing it (today); without
// a list the basic list's price. A failure proposes 0.
void TFormVlozProduktDoCenProdej::NavrhniCenu()
{
    TKSQLConnection& session = *DejKSQLConnection();
    Currency navrh;
    try {
        if (!FCenik->Id().isEmpty()) {
            auto* uzivatel = dynamic_cast<TKUserLumra*>(DejUzivatele());
            // Today comes from the user object when it is of the expected type, otherwise from the
            // computer's clock.
            const QDate dnes = uzivatel ? ToQDateTime(uzivatel->CurrLumraDate()).date() : QDate::currentDate();
            KCenikProd::PrepoctiProdukt(session, FCenik->Id(), FProdukt->Id(), dnes, false, false);
            // The computed price is left in an output parameter of the session's helper procedure,
            // so it is read at once, before another call can use that procedure.
            navrh = session.StProcPomocny()->ParamByName(QStringLiteral("CenaVysl"))->AsCurrency();
        } else {
            const TKDotaz prodejni = KCenikNak::DotazProdejniCena(FProdukt->Id());
            navrh = session.DejSQLCurrency(prodejni.Sql, Currency(), prodejni.Args);
        }
        const QString domaci = DomaciMena();
        // The rate is that of the moment in the validity field, time included, while the price
        // itself was computed for today: with validity from 5.3. 14:30 the conversion uses 5.3.
        // 14:30.
        if (!FMena.isEmpty() && FMena != domaci)
            navrh = session.DejCastkuVMene(domaci, FMena, navrh, FromQDateTime(GetPlatnostOd()), QLatin1Char('D'), QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetProdukt"));
        // The failure may come from the conversion, when navrh already holds the home amount.
        // Without the reset, 250 in the home currency would be offered as 250 in the list's
        // currency.
        navrh = Currency();
    }
    FEdCena->SetUserValue(navrh.ToDouble());
}

// Changes the field alone: a price already proposed is not converted again for the new date.
void TFormVlozProduktDoCenProdej::SetPlatnostOd(const QDateTime& od)
{
    FDtPickPlatnostOd->setDateTime(od);
}

QDateTime TFormVlozProduktDoCenProdej::GetPlatnostOd() const
{
    return FDtPickPlatnostOd->dateTime();
}

// The result is mrOk only when done has accepted it, that is after BitBtnOKClick returned true.
bool TFormVlozProduktDoCenProdej::Execute()
{
    return TKModalRunner::Current().Spust(*this) == mrOk;
}

void TFormVlozProduktDoCenProdej::showEvent(QShowEvent* event)
{
    TKForm::showEvent(event);
    // FormShow runs for the first show event alone. Another one would reload the frame during the
    // edit, and setting the flag first also covers a show event that comes while FormShow has a
    // message open.
    if (!FUkazan) {
        FUkazan = true;
        FormShow();
    }
}

// A missing list or product ends in a message before the frame is touched. With several customers
// just the label is shown and the price can still be stored.
void TFormVlozProduktDoCenProdej::FormShow()
{
    if (FCenik->Id().isEmpty() || FProdukt->Id().isEmpty()) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("TFormVlozProduktDoCenProdej.FormShow - není určen ceník nebo produkt!"));
        return;
    }
    const bool odberatel = !FIdOdberatele.isEmpty();
    FCiziUdaje->setVisible(odberatel);
    FLblBezOdberatele->setVisible(!odberatel);
    if (!odberatel)
        return;
    try {
        // The frame must know the product and the customer before Obnov, and Edituj comes last.
        // Uloz or Zrus later ends the edit begun here.
        FCiziUdaje->SetProdukt(FProdukt.get());
        FCiziUdaje->SetIdSubjektu(FIdOdberatele);
        FCiziUdaje->Obnov();
        FCiziUdaje->Edituj();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
}

bool TFormVlozProduktDoCenProdej::BitBtnOKClick()
{
    // One price per dialog: a second OK stores nothing more.
    if (FUlozeno)
        return true;
    if (!GetPlatnostOd().isValid()) {
        FDtPickPlatnostOd->setFocus();
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("'Platnost od' nesmí být neurčeno!"));
        return false;
    }
    try {
        // The price goes on as an optional, so a blank field reaches VlozDoCeniku as no value and
        // not as 0.
        const std::optional<Currency> cena = CenaZEditu(FEdCena);
        // The customer's data are saved inside the insertion through the callback, so an exception
        // from Uloz also stops the insertion.
        KCenikProd::VlozDoCeniku(*DejKSQLConnection(), FCenik->Id(), FProdukt->Id(), cena, GetPlatnostOd(), [this] {
            if (!FIdOdberatele.isEmpty())
                FCiziUdaje->Uloz();
        });
        // Set only after the insertion has returned, so a failed attempt can be repeated with the
        // next OK.
        FUlozeno = true;
        return true;
    } catch (EAbort&) {
        // The flag is not cleared by a later success, which does no harm: done reads it only when
        // the dialog is left by something other than OK.
        FSelhalo = true;
        return false;
    } catch (std::exception& e) {
        FSelhalo = true;
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnOKClick"));
        return false;
    }
}

// OK closes the window only after a successful store. Otherwise the frame's edit is cancelled
// first, if there is a customer, and the base call that closes comes last.
void TFormVlozProduktDoCenProdej::done(int vysledek)
{
    if (vysledek == mrOk && !BitBtnOKClick())
        return;
    if (vysledek != mrOk) {
        if (!FIdOdberatele.isEmpty())
            FCiziUdaje->Zrus();
        // After a failed store the user leaves knowing the product is not there.
        if (FSelhalo)
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Produkt nebyl do ceníku vložen."), FProdukt->Id(),
                                          FProdukt->Nazev());
    }
    TKForm::done(vysledek);
}

void TFormVlozProduktDoCenProdej::keyPressEvent(QKeyEvent* event)
{
    // Alt must be the only modifier; Ctrl+S, which stores in the purchase dialog, is passed on to
    // the base form here.
    if (event->key() == Qt::Key_S && event->modifiers() == Qt::AltModifier) {
        done(mrOk);
        return;
    }
    TKForm::keyPressEvent(event);
}

// Narrows the choice of lists by the product's sale mode, checks the chosen list and runs the
// insert dialog. A cancelled choice, a refused list, a cancelled dialog and a reported exception
// all return false, so the caller cannot tell them apart by the result.
bool ZaradDoProdejnihoCeniku(QWidget* owner, const TKDatObjekt& produkt, QDateTime& posledniOd, QString* vybrany)
{
    try {
        TKSQLConnection& session = *DejKSQLConnection();
        auto* glob = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
        const KCenikProd::TRezimProdeje rezim =
            KCenikProd::RezimProdeje(session, produkt.Id(), glob ? glob->IdNoNameOrgan : QString());
        TFormDialogObjekt volba(owner);
        volba.SetCaption(QStringLiteral("Výběr ceníku prodejního"));
        TKFilter filtr;
        filtr.SetVyraz(KCenikProd::FiltrCeniku(rezim));
        filtr.SetPopis(KCenikProd::PopisFiltruCeniku(rezim));
        volba.SetFiltr(filtr);
        volba.SetKodTridy(KCenikProd::KodTridy);
        // The order of the tests matters: the selected object may be null, so its id is read last.
        if (volba.Spust() != mrOk || !volba.DejVybranyObjekt() || volba.DejVybranyObjekt()->Id().isEmpty())
            return false;
        // The list is copied, so the following steps do not depend on the object held by the
        // selection dialog.
        const TKDatObjekt cenik = *volba.DejVybranyObjekt();
        // Written before the duplicate check, so the caller learns the chosen list even when the
        // product is refused or the dialog is cancelled.
        if (vybrany)
            *vybrany = cenik.Id();
        const TKDotaz je = KCenikProd::DotazJeVCeniku(cenik.Id(), produkt.Id());
        // The fallback false means that a query without a result counts as "not in the list".
        if (session.DejSQLBool(je.Sql, false, je.Args)) {
            TDbZakl::Current().ZpravaVarovani(
                QStringLiteral("Do ceníku \"%1\" nelze produkt vložit, již tam je!").arg(cenik.Nazev()), produkt.Id(),
                produkt.Nazev());
            return false;
        }
        TFormVlozProduktDoCenProdej vlozeni(owner);
        // The list goes first because the price is proposed by its rule and in its currency. The
        // remembered date goes last, since SetCenik puts the list's own start into the same field.
        vlozeni.SetCenik(&cenik);
        vlozeni.SetProdukt(&produkt);
        if (posledniOd.isValid())
            vlozeni.SetPlatnostOd(posledniOd);
        if (!vlozeni.Execute())
            return false;
        // Kept only after a successful store: if 1.3. was used last and the user cancels a dialog
        // set to 5.3., the next one still offers 1.3.
        posledniOd = vlozeni.GetPlatnostOd();
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActNovyCenikExecute"));
        return false;
    }
}
