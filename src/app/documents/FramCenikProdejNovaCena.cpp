/*
 * Shows the prices of one product in one sales price list, proposes a new selling price valid from
 * a chosen date and writes it. SetProdukt and SetCenik supply the two objects, and nothing is read
 * until both have an id. RefreshData then reads the prices, obtains the proposal, fills the
 * controls and ends in RefrMarze, which recomputes the margins from the fields and edits without a
 * database call. The current price and the recalculation both go through the session's helper
 * stored procedure, so its outputs must be taken before it is set up for the next call. The two
 * save handlers write and then run RefreshData again, so the figures shown come from the database.
 */
#include "app/documents/FramCenikProdejNovaCena.h"

#include "app/documents/KSluzbyDokladu.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/FormatUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KLabely.h"
#include "visual/controls/KSpecialPickers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

namespace {

// A base price has to be strictly above this to be used as a divisor.
constexpr double ZakladPocita = 0.0001;

// Tells whether a margin can be computed on this base. Zero, which also stands for a price that is
// NULL or was not read, and negative bases are refused.
bool Pocita(Currency zaklad)
{
    return zaklad.ToDouble() > ZakladPocita;
}

// Percentage by which cena exceeds zaklad: 120 on a base of 100 gives 20, and 80 gives -20. It
// divides without a check, so the caller must first rule out a zero base, by Pocita or by a
// comparison with zero.
double Marze(Currency cena, Currency zaklad)
{
    return cena.ToDouble() / zaklad.ToDouble() * 100 - 100;
}

// Builds an empty value label owned by rodic. The minimum width keeps the columns from collapsing
// while the labels have no text.
TKLabel* Hodnota(QWidget* rodic, Qt::Alignment zarovnani = Qt::AlignRight)
{
    auto* label = new TKLabel(rodic);
    label->setAlignment(zarovnani | Qt::AlignVCenter);
    label->setMinimumWidth(80);
    return label;
}

// Passes a price as a floating-point SQL argument, the same type in which NactiProdukt reads
// prices back.
TKSQLArg Cislo(const QString& jmeno, Currency hodnota)
{
    return TKSQLArg{jmeno, hodnota.ToDouble(), KT_FLOAT};
}

// Only the text colour changes; the rest of the label's palette is copied and kept.
void NastavBarvu(QLabel* label, const QColor& barva)
{
    QPalette paleta = label->palette();
    paleta.setColor(QPalette::WindowText, barva);
    label->setPalette(paleta);
}

} // namespace

