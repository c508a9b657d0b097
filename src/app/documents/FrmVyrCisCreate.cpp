/*
 * Takes serial numbers typed one per line, checks them and creates an item for each, tied to a row
 * of the document. The caller sets the product first, since that resets the target count and the
 * mode. DoShow settles FPripraveno; a change of the list then recounts it, and OK opens only when
 * the count equals the target. Pressing OK runs the full check and, by mode, fills free rows,
 * makes new ones or just closes. FZaneprazdnen is up while the code itself works on the list, so
 * that its own changes start no further check.
 */
#include "app/documents/FrmVyrCisCreate.h"

#include "app/documents/KSluzbyDokladu.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKDavka.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/queries/TKWQueryPredmet.h"
#include "nonvisual/queries/TKWQueryRadekDokov.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KMemo.h"
#include "visual/forms/IViewObjct.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString Oznaceni = QString::fromLatin1(TFormVyrCisCreate::Oznaceni);
const QString Hotovo = QString::fromLatin1(TFormVyrCisCreate::Hotovo);
const QString UzExistuje = QStringLiteral(" již existuje v databázi");

// Turns a missing user into an exception, so callers can use the reference without a test.
TKBaseUser& PrihlasenyUzivatel()
{
    TKBaseUser* uzivatel = DejUzivatele();
    if (!uzivatel)
        throw ExceptLumravia(QStringLiteral("Uživatel není přihlášen"));
    return *uzivatel;
}

// A line marked by an earlier check, back to its number: the check judges
// every line anew, so a number the user left in the list after fixing its
// twin is not taken for an error (nor created with its mark).
QString BezOznaceni(QString radek)
{
    // A line may carry several marks in front, so they are removed in a loop. The final trim also
    // turns a line of blanks into an empty one, which KontrolaCisel then drops.
    while (radek.startsWith(Oznaceni))
        radek = radek.mid(Oznaceni.size());
    if (radek.endsWith(UzExistuje))
        radek.chop(UzExistuje.size());
    return radek.trimmed();
}

TKLabel* Popisek(const QString& text, QWidget* rodic)
{
    return new TKLabel(text, rodic);
}

} // namespace

