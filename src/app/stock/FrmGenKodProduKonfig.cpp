/*
 * Lets the user compose a product code from lists, or shows an existing code as choices in them. A
 * change in a widget goes to the inherited VisualChange, and SlozKod builds the code from the
 * widgets; RozlozKod goes the other way and spreads a code over them. FSkladam and FRozkladam mark
 * the direction at work, because setting a widget from code fires the same signals as a user's
 * choice. The area governs shapes, materials, trim and logos, which ObnovSeznamy keeps in line.
 * SetDataSet and SetIdSablony belong before SetKodProduktu, since FOem and FKratka affect how a
 * code is read.
 */
#include "app/stock/FrmGenKodProduKonfig.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/dialogs/TMemoTiskDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace KKodKonfigurator;

namespace {

TKSQLConnection& SpojeniKonfiguratoru()
{
    return TDbZakl::Current().WDbLumravia();
}

// Compares the setting trimmed and without regard to case, so stray blanks or other capitals in it
// still switch the generator on.
bool ZapnutNastavenim()
{
    return TDbZakl::Current()
               .GlobInfo()
               .DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("GENERATOR_KODU"))
               .trimmed()
               .compare(NazevGeneratoru, Qt::CaseInsensitive) == 0;
}

// Reads the whole catalogue afresh on each call and trims every field, so that codes padded with
// blanks in the database still match. Exceptions go to the caller: NactiKatalog catches them,
// JeProSablonu lets them through.
TKatalog CtiKatalog()
{
    TKatalog katalog;
    TKWQuery dotaz;
    dotaz.SetConnection(&SpojeniKonfiguratoru());
    dotaz.SetCommandText(SqlKatalog);
    dotaz.Open();
    for (dotaz.First(); !dotaz.Eof(); dotaz.Next()) {
        const auto pole = [&](const char* jmeno) { return dotaz.FieldByName(QLatin1String(jmeno))->AsString().trimmed(); };
        katalog.Polozky.push_back(
            {pole("DRUH_PRKON"), pole("OBLAST_PRKON"), pole("KOD_PRKON"), pole("TEXT_PRKON"), pole("PARAM_PRKON")});
    }
    return katalog;
}

// Code/text pairs of a fixed list, the code as the item's data.
void Napln(QComboBox* combo, const std::vector<TPolozka>& polozky)
{
    // The chosen code is remembered before clear() drops it, so that a refill keeps the user's
    // choice where the new list still has it.
    const QString puvodni = combo->currentData().toString();
    combo->clear();
    for (const TPolozka& p : polozky)
        combo->addItem(p.Text.isEmpty() ? p.Kod : p.Text, p.Kod);
    // A combo selects its first entry by itself when it is filled from empty. This line puts the
    // old choice back, or sets index -1 when the code is not in the new list, so nothing gets
    // chosen unasked.
    combo->setCurrentIndex(combo->findData(puvodni));
}

QString Hodnota(const QComboBox* combo)
{
    return combo->currentData().toString();
}

void NastavHodnotu(QComboBox* combo, const QString& kod)
{
    combo->setCurrentIndex(combo->findData(kod));
}

// Turns the combo's key for "undefined" into an empty string, so that a code-list combo reports no
// choice in the same way as the plain combos do through Hodnota.
QString HodnotaCiselniku(const TKComboCiselnik* combo)
{
    const QString hodnota = combo->Hodnota().trimmed();
    return hodnota == combo->NeurcenyKlic() ? QString() : hodnota;
}

// The chosen entry's text; none while nothing is chosen.
QString TextCiselniku(const TKComboCiselnik* combo)
{
    return HodnotaCiselniku(combo).isEmpty() ? QString() : combo->currentText();
}

} // namespace