TFrameCenikProdejNovaCena::TFrameCenikProdejNovaCena(QWidget* parent) : QFrame(parent)
{
    auto* mrizka = new QGridLayout(this);
    auto popisek = [this](const QString& text) { return new QLabel(text, this); };
    mrizka->addWidget(popisek(QStringLiteral("  Nyní  ")), 0, 2);
    mrizka->addWidget(popisek(QStringLiteral("  Dále  ")), 0, 3);

    FLbSkladCena = Hodnota(this);
    FMarSkl = Hodnota(this);
    FMaSkl = Hodnota(this);
    mrizka->addWidget(popisek(QStringLiteral("Aktuální skladová cena")), 1, 0);
    mrizka->addWidget(FLbSkladCena, 1, 1);

    FLblPredpoklNakupCena = popisek(QStringLiteral("Předpokládaná nákupní cena"));
    FLbPredpNak = Hodnota(this);
    // This edit shares a cell with the label FLbPredpNak. SetPredpNakEditovatelna shows one or the
    // other, and the label is the one visible at the start.
    FEdPrNak = new TKEdit(this);
    FEdPrNak->SetUserDataType(k_uCurrency);
    FEdPrNak->hide();
    FBtnSavePredpNak = new QPushButton(QStringLiteral("Uložit"), this);
    FBtnSavePredpNak->hide();
    FMarNak = Hodnota(this);
    FMaNak = Hodnota(this);
    auto* predpNak = new QHBoxLayout;
    predpNak->addWidget(FLbPredpNak);
    predpNak->addWidget(FEdPrNak);
    predpNak->addWidget(FBtnSavePredpNak);
    mrizka->addWidget(FLblPredpoklNakupCena, 2, 0);
    mrizka->addLayout(predpNak, 2, 1);

    FLbNakupPrim = Hodnota(this);
    FMarPrim = Hodnota(this);
    FMaPrim = Hodnota(this);
    mrizka->addWidget(popisek(QStringLiteral("Nákup.ceníková prim.dodav.")), 3, 0);
    mrizka->addWidget(FLbNakupPrim, 3, 1);

    // Both arrays and the hints follow the order of the grid rows: stock price, expected purchase
    // price, supplier's price. Index 0 lands in row 1, because row 0 holds the headings.
    TKLabel* const nyni[] = {FMarSkl, FMarNak, FMarPrim};
    TKLabel* const dale[] = {FMaSkl, FMaNak, FMaPrim};
    const QString hinty[] = {
        QStringLiteral("Aktuální marže ceníkové ceny vztažená ke skladové ceně "),
        QStringLiteral("Aktuální marže ceníkové ceny vztažená k předpokládané nákupní ceně  evidované u produktu"),
        QStringLiteral("Aktuální marže ceníkové ceny vztažená k předpokládané nákupní ceně v ceníku primárního dodavatele")};
    for (int i = 0; i < 3; ++i) {
        nyni[i]->setToolTip(hinty[i]);
        dale[i]->setToolTip(hinty[i]);
        mrizka->addWidget(nyni[i], i + 1, 2);
        mrizka->addWidget(dale[i], i + 1, 3);
    }

    FLblAktualProdCena = popisek(QStringLiteral("Prodejní cena v ceníku"));
    FLblAktProdCena = Hodnota(this);
    mrizka->addWidget(FLblAktualProdCena, 4, 0);
    mrizka->addWidget(FLblAktProdCena, 4, 1);

    FFormaNavrhu = new QComboBox(this);
    // The order must match TFormaNavrhu, since its values are used directly as the combo's index.
    FFormaNavrhu->addItems({QStringLiteral("Návrh dle předpisu"), QStringLiteral("Moje konstanta")});
    FEditNavrh = new TKEdit(this);
    FEditNavrh->SetUserDataType(k_uFixed);
    FEditNavrh->SetUserFixedLength(FDecCena);
    mrizka->addWidget(FFormaNavrhu, 5, 0);
    mrizka->addWidget(FEditNavrh, 5, 1);

    FDatum = new TKSpecialDatePicker(this);
    // The date is set before OnChange is attached, so this first assignment cannot start a
    // refresh.
    FDatum->SetDate(Date());
    FBtnSaveCena = new QPushButton(QStringLiteral("Zapsat"), this);
    FBtnUkazVypocet = new QPushButton(QStringLiteral("Info"), this);
    mrizka->addWidget(popisek(QStringLiteral("Navržená cena bude platit od")), 6, 0);
    mrizka->addWidget(FDatum, 6, 1);
    mrizka->addWidget(FBtnSaveCena, 6, 2);
    mrizka->addWidget(FBtnUkazVypocet, 6, 3);
    mrizka->setRowStretch(7, 1);

    // The activated signal comes only from the user's choice, not from setCurrentIndex, which is
    // why SetFormaNavrhu calls RefreshData itself.
    connect(FFormaNavrhu, &QComboBox::activated, this, [this] { RefreshData(); });
    FDatum->OnChange = [this](QObject*) { RefreshData(); };
    // A price typed by hand only needs new margins. A full refresh here would, with the proposal
    // by rule selected, replace the typed price with the calculated one. FNavrh is updated first
    // because RefrMarze uses it for the percentage and the colour.
    FEditNavrh->OnChangeOnExit = [this](QObject*) {
        FNavrh = HodnotaEditu(FEditNavrh);
        RefrMarze();
    };
    FEdPrNak->OnChangeOnExit = [this](QObject*) { RefrMarze(); };
    connect(FBtnSaveCena, &QPushButton::clicked, this, [this] { BitBtnSaveCenaClick(); });
    connect(FBtnSavePredpNak, &QPushButton::clicked, this, [this] { BitBtnSavePredpNakCenaClick(); });
    connect(FBtnUkazVypocet, &QPushButton::clicked, this, [this] { BtnUkazVypocetClick(); });
    // The filter catches Page Up and Page Down on the save button, so the user can step through
    // records without leaving it.
    FBtnSaveCena->installEventFilter(this);
}