TFormVyrCisCreate::TFormVyrCisCreate(QWidget* owner) : TKForm(owner)
{
    setWindowTitle(QStringLiteral("Zadání výrobních čísel pro tvorbu předmětů"));
    SetPosition(TPosition::poOwnerFormCenter);
    auto* hlavni = new QVBoxLayout(this);

    auto* hlavicka = new QGroupBox(this);
    auto* mrizka = new QGridLayout(hlavicka);
    FLblNazevProduktu = new TKLabelOdkazNaObjekt(hlavicka);
    FLblNazevProduktu->SetTypOdkazu(tooNazev);
    FLblKodProduktu = new TKLabelOdkazNaObjekt(hlavicka);
    FLblKodProduktu->SetTypOdkazu(tooKodProdu);
    FLblCisloDokladu = new TKLabelOdkazNaObjekt(hlavicka);
    FLblDatumVzniku = new TKLabel(hlavicka);
    FLblCilovy = new TKLabel(QStringLiteral("0"), hlavicka);
    FLblSkutecny = new TKLabel(QStringLiteral("0"), hlavicka);
    FLblZbyva = new TKLabel(QStringLiteral("0"), hlavicka);
    mrizka->addWidget(Popisek(QStringLiteral("Název produktu"), hlavicka), 0, 0);
    mrizka->addWidget(FLblNazevProduktu, 0, 1, 1, 5);
    mrizka->addWidget(Popisek(QStringLiteral("Kód produktu"), hlavicka), 1, 0);
    mrizka->addWidget(FLblKodProduktu, 1, 1, 1, 5);
    mrizka->addWidget(Popisek(QStringLiteral("Číslo dokladu"), hlavicka), 2, 0);
    mrizka->addWidget(FLblCisloDokladu, 2, 1);
    mrizka->addWidget(Popisek(QStringLiteral("Datum vzniku"), hlavicka), 2, 2);
    mrizka->addWidget(FLblDatumVzniku, 2, 3, 1, 3);
    mrizka->addWidget(Popisek(QStringLiteral("Počet cílový"), hlavicka), 3, 0);
    mrizka->addWidget(FLblCilovy, 3, 1);
    mrizka->addWidget(Popisek(QStringLiteral("skutečný"), hlavicka), 3, 2);
    mrizka->addWidget(FLblSkutecny, 3, 3);
    mrizka->addWidget(Popisek(QStringLiteral("zbývá"), hlavicka), 3, 4);
    mrizka->addWidget(FLblZbyva, 3, 5);
    hlavni->addWidget(hlavicka);

    auto* cena = new QGroupBox(this);
    auto* radekCeny = new QHBoxLayout(cena);
    FEditCena = new TKEdit(cena);
    FEditCena->SetUserDataType(k_uFixed);
    FEditCena->SetUserValue(0.0);
    const TKBaseGlobInfo* globInfo = DejGlobInfo();
    FLblMena = new TKLabel(globInfo ? globInfo->OwnCurrency() : QString(), cena);
    radekCeny->addWidget(Popisek(QStringLiteral("Cena / ks"), cena));
    radekCeny->addWidget(FEditCena);
    radekCeny->addWidget(FLblMena);
    radekCeny->addStretch();
    hlavni->addWidget(cena);

    auto* nadpis = new TKStaticText(this);
    nadpis->setText(QStringLiteral("Výrobní čísla"));
    hlavni->addWidget(nadpis);
    FMemo = new TKMemo(this);
    FMemo->installEventFilter(this);
    // RefrBtnOK uses FBtnOK, created further down, so the list must not be changed before the
    // button exists.
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { RefrBtnOK(); });
    hlavni->addWidget(FMemo, 1);

    auto* tlacitka = new QHBoxLayout;
    FBtnOK = new QPushButton(this);
    FBtnOK->setEnabled(false);
    FBtnStorno = new QPushButton(QStringLiteral("Storno"), this);
    connect(FBtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(FBtnStorno, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetCancelButton(FBtnStorno);
    tlacitka->addStretch();
    tlacitka->addWidget(FBtnOK);
    tlacitka->addWidget(FBtnStorno);
    hlavni->addLayout(tlacitka);
    SetRezim(0);
    // Sized here, before the form makes its window: a window made already
    // would be told of every later size limit its layout sets.
    hlavni->setSizeConstraint(QLayout::SetNoConstraint);
    resize(460, 520);
}

TFormVyrCisCreate::~TFormVyrCisCreate() = default;

// ---- Set-up by the caller -----------------------------------------------------------------

void TFormVyrCisCreate::SetProdukt(const QString& idProduktu)
{
    // An empty id leaves FProdukt cleared, which DoShow later refuses with a warning. The list,
    // target count and mode of the previous product are dropped, so SetPocetCilovy and SetRezim
    // have to come after this call.
    FProdukt.Clear();
    if (!idProduktu.isEmpty())
        FProdukt.Stabilizuj(idProduktu, QString(), false);
    FLblNazevProduktu->SetIdObjektu(FProdukt.GetId());
    FLblKodProduktu->SetIdObjektu(FProdukt.GetId());
    FMemo->clear();
    FPocetCilovy = 0;
    UkazPocty(0);
    SetRezim(0);
}

// The data source is kept as a plain pointer and becomes the master of the row query on OK, so it
// must live until the window is done. A header that is closed, empty or of another class leaves
// FDoklad cleared, and DoShow then refuses to start.
void TFormVyrCisCreate::SetDoklad(TDataSource* dsMaster)
{
    FDsMaster = dsMaster;
    FDoklad.Clear();
    auto* hlavicka = dsMaster ? qobject_cast<TKWQueryTrida*>(dsMaster->DataSet()) : nullptr;
    if (hlavicka && hlavicka->Active() && !hlavicka->IsEmpty()) {
        FDoklad.Stabilizuj(hlavicka->GetIdObjektu(), hlavicka->GetKodTridy(), false);
        FLblDatumVzniku->SetDatum(hlavicka->DejDatVznik());
    } else {
        FLblDatumVzniku->clear();
    }
    FLblCisloDokladu->SetIdObjektu(FDoklad.GetId());
}

// The count already listed stays and the remainder follows from the new target: a target of 5 with
// 2 numbers listed shows 3.
void TFormVyrCisCreate::SetPocetCilovy(int pocet)
{
    FPocetCilovy = pocet;
    FLblCilovy->setText(QString::number(pocet));
    UkazPocty(FPocetSkutecny);
    RefrBtnOK();
}

void TFormVyrCisCreate::SetCena(Currency cena)
{
    FEditCena->SetUserValue(cena.ToDouble());
}

void TFormVyrCisCreate::SetMena(const QString& mena)
{
    FLblMena->setText(mena);
}

// Mode 1 fills free rows of the document and mode 2 makes new rows; with other values OK only
// checks the list and closes, creating nothing.
void TFormVyrCisCreate::SetRezim(int rezim)
{
    FRezim = rezim;
    switch (rezim) {
    case 1: FBtnOK->setText(QStringLiteral("OK - vytvořit předměty s těmito výrobními čísly")); break;
    case 2: FBtnOK->setText(QStringLiteral("OK - vytvořit předměty a řádky s těmito výr.čísly")); break;
    default: FBtnOK->setText(QStringLiteral("OK - výrobní čísla jsou připravena")); break;
    }
}

// ---- Showing ----------------------------------------------------------------------------

QString TFormVyrCisCreate::DejVyrobce()
{
    return PripojenaSession().DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_VYROBCE_PRODU) from TPRODU where ID_PRODU = :<IdProdu)"),
        QString(), {SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId())});
}