TFormGenKodProduKonfigurator::TFormGenKodProduKonfigurator(QWidget* owner) : TKFormGenKodProdu(owner)
{
    setObjectName(QStringLiteral("FormGenKodProduKonfigurator"));
    setWindowTitle(QStringLiteral("Generátor kódu produktu"));
    SetPosition(TPosition::poOwnerFormCenter);
    // Makes a plain combo whose every index change, by the user or by code, ends in VisualChange.
    // Code that fills or sets such a combo therefore has to hold FRozkladam meanwhile.
    const auto combo = [this](const char* jmeno) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(jmeno));
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, c] { VisualChange(c); });
        return c;
    };
    const auto ciselnik = [this](const char* jmeno, const QString& kod) {
        auto* c = new TKComboCiselnik(this);
        c->setObjectName(QLatin1String(jmeno));
        // Nothing is chosen until the user chooses: the code keeps "?" there.
        c->SetPovinny(false);
        c->SetJmenoCiselniku(kod);
        c->Loaded();
        // Connected only after Loaded, so the first fill does not reach VisualChange while widgets
        // created further down are still null.
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, c] { VisualChange(c); });
        return c;
    };
    FOblast = combo("KLoCoOblast");
    FTvarCiselnik = ciselnik("KCoCisTvar", QStringLiteral("S2_KOD_PROD"));
    FTvarSablony = combo("KLoCoTvarSablony");
    FBarva = ciselnik("KCoCisBarva", QStringLiteral("BARVY"));
    FMaterial = combo("KLoCoMaterial");
    FTopologie = combo("KLoCoTopologie");
    FLem = combo("KLoCoLem");
    FLogo = combo("KLoCoLogo");
    FLase = combo("KLoCoLase");
    FFolie = combo("KLoCoFolie");
    FFixacni = new QCheckBox(QStringLiteral("Fixační prvky"), this);
    FFixacni->setObjectName(QStringLiteral("ChBoxFixacniPrvky"));
    connect(FFixacni, &QCheckBox::toggled, this, [this] { VisualChange(FFixacni); });
    FVarianta = new QLineEdit(this);
    FVarianta->setObjectName(QStringLiteral("EdVarianta"));
    FVarianta->setMaxLength(2);
    // textEdited fires only on typing, not on setText, so RozlozKod can write the variant without
    // being called back. The other inputs have no such signal here and rely on FRozkladam.
    connect(FVarianta, &QLineEdit::textEdited, this, [this] { VisualChange(FVarianta); });

    FLblTvar = new QLabel(QStringLiteral("<a href=\"#\">Tvar</a>"), this);
    FLblTvar->setObjectName(QStringLiteral("LblTvar"));
    connect(FLblTvar, &QLabel::linkActivated, this, [this] { LblTvarClick(); });
    // The shape sets, offered on "Tvar" and on both shape combos.
    auto* sady = new QActionGroup(this);
    // The order A, D, O, Z must stay the same as in the array poradi of ZobrazTvary, which
    // addresses FAkceSad by the same index; otherwise the check mark would land on the wrong menu
    // item. A fifth set would need a larger FAkceSad and new bounds in both loops.
    const struct {
        TSadaTvaru Sada;
        const char* Text;
    } volby[] = {{TSadaTvaru::A, "Tvary pro AFM výrobky (Sekce 2)"},
                 {TSadaTvaru::D, "Sada tvarů podle aplikační logiky"},
                 {TSadaTvaru::O, "Tvary pro OEM výrobky (Sekce 1)"},
                 {TSadaTvaru::Z, "Šablony pro zakázkovou výrobu"}};
    for (int i = 0; i < 4; ++i) {
        FAkceSad[i] = sady->addAction(QString::fromUtf8(volby[i].Text));
        FAkceSad[i]->setObjectName(QStringLiteral("KXItemVolbaTvaru%1").arg(i + 1));
        FAkceSad[i]->setCheckable(true);
        // A copy for the lambda to capture by value, because volby is gone once the constructor
        // returns.
        const TSadaTvaru sada = volby[i].Sada;
        connect(FAkceSad[i], &QAction::triggered, this, [this, sada] { ZvolSaduTvaru(sada); });
    }
    for (QWidget* w : {static_cast<QWidget*>(FLblTvar), static_cast<QWidget*>(FTvarCiselnik),
                       static_cast<QWidget*>(FTvarSablony)}) {
        // With this policy Qt builds the context menu from the widget's own actions, so the three
        // widgets share the same four actions and their check marks.
        w->setContextMenuPolicy(Qt::ActionsContextMenu);
        w->addActions(sady->actions());
    }

    FLblOemAfm = new QLabel(this);
    FLblOemAfm->setObjectName(QStringLiteral("LblOemAfm"));
    FLblKod = new QLabel(this);
    FLblKod->setObjectName(QStringLiteral("LblKod"));
    QFont pismo(QStringLiteral("Monospace"));
    pismo.setStyleHint(QFont::TypeWriter);
    pismo.setPointSize(18);
    pismo.setBold(true);
    FLblKod->setFont(pismo);
    FLblKod->setAlignment(Qt::AlignCenter);
    FBtnKalkCeny = new QPushButton(QStringLiteral("Kalkulace výrobní ceny"), this);
    FBtnKalkCeny->setObjectName(QStringLiteral("BtnKalkCeny"));
    connect(FBtnKalkCeny, &QPushButton::clicked, this, [this] { BtnKalkCenyClick(); });
    FOK = new QPushButton(QStringLiteral("OK"), this);
    FOK->setObjectName(QStringLiteral("BtnOK"));
    FOK->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("BtnStorno"));
    SetCancelButton(storno);
    connect(FOK, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });

    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Oblast výroby"), FOblast);
    // Both shape combos sit in one row; ZobrazTvary shows one and hides the other.
    auto* tvar = new QHBoxLayout;
    tvar->addWidget(FTvarCiselnik, 1);
    tvar->addWidget(FTvarSablony, 1);
    formular->addRow(FLblTvar, tvar);
    formular->addRow(QStringLiteral("Barva"), FBarva);
    formular->addRow(QStringLiteral("Materiál"), FMaterial);
    formular->addRow(QStringLiteral("Topologie (sada dílů)"), FTopologie);
    formular->addRow(QStringLiteral("Lemování"), FLem);
    formular->addRow(QStringLiteral("Logo"), FLogo);
    formular->addRow(QString(), FFixacni);
    // This label and the one for FFolie are kept in members because RozlozKod hides them together
    // with their combos for a short code.
    FLblLase = new QLabel(QStringLiteral("Laše"), this);
    formular->addRow(FLblLase, FLase);
    FLblFolie = new QLabel(QStringLiteral("Folie (obal)"), this);
    formular->addRow(FLblFolie, FFolie);
    formular->addRow(QStringLiteral("Varianta"), FVarianta);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(FBtnKalkCeny);
    tlacitka->addStretch();
    tlacitka->addWidget(FOK);
    tlacitka->addWidget(storno);
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(FLblOemAfm);
    hlavni->addLayout(formular);
    hlavni->addWidget(FLblKod);
    hlavni->addLayout(tlacitka);

    // Comes last, because both calls work on the widgets, labels and actions created above.
    NactiKatalog();
    ZobrazTvary();
}