TFrameCenikProdejNovaCena::~TFrameCenikProdejNovaCena() = default;

// ---- Set-up -------------------------------------------------------------------------------

void TFrameCenikProdejNovaCena::SetCenik(const TKDatObjekt* cenik)
{
    // The old id is kept because Assign overwrites the object, and the comparison below needs
    // both.
    const QString bylo = FCenik.GetId();
    if (cenik)
        FCenik.Assign(cenik);
    else
        FCenik.Clear();
    // The same price list set again costs no reading. Without an id there is nothing to read, and
    // MaData then turns away refreshes and writes as well.
    if (FCenik.GetId() == bylo || FCenik.GetId().isEmpty())
        return;
    RefreshData();
    NastavPravo();
}

// Rights are checked for the price list, not for the product, so this runs when the list changes.
void TFrameCenikProdejNovaCena::NastavPravo()
{
    // Starts as refused: if the query throws, the frame ends up disabled rather than editable.
    bool pravo = false;
    try {
        pravo = PripojenaSession().PravoObjctUziv(FCenik.GetId(), TKSQLConnection::PristupZapis, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetCenik"));
    }
    FFormaNavrhu->setEnabled(pravo);
    FEditNavrh->SetReadOnly(!pravo);
    FDatum->SetReadOnly(!pravo);
    FEdPrNak->SetReadOnly(!pravo);
    FBtnSaveCena->setEnabled(pravo);
    FBtnSavePredpNak->setEnabled(pravo);
    // Disabling the frame also covers the controls not named above, such as the Info button.
    setEnabled(pravo);
}

void TFrameCenikProdejNovaCena::SetProdukt(const TKDatObjekt* produkt)
{
    if (produkt)
        FProdukt.Assign(produkt);
    else
        FProdukt.Clear();
    // Unlike SetCenik, this refreshes even for the same product, so a caller can use it to reload
    // changed data.
    RefreshData();
    const auto* globInfo = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    // FDecCena is known only after RefreshData has read the product, so the edit's decimals are
    // adjusted afterwards, and only where the global setting PocetMistAlter is on. The value is
    // set again so that it is shown with the new number of decimals.
    if (globInfo && globInfo->PocetMistAlter && FEditNavrh->UserFixedLength() != FDecCena) {
        FEditNavrh->SetUserFixedLength(FDecCena);
        FEditNavrh->SetUserValue(FNavrh.ToDouble());
    }
}

// Swaps the read-only label for the edit with its save button. RefrMarze also looks at this flag
// to decide which purchase price the future margin uses, and BitBtnSaveCenaClick to decide whether
// to save that price too.
void TFrameCenikProdejNovaCena::SetPredpNakEditovatelna(bool value)
{
    FPredpNakEditovatelna = value;
    FEdPrNak->setVisible(value);
    FBtnSavePredpNak->setVisible(value);
    FLbPredpNak->setVisible(!value);
    const Qt::Alignment zarovnani = (value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    FLbSkladCena->setAlignment(zarovnani);
    FLbNakupPrim->setAlignment(zarovnani);
    FLblPredpoklNakupCena->setText(value ? QStringLiteral("Předpokl.nákupní cena")
                                         : QStringLiteral("Předpokládaná nákupní cena"));
}

TDateTime TFrameCenikProdejNovaCena::DatumPlatnosti() const
{
    // Drops the time of day, the fractional part: 45000.75 becomes 45000. Reading and writing then
    // work with the same whole day.
    return std::floor(FDatum->Date());
}

void TFrameCenikProdejNovaCena::SetDatumPlatnosti(TDateTime datum)
{
    FDatum->SetDate(datum);
    RefreshData();
}

void TFrameCenikProdejNovaCena::SetFormaNavrhu(TFormaNavrhu forma)
{
    // Does not emit activated, hence the explicit refresh below.
    FFormaNavrhu->setCurrentIndex(forma);
    RefreshData();
}

// ---- Reading ----------------------------------------------------------------------------

bool TFrameCenikProdejNovaCena::MaData() const
{
    // Guards the refresh, both writes and the info message, which all need the two ids.
    return !FProdukt.GetId().isEmpty() && !FCenik.GetId().isEmpty();
}

// An edit without a valid value counts as zero.
Currency TFrameCenikProdejNovaCena::HodnotaEditu(TKEdit* edit) const
{
    const QVariant hodnota = edit->UserValue();
    return hodnota.isValid() ? Currency::FromDouble(hodnota.toDouble()) : Currency();
}

// Shows two decimals whatever FDecCena says; that setting applies to the proposal's edit only.
QString TFrameCenikProdejNovaCena::Castka(Currency castka) const
{
    return FormatFloat(QStringLiteral("#,##0.00"), castka.ToDouble());
}

// Reads the product's own data in one query. It must run before NactiCenuDodavatele, which needs
// the primary supplier's id from here.
void TFrameCenikProdejNovaCena::NactiProdukt()
{
    TKHostVars vars({SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId())});
    vars.AddOutput(QStringLiteral("CenaProdp"), KT_FLOAT);
    vars.AddOutput(QStringLiteral("DecCena"), KT_INT32);
    vars.AddOutput(QStringLiteral("DecMnoz"), KT_INT32);
    vars.AddOutput(QStringLiteral("IdPrimDod"), KT_STRING, 20);
    vars.AddOutput(QStringLiteral("SklCena"), KT_FLOAT);
    // The stock price over all the product's warehouses.
    ProvedHostSQL(&PripojenaSession(),
                  QStringLiteral("SELECT CENA_PREDP_NAK_PRODU, DEC_CENA_PRODU, DEC_MNOZ_PRODU, "
                                 "BigInt2Str(ID_PRIM_DODAVATEL_PRODU), Dej_Skl_Cenu(-1, ID_PRODU) \r\n"
                                 "  into :CenaProdp, :DecCena, :DecMnoz, :IdPrimDod, :SklCena \r\n"
                                 "  from TPRODU \r\n where ID_PRODU = :<IdProdu"),
                  vars);
    // Values are addressed by position, and position 0 is the input IdProdu, so the outputs start
    // at 1 in the order they were added. A new variable added in between shifts these indexes.
    // NULL becomes zero, which Pocita later refuses as a base.
    auto castka = [&vars](int i) {
        return vars.Value(i).isNull() ? Currency() : Currency::FromDouble(vars.Value(i).toDouble());
    };
    FPredpNakCena = castka(1);
    // A product without a set number of decimals gets two.
    FDecCena = vars.Value(2).isNull() ? 2 : vars.Value(2).toInt();
    FDecMnoz = vars.Value(3).isNull() ? 2 : vars.Value(3).toInt();
    FIdPrimDodavatel = vars.Value(4).toString().trimmed();
    FSkladCena = castka(5);
}

void TFrameCenikProdejNovaCena::NactiCenuDodavatele()
{
    // Cleared first, so that a product without a primary supplier does not keep the price list
    // found for the previous one.
    FIdNakCenik.clear();
    if (FIdPrimDodavatel.isEmpty())
        return;
    TKSQLConnection& session = PripojenaSession();
    const TKSQLArg produkt = SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId());
    // Works in two steps: first the supplier's purchase price list for this product, then the
    // price in it on the chosen date. If either the supplier or the list is absent,
    // FCenaDodavatele stays at the zero set by RefreshData and its margins stay blank.
    FIdNakCenik = session.DejSQLStr(QStringLiteral("SET :Result = BigInt2Str(Cen_dej_nak_cenik(:<IdProdu, :<IdDodav, "
                                                   "null))"),
                                    QString(), {produkt, SQLArgId(QStringLiteral("IdDodav"), FIdPrimDodavatel)});
    if (FIdNakCenik.isEmpty())
        return;
    FCenaDodavatele = session.DejSQLCurrency(
        QStringLiteral("SET :Result = Cen_dej_nak_cenik_cenu(:<IdProdu, :<IdCeniku, \"NAK\", null, :<Datum)"),
        Currency(),
        {produkt, SQLArgId(QStringLiteral("IdCeniku"), FIdNakCenik),
         SQLArgDate(QStringLiteral("Datum"), ToQDateTime(DatumPlatnosti()).date())});
}