// With a manufacturer present it returns without touching FPripraveno, so DoShow has to set that
// to true beforehand.
void TFormVyrCisCreate::ZjistiVyrobce()
{
    if (!DejVyrobce().isEmpty())
        return;
    const int odpoved = PrihlasenyUzivatel().MsgConfirm(
        QStringLiteral("POZOR - produkt nemá určeného výrobce, předměty nelze vytvářet.\r\n"
                       "Chcete otevřít prohlížeč produktu a výrobce nastavit?"),
        FProdukt.GetId(), TlacitkaAnoNe, 0, kve_0, FProdukt.Nazev());
    if (odpoved != mrYes) {
        FPripraveno = false;
        return;
    }
    UpravProdukt();
    // The manufacturer is read again from the database: a user who said yes but set none leaves
    // the window not ready.
    FPripraveno = !DejVyrobce().isEmpty();
}

// A set OnUpravProdukt replaces the viewer. ZjistiVyrobce reads the manufacturer as soon as this
// returns, so the hook must finish its work before coming back.
void TFormVyrCisCreate::UpravProdukt()
{
    if (OnUpravProdukt) {
        OnUpravProdukt(FProdukt);
        return;
    }
    TKZadostOprohlizec zadost;
    zadost.SetObjekt(&FProdukt);
    zadost.SetRezim(kzp_Editovat);
    zadost.SetPredatZadost(2);
    if (IViewObjct* prohlizec = CreateProhlizec(this, zadost))
        prohlizec->ShowProhlizec(true);
}

// Stops at the first missing thing, product before document, so a single warning appears. An
// exception from the manufacturer query also ends in the not ready state, where the list is
// disabled and cancelling remains.
void TFormVyrCisCreate::DoShow()
{
    TKForm::DoShow();
    FPripraveno = false;
    try {
        if (FProdukt.GetId().isEmpty())
            PrihlasenyUzivatel().MsgWarning(QStringLiteral("POZOR - není určen produkt."), QString(), 0, kve_0, QString());
        else if (FDoklad.GetId().isEmpty())
            PrihlasenyUzivatel().MsgWarning(QStringLiteral("POZOR - není určen doklad."), QString(), 0, kve_0, QString());
        else {
            FPripraveno = true;
            ZjistiVyrobce();
        }
    } catch (std::exception& e) {
        FPripraveno = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("FormShow"));
    }
    NastavPripraveno(FPripraveno);
}

void TFormVyrCisCreate::NastavPripraveno(bool pripraveno)
{
    FMemo->setEnabled(pripraveno);
    QPalette paleta = FMemo->palette();
    paleta.setColor(QPalette::Base, pripraveno ? QColor(Qt::white) : palette().color(QPalette::Button));
    FMemo->setPalette(paleta);
    if (pripraveno)
        FMemo->setFocus();
    else
        FBtnStorno->setFocus();
    RefrBtnOK();
}

void TFormVyrCisCreate::RefrBtnOK()
{
    // The list rewritten by a check or a run is judged when that ends.
    if (FZaneprazdnen)
        return;
    FBtnOK->setEnabled(FPripraveno && KontrolaCisel(true));
}