TFormGenKodProduKonfigurator::~TFormGenKodProduKonfigurator() = default;

void TFormGenKodProduKonfigurator::Registruj()
{
    RegistrujGenerator({QStringLiteral("TFormGenKodProduKonfigurator"), &TFormGenKodProduKonfigurator::JeProSablonu,
                        [](QWidget* vlastnik) -> TKFormGenKodProdu* { return new TFormGenKodProduKonfigurator(vlastnik); },
                        NazevGeneratoru});
}

// The setting is tested first, so the catalogue is read from the database only where this
// generator is switched on.
bool TFormGenKodProduKonfigurator::JeProSablonu(const QString& idSablony)
{
    return ZapnutNastavenim() && CtiKatalog().JeProSablonu(idSablony);
}

void TFormGenKodProduKonfigurator::NactiKatalog()
{
    // The former value is put back at the end instead of false, so that a caller which already
    // holds the flag does not lose it. ObnovSeznamy, ZvolSaduTvaru and ZobrazTvary do the same,
    // and the first two call the third while holding it.
    const bool rozkladal = FRozkladam;
    FRozkladam = true;
    try {
        FKatalog = CtiKatalog();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiKatalog"));
    }
    const auto bloky = [this](QComboBox* c, const char* druh) { Napln(c, FKatalog.Druhu(QLatin1String(druh))); };
    bloky(FOblast, "OBLAST");
    bloky(FTopologie, "TOPOLOGIE");
    bloky(FLem, "LEM");
    bloky(FLase, "LASE");
    bloky(FFolie, "FOLIE");
    try {
        TKWQuery tvary;
        tvary.SetConnection(&SpojeniKonfiguratoru());
        // The shapes of templates come from a query of their own. Each entry carries the first
        // four characters of the serial number as its code, so "12345" is stored as "1234"; four
        // is also the length ObnovSeznamy cuts out of a product code.
        tvary.SetCommandText(SqlTvaruSablon);
        tvary.Open();
        for (tvary.First(); !tvary.Eof(); tvary.Next())
            FTvarSablony->addItem(TextTvaruSablony(tvary.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()),
                                  tvary.FieldByName(QStringLiteral("SERIAL_NO_PREDM"))->AsString().left(4));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiKatalog"));
    }
    FRozkladam = rozkladal;
}