// Asks for the selling price in this price list on the chosen date, for a quantity of one.
void TFrameCenikProdejNovaCena::NactiAktualniCenu()
{
    TKSQLQuovaStoredProc* proc = PripojenaSession().StProcPomocny();
    proc->SetProcName(QStringLiteral("Cen_Dej_Prod_Cenu_Ext"));
    // The helper object is reused for different procedures, so the values are cleared before the
    // inputs are filled.
    for (int i = 0; i < proc->Params()->Count(); ++i)
        (*proc->Params())[i]->Clear();
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(FProdukt.GetId()));
    proc->ParamByName(QStringLiteral("DtUskutecneni"))->SetAsDateTime(ToQDateTime(DatumPlatnosti()));
    proc->ParamByName(QStringLiteral("IdPrefCeniku"))->SetValue(IdNaCislo(FCenik.GetId()));
    proc->ParamByName(QStringLiteral("ZpVolby"))->SetAsInteger(0);
    proc->ParamByName(QStringLiteral("Mnozstvi"))->SetAsCurrency(Currency(1));
    proc->Execute();
    FAktualniCena = proc->ParamByName(QStringLiteral("Cena"))->AsCurrency();
}

// Runs the price calculation and leaves its results in the helper's output parameters. NactiNavrh
// and BtnUkazVypocetClick read them there, so no other procedure may be set on the helper in
// between.
void TFrameCenikProdejNovaCena::PrepocitejPredpis()
{
    TKSQLQuovaStoredProc* proc = PripojenaSession().StProcPomocny();
    proc->SetProcName(QStringLiteral("Cen_prepocti_CnPro_cenu"));
    for (int i = 0; i < proc->Params()->Count(); ++i)
        (*proc->Params())[i]->Clear();
    proc->ParamByName(QStringLiteral("IdProduktu"))->SetValue(IdNaCislo(FProdukt.GetId()));
    proc->ParamByName(QStringLiteral("IdProdCeniku"))->SetValue(IdNaCislo(FCenik.GetId()));
    proc->ParamByName(QStringLiteral("DatumPlatnosti"))->SetAsDateTime(ToQDateTime(DatumPlatnosti()));
    // Both flags go in as false; a new price is written by the INSERT in BitBtnSaveCenaClick.
    proc->ParamByName(QStringLiteral("Naostro"))->SetAsBoolean(false);
    proc->ParamByName(QStringLiteral("ForceWrite"))->SetAsBoolean(false);
    proc->Execute();
}