// A blank typed into the list never enters it.
bool TFormVyrCisCreate::eventFilter(QObject* watched, QEvent* event)
{
    // Looks at key presses alone. Blanks in pasted text are not handled here; the full check trims
    // those at the ends of a line.
    if (watched == FMemo && event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        if (klavesa->key() == Qt::Key_Space || klavesa->text() == QLatin1String(" "))
            return true;
    }
    return TKForm::eventFilter(watched, event);
}

// ---- The list ---------------------------------------------------------------------------

QStringList TFormVyrCisCreate::Radky() const
{
    const QString text = FMemo->toPlainText();
    // Splitting an empty text would give one empty line, so it is answered with an empty list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TFormVyrCisCreate::SetRadky(const QStringList& radky)
{
    // setPlainText reports the change at once, and the flag keeps that report from starting a
    // check. The former value is restored, not false: inside KontrolaCisel the flag must stay up,
    // and the closing RefrBtnOK then does nothing; called from elsewhere, it recounts.
    const bool byl = FZaneprazdnen;
    FZaneprazdnen = true;
    FMemo->setPlainText(radky.join(QLatin1Char('\n')));
    FZaneprazdnen = byl;
    RefrBtnOK();
}

bool TFormVyrCisCreate::ExistujeCislo(const QString& cislo)
{
    return PripojenaSession().DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TPREDM where ID_PRODU_PREDM = "
                                               ":<IdProdu and SERIAL_NO_PREDM = :<Cislo)"),
                                false,
                                {SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId()),
                                 SQLArgText(QStringLiteral("Cislo"), cislo)});
}

// The remainder turns negative when too many are listed: target 3 with 5 numbers gives -2.
void TFormVyrCisCreate::UkazPocty(int pocet)
{
    FPocetSkutecny = pocet;
    FLblSkutecny->setText(QString::number(pocet));
    FLblZbyva->setText(QString::number(FPocetCilovy - pocet));
}

// With jenPocitat the lines that are not blank are counted, marked ones too, and the text is left
// alone. Otherwise the list is cleaned, errors are marked in it and a warning sums them up, with
// the count left at 0. The answer says whether count and target are equal, so too many are refused
// like too few; a call made while a check is running answers true at once.
bool TFormVyrCisCreate::KontrolaCisel(bool jenPocitat)
{
    if (FZaneprazdnen)
        return true;
    FZaneprazdnen = true;
    int pocet = 0;
    try {
        QStringList radky = Radky();
        if (jenPocitat) {
            pocet = static_cast<int>(std::count_if(radky.cbegin(), radky.cend(),
                                                   [](const QString& r) { return !r.trimmed().isEmpty(); }));
        } else {
            // Runs from the end so that removing a line does not shift those still to be visited.
            for (qsizetype i = radky.size() - 1; i >= 0; --i) {
                radky[i] = BezOznaceni(radky[i]);
                if (radky[i].isEmpty())
                    radky.removeAt(i);
            }
            int opakovani = 0;
            bool existuji = false;
            // For the lines A, B, A the first pass marks the third line and then the first, so
            // opakovani is 2; B has no twin and is looked up in the database; the third line is
            // skipped as marked already.
            for (qsizetype i = 0; i < radky.size(); ++i) {
                if (radky[i].startsWith(Oznaceni))
                    continue;
                bool dvojce = false;
                for (qsizetype j = 0; j < radky.size(); ++j) {
                    if (j != i && !radky[j].startsWith(Oznaceni) && radky[j] == radky[i]) {
                        radky[j] = Oznaceni + radky[j];
                        ++opakovani;
                        dvojce = true;
                    }
                }
                if (dvojce) {
                    radky[i] = Oznaceni + radky[i];
                    ++opakovani;
                } else if (ExistujeCislo(radky[i])) {
                    radky[i] = Oznaceni + radky[i] + UzExistuje;
                    existuji = true;
                }
            }
            SetRadky(radky);
            if (opakovani > 0 || existuji) {
                QString text;
                if (opakovani > 0)
                    text = QStringLiteral("Některá čísla se opakují. Počet chyb je ") + QString::number(opakovani);
                if (existuji)
                    text += QStringLiteral("\r\nNěkterá čísla již existují v databázi");
                PrihlasenyUzivatel().MsgWarning(text, FProdukt.GetId(), 0, kve_0, FProdukt.Nazev());
            } else {
                pocet = static_cast<int>(radky.size());
            }
        }
    } catch (...) {
        // Left up, the flag would make later checks answer true without looking at the list.
        FZaneprazdnen = false;
        throw;
    }
    FZaneprazdnen = false;
    if (pocet != FPocetSkutecny)
        UkazPocty(pocet);
    // After an error the count is 0, so OK closes for a target above zero; the next change of the
    // list recounts it and may open OK again.
    FBtnOK->setEnabled(FPripraveno && FPocetSkutecny == FPocetCilovy);
    return FPocetSkutecny == FPocetCilovy;
}