void TFormGenKodProduKonfigurator::showEvent(QShowEvent* event)
{
    TKFormGenKodProdu::showEvent(event);
    if (LzeMenit())
        FOblast->setFocus();
    else
        FOK->setFocus();
}

void TFormGenKodProduKonfigurator::DejPopis(QString& text)
{
    // isHidden tells whether this combo itself was hidden, while isVisible would also be false
    // whenever the dialog is not on screen. The description can thus be asked for without showing
    // the form. Parts without a choice stay as empty places: material "M", no colour, topology "T"
    // and shape "S" give "M; ; T; S".
    const QString tvar = FTvarSablony->isHidden() ? TextCiselniku(FTvarCiselnik) : FTvarSablony->currentText();
    text = QStringList{FMaterial->currentText(), TextCiselniku(FBarva), FTopologie->currentText(), tvar}.join(
        QStringLiteral("; "));
}

void TFormGenKodProduKonfigurator::SetLzeMenit(bool value)
{
    TKFormGenKodProdu::SetLzeMenit(value);
    for (QComboBox* c : {FOblast, static_cast<QComboBox*>(FTvarCiselnik), FTvarSablony,
                         static_cast<QComboBox*>(FBarva), FMaterial, FTopologie, FLem, FLogo, FLase, FFolie})
        c->setEnabled(value);
    FFixacni->setEnabled(value);
    // Read-only instead of disabled, unlike the combos above.
    FVarianta->setReadOnly(!value);
    // Area A has no trim.
    FLem->setEnabled(value && Hodnota(FOblast) != QLatin1String("A"));
}

// Works out from the exclusive customer of the product whether it is an OEM one. Without a data
// set, the field or a valid id, FOem stays false and the label empty. FOem decides which shapes
// are offered, hence the ZobrazTvary at the end, but the shape set of a code already loaded is not
// chosen anew here.
void TFormGenKodProduKonfigurator::SetDataSet(TDataSet* dataSet)
{
    FDataSet = dataSet;
    FOem = false;
    FLblOemAfm->clear();
    TField* odberatel = dataSet ? dataSet->FindField(QStringLiteral("ID_EXCL_ODBERATEL_PRODU")) : nullptr;
    if (odberatel && !odberatel->IsNull() && JePlatneId(odberatel->AsString())) {
        const TKDotaz oem = DotazOem(odberatel->AsString());
        FOem = SpojeniKonfiguratoru().DejSQLBool(oem.Sql, false, oem.Args);
        FLblOemAfm->setText((FOem ? QStringLiteral("OEM") : QStringLiteral("AFM")) + QStringLiteral(" výrobek"));
    }
    ZobrazTvary();
}