void TFrameCenikProdejNovaCena::NactiNavrh()
{
    // RefreshData has just zeroed FNavrh but not the edit, so the user's constant is taken back
    // from there and survives a change of date or product.
    if (FFormaNavrhu->currentIndex() == fnMojeKonstanta) {
        FNavrh = HodnotaEditu(FEditNavrh);
        return;
    }
    try {
        PrepocitejPredpis();
        FNavrh = PripojenaSession().StProcPomocny()->ParamByName(QStringLiteral("CenaVysl"))->AsCurrency();
    } catch (std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(
            QStringLiteral("TFrameCenikProdejNovaCena.RefreshData\r\n\r\n") + DejTextVyjimky(e));
        // After a failed calculation the price already in the edit stays as the proposal.
        FNavrh = HodnotaEditu(FEditNavrh);
    }
}

void TFrameCenikProdejNovaCena::RefreshData()
{
    if (!MaData())
        return;
    // Zeroed before reading, so that a failure leaves no price of the previous product. If the
    // supplier's lookup throws, for instance, the stock price is already read, while the
    // supplier's and the current price stay zero.
    FSkladCena = FPredpNakCena = FCenaDodavatele = FAktualniCena = FNavrh = Currency();
    try {
        NactiProdukt();
        NactiCenuDodavatele();
        NactiAktualniCenu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshData"));
    }
    // Stands outside the try block above, so a proposal is obtained even when one of the reads
    // failed.
    NactiNavrh();
    FLbSkladCena->setText(Castka(FSkladCena));
    FLbPredpNak->setText(Castka(FPredpNakCena));
    // A purchase price typed but not saved is replaced here by the stored one.
    FEdPrNak->SetUserValue(FPredpNakCena.ToDouble());
    FLbNakupPrim->setText(Castka(FCenaDodavatele));
    FLblAktProdCena->setText(Castka(FAktualniCena));
    FEditNavrh->SetUserValue(FNavrh.ToDouble());
    RefrMarze();
}