void TFormVyrCisCreate::SmazHotove()
{
    QStringList radky = Radky();
    radky.removeIf([](const QString& r) { return r.startsWith(Hotovo); });
    SetRadky(radky);
}

// ---- OK ---------------------------------------------------------------------------------

void TFormVyrCisCreate::BtnOKClick()
{
    try {
        if (!KontrolaCisel(false))
            return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnOKClick"));
        return;
    }
    // Assumed true and lowered by a run that breaks off. The window closes with mrOk in either
    // case, so this flag tells a complete run from a partial one.
    FVseZpracovano = true;
    if (FRezim == 1)
        PripojitNaExistRadky();
    else if (FRezim == 2)
        VytvoritNoveRadky();
    SetModalResult(mrOk);
}

// An edit with no valid value gives a price of zero.
Currency TFormVyrCisCreate::DejCenu()
{
    const QVariant hodnota = FEditCena->UserValue();
    return hodnota.isValid() ? Currency::FromDouble(hodnota.toDouble()) : Currency();
}

// Expects the query to be open and reuses it for each number. Posting may throw; VytvorPredmety
// then rolls back the transaction around it.
QString TFormVyrCisCreate::VytvorPredmet(TKWQueryPredmet& predmet, const QString& cislo)
{
    predmet.Insert();
    predmet.FieldByName(QStringLiteral("ID_PRODU_PREDM"))->SetAsString(FProdukt.GetId());
    predmet.FieldByName(QStringLiteral("SERIAL_NO_PREDM"))->SetAsString(cislo);
    predmet.PostWithoutAsking();
    return predmet.GetIdObjektu();
}

// A new row goes into the row query as it stands: open on the row made
// before (or opened empty for the first), it need not be opened again.
void TFormVyrCisCreate::NavazRadek(TKWQueryRadekDokov& radek, const QString& idVolneho, const QString& idPredmetu,
                                   Currency cena)
{
    // A new row gets the product and a quantity of 1, as one serial number stands for one piece. A
    // free row keeps its own product and quantity, but its price is overwritten.
    if (idVolneho.isEmpty()) {
        if (!radek.Active())
            radek.Open();
        radek.Insert();
        radek.FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(FProdukt.GetId());
        radek.FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsFloat(1);
    } else {
        radek.Close();
        radek.SetIdRadku(idVolneho);
        radek.Open();
        radek.Edit();
    }
    radek.FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->SetAsCurrency(cena);
    radek.FieldByName(QStringLiteral("ID_PREDM_DOKOV"))->SetAsString(idPredmetu);
    radek.PostWithoutAsking();
}

// When noveRadky is false, volneRadky is matched to the numbers by position: the first number
// takes the first free row. Each pair is committed on its own, so a failure in the middle keeps
// what was done before it.
void TFormVyrCisCreate::VytvorPredmety(const QStringList& volneRadky, bool noveRadky, const QString& rutina)
{
    TKSQLConnection& session = PripojenaSession();
    // The product's data, the document's purpose and state and the default
    // template are read once for the whole run.
    const TKDavka davka(&session);
    auto predmet = std::make_unique<TKWQueryPredmet>();
    auto radek = std::make_unique<TKWQueryRadekDokov>();
    QStringList radky = Radky();
    try {
        predmet->SetConnection(&session);
        predmet->SetKodTridy(TKWQueryPredmet::KodObsluhovaneTridy());
        predmet->SetIdObjektu(QStringLiteral("0"));
        predmet->Open();
        radek->SetConnection(&session);
        radek->SetDsMasterObj(FDsMaster);
        const Currency cena = DejCenu();
        for (qsizetype i = 0; i < radky.size(); ++i) {
            // With 3 numbers and 2 free rows the loop stops at i = 2 and reports 3; two items are
            // already committed and the third number stays in the list.
            if (!noveRadky && i >= volneRadky.size()) {
                PrihlasenyUzivatel().MsgError(QStringLiteral("Všechny \"volné řádky\" vyčerpané při počtu ") + QString::number(i + 1)
                                        + QStringLiteral("\r\nNelze pokračovat v tvorbě předmětů"),
                                    FDoklad.GetId(), 0, kve_0, FDoklad.Nazev());
                FVseZpracovano = false;
                break;
            }
            // The item and its row are one change: a row that fails
            // leaves no item without its row.
            session.StartTransaction();
            // The rethrow reaches the outer catch, which ends the whole loop; the numbers after
            // the failed one are not tried.
            try {
                const QString idPredmetu = VytvorPredmet(*predmet, radky[i]);
                NavazRadek(*radek, noveRadky ? QString() : volneRadky[i], idPredmetu, cena);
                session.Commit();
            } catch (...) {
                session.Rollback();
                throw;
            }
            // Marked after the commit, so a marked line is one whose item and row are stored.
            radky[i] = Hotovo + radky[i];
        }
    } catch (std::exception& e) {
        FVseZpracovano = false;
        ZpracujVyjimku(e, nullptr, rutina);
    }
    // The marks must reach the list before SmazHotove looks for them. What is left afterwards is
    // the part still to be done, empty after a full run.
    SetRadky(radky);
    radek.reset();
    predmet.reset();
    SmazHotove();
    KontrolaCisel(true);
}