void TFormGenKodProduKonfigurator::SetIdSablony(const QString& idSablony)
{
    // No template stands for the installation's default one.
    const QString vychozi = idSablony == QLatin1String("*") ? FKatalog.VychoziSablona() : QString();
    // When the catalogue has no default template, "*" is passed on as it is. FKratka is then
    // looked up by the id the base class holds, not by the argument.
    TKFormGenKodProdu::SetIdSablony(vychozi.isEmpty() ? idSablony : vychozi);
    FKratka = FKatalog.Kratka(IdSablony());
}

int TFormGenKodProduKonfigurator::SetKodProduktu(const QString& kod)
{
    // SetKod has to precede ObnovSeznamy, which reads the shape from GetKodProduktu. FPrvniSeznamy
    // forces a refill even if the area, the first character of the code, is the same as last time.
    SetKod(kod);
    FPrvniSeznamy = true;
    ObnovSeznamy(kod.left(1), true);
    return TKFormGenKodProdu::SetKodProduktu(kod);
}

// Areas without a price give 0 and skip the calculation. Exceptions from the calculation reach the
// caller, whereas BtnKalkCenyClick catches them.
double TFormGenKodProduKonfigurator::DejVyrobniCenu()
{
    if (!OblastSCenou(Hodnota(FOblast)))
        return 0;
    return VyrobniCena(SpojeniKonfiguratoru(), GetKodProduktu().trimmed()).Cena.ToDouble();
}

void TFormGenKodProduKonfigurator::BtnKalkCenyClick()
{
    try {
        const QString kod = GetKodProduktu().trimmed();
        const TVyrobniCena vysledek = VyrobniCena(SpojeniKonfiguratoru(), kod);
        TMemoTiskDialog dialog;
        dialog.SetCaption(QStringLiteral("Výsledek pro kód \"%1\"").arg(kod));
        dialog.SetKodProFormProp(QStringLiteral("KalkCenyKonfigurator"));
        dialog.SetDfltClientWidth(500);
        dialog.SetDfltClientHeight(400);
        dialog.SetReadOnly(true);
        dialog.SetText(QStringLiteral("Výrobní cena : ") + vysledek.Cena.ToString() + QStringLiteral("\r\n\r\n") +
                       vysledek.Koment);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("BtnKalkCenyClick"));
    }
}