// Returns an empty text when the base does not count, so the cell stays blank instead of showing a
// meaningless percentage.
QString TFrameCenikProdejNovaCena::TextMarze(Currency cena, Currency zaklad)
{
    if (!Pocita(zaklad))
        return QString();
    return FormatFloat(QStringLiteral("0.00"), Marze(cena, zaklad)) + QStringLiteral(" %");
}

// Fills the column of present margins from the current price and the column of future ones from
// the proposal's edit. It also runs when either edit is left, so it must work from what is already
// loaded.
void TFrameCenikProdejNovaCena::RefrMarze()
{
    const Currency nula;
    QString popis = QStringLiteral("Prodejní cena v ceníku");
    if (FAktualniCena != nula && FNavrh != nula) {
        // The proposal is the base here: a current price of 120 against a proposal of 100 shows
        // (+20.00%). The minus sign comes from the number itself, so only the plus is added.
        const double zmena = Marze(FAktualniCena, FNavrh);
        popis += QStringLiteral(" (") + (zmena >= 0 ? QStringLiteral("+") : QString())
                 + FormatFloat(QStringLiteral("0.00"), zmena) + QStringLiteral("%)");
    }
    FLblAktualProdCena->setText(popis);

    QColor barva = palette().color(QPalette::WindowText);
    // The colour is judged on the stock price, or on the stored expected purchase price when there
    // is no usable stock price.
    const Currency zaklad = Pocita(FSkladCena) ? FSkladCena : FPredpNakCena;
    if (FAktualniCena != nula && Pocita(zaklad)) {
        const double nyni = Marze(FAktualniCena, zaklad);
        const double dale = Marze(FNavrh, zaklad);
        // Small differences keep the normal colour; the margins must differ by more than a tenth
        // of the future one. With 30 now and 20 next the difference of 10 exceeds 2, so the label
        // turns green; with 20 and 30 it turns red; with 20 and 21 the difference of 1 is below
        // 2.1 and nothing changes.
        if (dale != 0 && std::abs(nyni - dale) > std::abs(dale / 10))
            barva = dale <= nyni ? QColor(Qt::darkGreen) : QColor(Qt::red);
    }
    // Called on every pass, also with the default colour, so that an earlier green or red is
    // removed.
    NastavBarvu(FLblAktualProdCena, barva);

    FMarSkl->setText(TextMarze(FAktualniCena, FSkladCena));
    FMarNak->setText(TextMarze(FAktualniCena, FPredpNakCena));
    FMarPrim->setText(TextMarze(FAktualniCena, FCenaDodavatele));
    const Currency navrh = HodnotaEditu(FEditNavrh);
    FMaSkl->setText(TextMarze(navrh, FSkladCena));
    // While the purchase price is editable, the typed value is used before it is saved, so its
    // effect on the margin shows at once.
    FMaNak->setText(TextMarze(navrh, FPredpNakEditovatelna ? HodnotaEditu(FEdPrNak) : FPredpNakCena));
    FMaPrim->setText(TextMarze(navrh, FCenaDodavatele));
}