// Picks the column that ties rows to the document and the index to go with it; a class other than
// these two gives an empty string, which the caller treats as an error. A free row is one whose
// ID_PREDM_DOKOV is null, and the order decides which row the first number gets.
QString TFormVyrCisCreate::SqlVolnychRadku(const QString& kodTridy)
{
    QString podminka;
    QString index;
    if (kodTridy == QLatin1String("OBDODLPR")) {
        podminka = QStringLiteral("ID_DOLIS_DOKOV");
        index = QStringLiteral("IDX_ID_DOLIS_STAV_UCEL_DOKOV");
    } else if (kodTridy == QLatin1String("OBDMSMBD")) {
        podminka = QStringLiteral("ID_OBJED_DOKOV");
        index = QStringLiteral("IDX_ID_OBJED_STAV_UCEL_DOKOV");
    } else {
        return QString();
    }
    // A product without a stock-card kind has no TPRSKA row; its rows are
    // free rows all the same.
    return QStringLiteral("SELECT USER ID_DOKOV from TDOKOV index ") + index
           + QStringLiteral(" left outer join TPRSKA on ID_PRSKA = ID_PRODU_DOKOV where ") + podminka
           + QStringLiteral(" = :<IdDokladu and ID_PRODU_DOKOV = :<IdProdu and ID_PREDM_DOKOV = null "
                            "order by DRUH_PRSKA, PORADI_DOKOV");
}

void TFormVyrCisCreate::PripojitNaExistRadky()
{
    const QString sql = SqlVolnychRadku(FDoklad.KodTridy());
    if (sql.isEmpty()) {
        PrihlasenyUzivatel().MsgError(QStringLiteral("Nelze určit ID dokladu, jehož je obsah součástí"), FDoklad.GetId(), 0,
                            kve_0, FDoklad.Nazev());
        FVseZpracovano = false;
        return;
    }
    // The ids are all read and the reader is gone before the first row is changed. Surplus free
    // rows stay as they are; a failed read creates nothing.
    QStringList volne;
    try {
        TKCteni cteni(&PripojenaSession(), sql,
                      {SQLArgId(QStringLiteral("IdDokladu"), FDoklad.GetId()),
                       SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId())});
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            volne << data.Fields()[0]->AsString();
    } catch (std::exception& e) {
        FVseZpracovano = false;
        ZpracujVyjimku(e, nullptr, QStringLiteral("PripojitNaExistRadky"));
        return;
    }
    VytvorPredmety(volne, false, QStringLiteral("PripojitNaExistRadky"));
}

void TFormVyrCisCreate::VytvoritNoveRadky()
{
    // The full check runs again, so a number taken since the first check stops the run before
    // anything is created.
    if (!KontrolaCisel(false)) {
        PrihlasenyUzivatel().MsgWarning(QStringLiteral("Není regulerně zadán požadovaný počet výrobních čísel,\r\n"
                                             "nebude se nic vytvářet."),
                              FDoklad.GetId(), 0, kve_0, FDoklad.Nazev());
        FVseZpracovano = false;
        return;
    }
    VytvorPredmety({}, true, QStringLiteral("VytvoritNoveRadky"));
}