// The link can be clicked at any time, but it leads somewhere only while the template shapes are
// shown and one is chosen. An empty id from the query opens nothing.
void TFormGenKodProduKonfigurator::LblTvarClick()
{
    if (FTvarSablony->isHidden() || Hodnota(FTvarSablony).isEmpty())
        return;
    try {
        const TKDotaz nastroj = DotazNastrojTvaru(Hodnota(FTvarSablony));
        const QString id = SpojeniKonfiguratoru().DejSQLStr(nastroj.Sql, QString(), nastroj.Args);
        if (!id.isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(id, this, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LblTvarClick"));
    }
}

void TFormGenKodProduKonfigurator::ZvolSaduTvaru(TSadaTvaru sada)
{
    // Areas without a price have only set D, whatever was asked for.
    FSada = OblastSCenou(Hodnota(FOblast)) ? sada : TSadaTvaru::D;
    // Read before ZobrazTvary, because Tvar and NastavTvar work on whichever shape combo is shown
    // and the new set may swap them. This carries the chosen shape over to the other combo.
    const QString tvar = Tvar();
    ZobrazTvary();
    const bool rozkladal = FRozkladam;
    FRozkladam = true;
    NastavTvar(tvar);
    FRozkladam = rozkladal;
    // The flag is back to its former value by now, so the whole switch is reported as one change
    // instead of one for each combo touched.
    VisualChange(FTvarCiselnik);
}

void TFormGenKodProduKonfigurator::ZobrazTvary()
{
    const bool zeSablon = TvaryZeSablon(FSada, Hodnota(FOblast), FOem);
    FTvarSablony->setVisible(zeSablon);
    FTvarCiselnik->setVisible(!zeSablon);
    if (!zeSablon) {
        const QString ciselnik = CiselnikTvaru(FSada, FOem);
        // The code list is loaded again only when its name differs, which spares a reload and
        // keeps the chosen shape on repeated calls.
        if (FTvarCiselnik->JmenoCiselniku() != ciselnik) {
            const bool rozkladal = FRozkladam;
            FRozkladam = true;
            FTvarCiselnik->SetJmenoCiselniku(ciselnik);
            FTvarCiselnik->Loaded();
            FRozkladam = rozkladal;
        }
    }
    FLblTvar->setCursor(zeSablon ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const TSadaTvaru poradi[] = {TSadaTvaru::A, TSadaTvaru::D, TSadaTvaru::O, TSadaTvaru::Z};
    for (int i = 0; i < 4; ++i) {
        // setChecked does not emit triggered, so marking the current set does not call
        // ZvolSaduTvaru again.
        FAkceSad[i]->setChecked(poradi[i] == FSada);
        FAkceSad[i]->setEnabled(OblastSCenou(Hodnota(FOblast)));
    }
}

// Brings the shape set and the lists that depend on the area in line with it. With zKodu the set
// is derived from the stored code; without it a priced area keeps the set chosen by the user. An
// unpriced area gets D in both cases.
void TFormGenKodProduKonfigurator::ObnovSeznamy(const QString& oblast, bool zKodu)
{
    const bool rozkladal = FRozkladam;
    FRozkladam = true;
    if (zKodu && OblastSCenou(oblast)) {
        // The shape takes the four characters after the area: "B1234XX" gives "1234". Whether that
        // key is in the two code lists, together with FOem, then decides the set.
        const QString tvar = GetKodProduktu().mid(1, 4).trimmed();
        const auto je = [&](const char* ciselnik) {
            TKComboCiselnik seznam;
            seznam.SetJmenoCiselniku(QLatin1String(ciselnik));
            seznam.Loaded();
            return seznam.Ciselnik() && seznam.Ciselnik()->IndexKlice(tvar) >= 0;
        };
        FSada = SadaStorenehoTvaru(je("S1_KOD_PROD"), je("S2_KOD_PROD"), FOem);
    } else if (!OblastSCenou(oblast)) {
        FSada = TSadaTvaru::D;
    }
    // SlozKod calls this on every change, so the refill is limited to a new area or the first
    // pass; otherwise each click would reset the material in areas A and B.
    if (FPrvniSeznamy || oblast != FOblastSeznamu) {
        NastavHodnotu(FOblast, oblast);
        // Must follow both the choice of FSada and the setting of FOblast, as it reads the two.
        ZobrazTvary();
        Napln(FMaterial, FKatalog.Druhu(QStringLiteral("MATERIAL"), oblast));
        const bool bezLemu = oblast == QLatin1String("A");
        if (bezLemu)
            NastavHodnotu(FLem, QStringLiteral("X"));
        FLem->setEnabled(LzeMenit() && !bezLemu);
        // Areas A and B start with the first material, overriding the choice Napln has just kept.
        // An empty list is left without a choice.
        if ((oblast == QLatin1String("A") || oblast == QLatin1String("B")) && FMaterial->count() > 0)
            FMaterial->setCurrentIndex(0);
        NaplnLoga(oblast);
        FOblastSeznamu = oblast;
        FPrvniSeznamy = false;
    }
    FRozkladam = rozkladal;
}

void TFormGenKodProduKonfigurator::NaplnLoga(const QString& oblast)
{
    const QString puvodni = Hodnota(FLogo);
    FLogo->clear();
    // "XX" stands for no logo and is offered in every area; where the catalogue gives no logo
    // prefix it is the only entry.
    FLogo->addItem(QStringLiteral("Není"), QStringLiteral("XX"));
    const QString prefix = FKatalog.PrefixLoga(oblast);
    if (!prefix.isEmpty()) {
        try {
            TKWQuery loga;
            loga.SetConnection(&SpojeniKonfiguratoru());
            loga.SetCommandText(SqlLoga);
            loga.ParamByName(QStringLiteral("Prefix"))->SetAsString(prefix);
            loga.Open();
            // The logo's code is the two characters at positions 5 and 6 of its own product code,
            // counted from 0, so "ABCDEFGH" gives "FG".
            for (loga.First(); !loga.Eof(); loga.Next())
                FLogo->addItem(loga.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString(),
                               loga.FieldByName(QStringLiteral("KOD_PRODU"))->AsString().mid(5, 2));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnLoga"));
        }
    }
    // A logo that the new area does not offer leaves the combo without a choice, not on "XX".
    NastavHodnotu(FLogo, puvodni);
}

QString TFormGenKodProduKonfigurator::Tvar() const
{
    return FTvarSablony->isHidden() ? HodnotaCiselniku(FTvarCiselnik) : Hodnota(FTvarSablony);
}

void TFormGenKodProduKonfigurator::NastavTvar(const QString& tvar)
{
    if (FTvarSablony->isHidden())
        FTvarCiselnik->SetHodnota(tvar);
    else
        NastavHodnotu(FTvarSablony, tvar);
}

void TFormGenKodProduKonfigurator::SlozKod()
{
    FSkladam = true;
    // Has to run before the choices are read: a changed area refills materials and logos and may
    // set the trim to "X", and the code must be built from the values after that.
    ObnovSeznamy(Hodnota(FOblast), false);
    TVolby v;
    v.Oblast = Hodnota(FOblast);
    v.Tvar = Tvar();
    v.Barva = HodnotaCiselniku(FBarva);
    v.Material = Hodnota(FMaterial);
    v.Topologie = Hodnota(FTopologie);
    v.Lem = Hodnota(FLem);
    v.Logo = Hodnota(FLogo);
    v.FixacniPrvky = FFixacni->isChecked();
    v.Lase = Hodnota(FLase);
    v.Folie = Hodnota(FFolie);
    v.Varianta = FVarianta->text();
    SetKod(Sloz(GetKodProduktu(), v, FKratka));
    ZobrazKod();
    FSkladam = false;
}

// Spreads the current code over the widgets and returns 0 in every case. FRozkladam covers the
// whole run, because setCurrentIndex and setChecked fire the signals connected in the constructor.
int TFormGenKodProduKonfigurator::RozlozKod()
{
    FRozkladam = true;
    // The completed code is stored first, so that the widgets and the code shown at the end come
    // from the same text.
    SetKod(Doplnene(GetKodProduktu(), FKratka, LzeMenit()));
    const TVolby v = Rozloz(GetKodProduktu(), FKratka);
    NastavHodnotu(FOblast, v.Oblast);
    NastavTvar(v.Tvar);
    FBarva->SetHodnota(v.Barva);
    NastavHodnotu(FMaterial, v.Material);
    NastavHodnotu(FTopologie, v.Topologie);
    NastavHodnotu(FLem, v.Lem);
    NastavHodnotu(FLogo, v.Logo);
    FFixacni->setChecked(v.FixacniPrvky);
    for (QWidget* w : {static_cast<QWidget*>(FLase), static_cast<QWidget*>(FFolie), static_cast<QWidget*>(FLblLase),
                       static_cast<QWidget*>(FLblFolie)})
        w->setVisible(!FKratka);
    // In a short code the extra mark and the packing are hidden, and their combos keep whatever
    // they held.
    if (!FKratka) {
        NastavHodnotu(FLase, v.Lase);
        NastavHodnotu(FFolie, v.Folie);
    }
    FVarianta->setText(QString(v.Varianta).remove(u'?'));
    ZobrazKod();
    FRozkladam = false;
    return 0;
}

void TFormGenKodProduKonfigurator::ZobrazKod()
{
    FLblKod->setText(GetKodProduktu().trimmed());
    // Hiding the button keeps BtnKalkCenyClick, which does not test the area itself, away from
    // areas without a price.
    FBtnKalkCeny->setVisible(OblastSCenou(Hodnota(FOblast)));
}