// ---- Writing ----------------------------------------------------------------------------

void TFrameCenikProdejNovaCena::UlozPredpNakCenu()
{
    // Does not catch errors; both callers run it inside their own try block.
    PripojenaSession().ProvedSQL(QStringLiteral("UPDATE TPRODU SET CENA_PREDP_NAK_PRODU = :<CenaPredpNakup where ID_PRODU = "
                                       ":<IdProdu"),
                        {Cislo(QStringLiteral("CenaPredpNakup"), HodnotaEditu(FEdPrNak)),
                         SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId())});
}

void TFrameCenikProdejNovaCena::BitBtnSaveCenaClick()
{
    if (!MaData())
        return;
    try {
        TKSQLConnection& session = PripojenaSession();
        TKBaseUser* uzivatel = DejUzivatele();
        // A new price hangs on the record joining this product to this price list, so its id has
        // to be found first.
        const QString radek = session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_CNPOB) from TCNPOB where ID_CNPRO_CNPOB = :<IdCeniku "
                           "and ID_PRODU_CNPOB = :<IdProdu )"),
            QString(),
            {SQLArgId(QStringLiteral("IdCeniku"), FCenik.GetId()), SQLArgId(QStringLiteral("IdProdu"), FProdukt.GetId())});
        // Without that record nothing is written, not even the purchase price, and the display is
        // left as it was.
        if (radek.isEmpty()) {
            if (uzivatel)
                uzivatel->MsgWarning(QStringLiteral("Není nalezeno ID_CNPOB!!"), FCenik.GetId(), 0, kve_0, FCenik.Nazev());
            return;
        }
        // Takes the price from the edit, so a calculated proposal corrected by hand is saved as
        // corrected.
        FNavrh = HodnotaEditu(FEditNavrh);
        // A price equal to the one valid on the chosen date adds no new row; the user only gets a
        // message. The purchase price below is still saved in that case.
        if (FNavrh != FAktualniCena) {
            session.ProvedSQL(QStringLiteral("INSERT into TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC)\r\n"
                                             "       values      (:<IdCnpob,   :<DtStart,       :<Cena);"),
                              {SQLArgId(QStringLiteral("IdCnpob"), radek),
                               SQLArgDate(QStringLiteral("DtStart"), ToQDateTime(DatumPlatnosti()).date()),
                               Cislo(QStringLiteral("Cena"), FNavrh)});
        } else if (uzivatel) {
            uzivatel->MsgInfo(QStringLiteral("Shodná cena - nezapisuje se !"), FCenik.GetId(), 0, 0, kve_0,
                              FCenik.Nazev());
        }
        // Reached only if the INSERT did not throw, so a failed price change leaves the purchase
        // price alone too.
        if (FPredpNakEditovatelna)
            UlozPredpNakCenu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnSaveCenaClick"));
    }
    // Runs after a failure as well, which brings the display back to the stored state. The
    // surroundings are notified only after this frame has reloaded.
    RefreshData();
    if (OnRefreshOkoli)
        OnRefreshOkoli(this);
}

// Saves just the expected purchase price on the product. The refresh matters because the
// calculated proposal is obtained anew after the change.
void TFrameCenikProdejNovaCena::BitBtnSavePredpNakCenaClick()
{
    if (!MaData())
        return;
    try {
        UlozPredpNakCenu();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BitBtnSavePredpNakCenaClick"));
    }
    RefreshData();
}

bool TFrameCenikProdejNovaCena::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FBtnSaveCena && event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        // Only Shift, Ctrl and Alt count as modifiers, so Page Up and Page Down from the numeric
        // keypad work too.
        const bool bezModifikatoru =
            !(klavesa->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        // A local copy that the handler can set to zero to say it has used the key. Zero stops the
        // event here; any other value lets it go on to the button.
        int kod = klavesa->key();
        if (bezModifikatoru && kod == Qt::Key_PageUp && OnGoPrevRec) {
            OnGoPrevRec(this, kod);
            return kod == 0;
        }
        if (bezModifikatoru && kod == Qt::Key_PageDown && OnGoNextRec) {
            OnGoNextRec(this, kod);
            return kod == 0;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// ---- Info -------------------------------------------------------------------------------

void TFrameCenikProdejNovaCena::BtnUkazVypocetClick()
{
    if (!MaData())
        return;
    try {
        // Runs the calculation again even when the user works with a constant, so the message
        // describes the rule's result and not the price in the edit.
        PrepocitejPredpis();
        TKSQLConnection& session = PripojenaSession();
        TKSQLQuovaStoredProc* proc = session.StProcPomocny();
        auto param = [proc](const char* jmeno) { return proc->ParamByName(QLatin1String(jmeno)); };
        // Turns a stored code into its readable text through the database's code lists.
        auto textCiselniku = [&session](const char* ciselnik, const QString& klic) {
            return session.DejSQLStr(QStringLiteral("SET :Result = Dej_Text_Ciselnik(:<Ciselnik, :<Klic)"), QString(),
                                     {SQLArgText(QStringLiteral("Ciselnik"), QLatin1String(ciselnik)),
                                      SQLArgText(QStringLiteral("Klic"), klic)});
        };
        const QString zakladna = param("Zakladna")->AsString();
        const QString metoda = param("Metoda")->AsString();
        const QString pomlcka = QStringLiteral("- ");
        QStringList radky;
        // The empty strings in the list become blank lines that separate the parts of the message.
        radky << QStringLiteral("Test přepočtu ceny pro ")
                     + (FProdukt.DatovaTrida() ? FProdukt.DatovaTrida()->Nazev() : FProdukt.KodTridy())
              << FProdukt.Nazev() << QString() << QStringLiteral("Cílový ceník: ") + FCenik.Nazev()
              << pomlcka + QStringLiteral("Platnost bude od: ") + DateToStr(DatumPlatnosti())
              << pomlcka + QStringLiteral("Vypočtená cena: ") + Castka(param("CenaVysl")->AsCurrency()) << QString()
              << QStringLiteral("Vstupní informace");
        // NULL is turned into an empty text, which leaves out the line with the purchase price
        // list's name.
        const QString idNakCeniku = param("IdNakCeniku")->IsNull() ? QString() : param("IdNakCeniku")->AsString();
        // The list's name is shown only for these three bases, and only when the calculation
        // returned a list.
        if (!idNakCeniku.isEmpty()
            && (zakladna == QLatin1String("CNC") || zakladna == QLatin1String("HNC") || zakladna == QLatin1String("DPC")))
            radky << pomlcka
                         + session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT where "
                                                            "ID_OBJCT = :<IdCeniku)"),
                                             QString(), {SQLArgId(QStringLiteral("IdCeniku"), idNakCeniku)});
        // The label of the parameter follows the method: an amount for ABS, a coefficient for PRO
        // and a general wording for any other code.
        radky << pomlcka + QStringLiteral("Základna: ") + textCiselniku("ZAKLAD_PPPCC", zakladna) + QStringLiteral(" ")
                     + Castka(param("CenaZakl")->AsCurrency())
              << pomlcka + QStringLiteral("Metoda přepočtu: ") + textCiselniku("METODA_PPPCC", metoda)
              << pomlcka
                     + (metoda == QLatin1String("ABS")   ? QStringLiteral("Částka")
                        : metoda == QLatin1String("PRO") ? QStringLiteral("Koeficient")
                                                         : QStringLiteral("Parametr přepočtu"))
                     + QStringLiteral(": ") + FloatToStr(param("Parametr")->AsFloat());
        if (TKBaseUser* uzivatel = DejUzivatele())
            uzivatel->MsgInfo(radky.join(QStringLiteral("\r\n")), FProdukt.GetId(), 0, 0, kve_0, FProdukt.Nazev());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnUkazVypocetClick"));
    }
}
