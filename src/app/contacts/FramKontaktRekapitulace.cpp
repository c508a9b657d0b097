/*
 * Sums up one contact on a read-only panel: sales over a range of periods, classification, dealer
 * and order items, and a table of current and urgent links and balances. SetKontakt sets the
 * default range and calls RefreshData, which fills the figures group by group from separate
 * queries; picking another period runs the same refresh. The edits are made by NovyEdit and later
 * found by name, and the FInfo flags decide which money figures are shown. Clicks on the figures
 * come in through eventFilter, which passes them to the host's callbacks.
 */
#include "app/contacts/FramKontaktRekapitulace.h"

#include "app/contacts/model/KRekapitulaceKontaktu.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KLabely.h"

#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Stands in for a money figure whose FInfo flags are off, so that it cannot be mistaken for a
// zero.
const QString Nedostupne = QStringLiteral("<nedostupné>");

// One row of "Nyní": its current and urgent edits and the class of the
// list they ask for.
struct TRadekNyni {
    // The two edit names are keys into FEdity as well as object names, so they must agree with the
    // names used in the loading methods.
    const char* Popisek;
    const char* Aktualni;
    const char* Nalehave;
    const char* KodTridy;
};

// The counted links first, then the money, whose lists are the documents.
constexpr TRadekNyni RadkyPoctu[] = {
    {"Komunikace", "EdtKomunAkt", "EdtKomunNaleh", "OBKO"}, {"Procesy", "EdtProcAkt", "EdtProcNaleh", "OBPC"},
    {"Doklady", "EdtDoklAkt", "EdtDoklNaleh", "OBDO"},      {"Dokumenty", "EdtDokumAkt", "EdtDokumNaleh", "OBDM"},
    {"Smlouvy", "EdtSmlAkt", "EdtSmlNaleh", "OBDMSM"}};
// Kept apart from the counted rows because the class code repeats: "OBDO" also belongs to the row
// of documents. NactiPocty searches the counted rows by class and would otherwise write a count of
// documents into the money.
constexpr TRadekNyni RadkyPenez[] = {{"Pohledávky", "EdtPohlAkt", "EdtPohlNaleh", "OBDO"},
                                     {"Závazky", "EdtZavAkt", "EdtZavNaleh", "OBDO"}};
// The classes whose links are counted, in the order of the statements;
// "OBDM" begins "OBDMSM" too, so the documents include the contracts.
constexpr const char* TridyPoctu[] = {"OBDMSM", "OBPC", "OBDO", "OBKO", "OBDM"};

TKSQLConnection& Session()
{
    return TDbZakl::Current().WDbLumravia();
}

// Money with thousands separators and exactly two decimals.
QString Castka(double castka)
{
    return FormatFloat(QStringLiteral("#,##0.00"), castka);
}

// Serves the statements whose one argument is the contact's Id.
TKSQLArgs IdKontaktu(const QString& id)
{
    return {SQLArgId(QStringLiteral("Id"), id)};
}

// Red and bold above zero, the window text otherwise.
void Zvyrazni(QWidget* prvek, bool zvyraznit)
{
    QFont pismo = prvek->font();
    pismo.setBold(zvyraznit);
    prvek->setFont(pismo);
    QPalette paleta = prvek->palette();
    // A fresh palette carries the application's default colours, which is how the red of an
    // earlier contact is undone.
    const QPalette vychozi;
    // Line edits draw with Text and labels with WindowText; both are set because this function
    // receives widgets of either kind.
    paleta.setColor(QPalette::Text, zvyraznit ? QColor(Qt::red) : vychozi.color(QPalette::Text));
    paleta.setColor(QPalette::WindowText, zvyraznit ? QColor(Qt::red) : vychozi.color(QPalette::WindowText));
    prvek->setPalette(paleta);
}

} // namespace

TFrameKontaktRekapitulace::TFrameKontaktRekapitulace(QWidget* parent)
    : QFrame(parent), FKontakt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameKontaktRekapitulace"));
    // The host gives what room is left beside its list: the figures scroll
    // rather than squeeze.
    auto* posuv = new QScrollArea(this);
    posuv->setFrameShape(QFrame::NoFrame);
    // Lets the content take the width of the scroll area instead of staying at its own size.
    posuv->setWidgetResizable(true);
    auto* obsah = new QWidget(posuv);
    posuv->setWidget(obsah);
    auto* vnejsi = new QVBoxLayout(this);
    vnejsi->setContentsMargins(0, 0, 0, 0);
    vnejsi->addWidget(posuv);
    auto* rozvrh = new QVBoxLayout(obsah);
    rozvrh->addWidget(VytvorSouhrn());
    auto* obchod = new QGroupBox(this);
    auto* udaje = new QFormLayout(obchod);
    FKlasifikace = new QLabel(obchod);
    FKlasifikace->setObjectName(QStringLiteral("KLblKlasifZakazValue"));
    udaje->addRow(QStringLiteral("Klasifikace"), FKlasifikace);
    FObchodnik = new TKLabelOdkazNaObjekt(obchod);
    FObchodnik->setObjectName(QStringLiteral("KLblOdkObjObchodnik"));
    FObchodnik->SetTypOdkazu(tooNazev);
    FObchodnik->Loaded();
    udaje->addRow(QStringLiteral("Obchodník"), FObchodnik);
    FPopisekPolozek = new QLabel(QStringLiteral("Počet aktuálních položek objednávek"), obchod);
    FPopisekPolozek->setObjectName(QStringLiteral("LblPocPolObjZak"));
    FPocetPolozek = new QLabel(obchod);
    FPocetPolozek->setObjectName(QStringLiteral("KLblPocPolObjZak"));
    // A QLabel has no clicked signal, so the mouse release is caught in eventFilter. The caption
    // and the number both react.
    for (QLabel* polozky : {FPopisekPolozek, FPocetPolozek})
        polozky->installEventFilter(this);
    udaje->addRow(FPopisekPolozek, FPocetPolozek);
    rozvrh->addWidget(obchod);

    auto* nyni = new QGroupBox(QStringLiteral("Nyní"), this);
    auto* mrizka = new QGridLayout(nyni);
    mrizka->addWidget(new QLabel(QStringLiteral("Aktuální"), nyni), 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Naléhavé"), nyni), 0, 2);
    int radek = 1;
    const auto pridej = [&](const TRadekNyni& r) {
        mrizka->addWidget(new QLabel(QString::fromUtf8(r.Popisek), nyni), radek, 0);
        // The character goes with the class to OnZobrazSeznam as the urgency: 1 for the current
        // column, 0 for the urgent one.
        const std::pair<const char*, QChar> sloupce[] = {{r.Aktualni, u'1'}, {r.Nalehave, u'0'}};
        for (int sloupec = 0; sloupec < 2; ++sloupec) {
            QLineEdit* edit = NovyEdit(QLatin1String(sloupce[sloupec].first));
            // Makes the edit open a list on a double click. The one named EdtProcNaleh, for
            // example, asks for class OBPC with urgency 0.
            FSeznamy[edit] = {QLatin1String(r.KodTridy), sloupce[sloupec].second};
            mrizka->addWidget(edit, radek, sloupec + 1);
        }
        ++radek;
    };
    for (const TRadekNyni& r : RadkyPoctu)
        pridej(r);
    for (const TRadekNyni& r : RadkyPenez)
        pridej(r);
    rozvrh->addWidget(nyni);
    rozvrh->addStretch();
    posuv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sideways scrolling is off, so the area must be at least as wide as the content plus the
    // vertical bar. This is computed last, when all the rows are in place and the content's
    // minimum is known.
    posuv->setMinimumWidth(obsah->minimumSizeHint().width() + posuv->verticalScrollBar()->sizeHint().width());
}

TFrameKontaktRekapitulace::~TFrameKontaktRekapitulace() = default;

QWidget* TFrameKontaktRekapitulace::VytvorSouhrn()
{
    auto* souhrn = new QGroupBox(QStringLiteral("Souhrn za období"), this);
    auto* mrizka = new QGridLayout(souhrn);
    FDucobOd = new TKComboDilciObdobi(souhrn);
    FDucobOd->setObjectName(QStringLiteral("ComboDucobOd"));
    FDucobDo = new TKComboDilciObdobi(souhrn);
    FDucobDo->setObjectName(QStringLiteral("ComboDucobDo"));
    SpojDvojiciObdobi(FDucobOd, FDucobDo, r_DveObdobi);
    // The activated signal is sent for a choice by the user. SetObdobi called from code therefore
    // does not trigger a refresh, and SetKontakt can set both ends and then load once.
    for (TKComboDilciObdobi* c : {FDucobOd, FDucobDo})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] { RefreshData(); });
    mrizka->addWidget(new QLabel(QStringLiteral("Od"), souhrn), 0, 0);
    mrizka->addWidget(FDucobOd, 0, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("do"), souhrn), 0, 2);
    mrizka->addWidget(FDucobDo, 0, 3);
    // Object name, caption and tooltip of each row; the name is the key under which the edit is
    // found later.
    const std::tuple<const char*, const char*, const char*> udaje[] = {
        {"EdtProdej", "Prodej ", "Celková částka všech vystavených prodejních dokladů ve zvoleném období"},
        {"EdtZisk", "Zisk", "Rozdíl nákupu a prodeje ve zvoleném období"},
        {"EdtNakupy", "Nákup ", "Celková částka všech vystavených nákupních dokladů ve zvoleném období"}};
    int radek = 1;
    for (const auto& [jmeno, popisek, napoveda] : udaje) {
        QLineEdit* edit = NovyEdit(QLatin1String(jmeno));
        edit->setToolTip(QString::fromUtf8(napoveda));
        mrizka->addWidget(new QLabel(QString::fromUtf8(popisek), souhrn), radek, 0);
        mrizka->addWidget(edit, radek, 1, 1, 3);
        ++radek;
    }
    // Profit and purchases are not computed: they show a mask.
    for (const char* jmeno : {"EdtZisk", "EdtNakupy"}) {
        // No loading method writes to these two edits, so the mask set here stays through each
        // refresh.
        Edit(QLatin1String(jmeno))->setText(QStringLiteral("****"));
        Edit(QLatin1String(jmeno))->setEnabled(false);
    }
    return souhrn;
}

// Each edit of the panel is made here, so that it is registered under its name and its mouse
// events reach eventFilter.
QLineEdit* TFrameKontaktRekapitulace::NovyEdit(const QString& jmeno)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(jmeno);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    edit->installEventFilter(this);
    FEdity[jmeno] = edit;
    return edit;
}

// Gives null for a name that was not registered. Callers use the result directly, so a name must
// be spelt as it was passed to NovyEdit.
QLineEdit* TFrameKontaktRekapitulace::Edit(const QString& jmeno) const
{
    const auto it = FEdity.find(jmeno);
    return it == FEdity.end() ? nullptr : it->second;
}

// ---- Figures ----------------------------------------------------------------------------

void TFrameKontaktRekapitulace::SetKontakt(const TKDatObjekt& kontakt)
{
    FKontakt->Assign(&kontakt);
    // The range must be set before the refresh, because the sales query reads it from the combos.
    // A range picked for the previous contact is thus replaced.
    NastavObdobiPredMesicem();
    RefreshData();
}

// Both ends on the part period of the day a month before the working date.
void TFrameKontaktRekapitulace::NastavObdobiPredMesicem()
{
    TKUserLumra* uzivatel = &TDbZakl::Current().UserLumra();
    const TKSeznamObdobi* seznam = TDbZakl::Current().GlobInfo().SeznamObdobi();
    // Without a list of periods the combos keep what they have, and NactiProdej then works with
    // that.
    if (!seznam)
        return;
    // A working date of 15 March, for example, leads to 15 February, and both combos get the part
    // period containing that day.
    const int idi = seznam->DejIdiKDatu(IncMonth(uzivatel->CurrLumraDate(), -1));
    for (TKComboDilciObdobi* c : {FDucobOd, FDucobDo})
        c->SetObdobi(idi);
}

// With no contact id the figures are left as they are, not cleared. Otherwise each group is loaded
// on its own, the urgent counts last.
void TFrameKontaktRekapitulace::RefreshData()
{
    const QString id = FKontakt->Id();
    if (id.isEmpty())
        return;
    NactiProdej(id);
    NactiPocty(id, false);
    NactiSaldo(id);
    NactiPocty(id, true);
}

void TFrameKontaktRekapitulace::NactiProdej(const QString& id)
{
    FKlasifikace->clear();
    FPocetPolozek->clear();
    QLineEdit* prodej = Edit(QStringLiteral("EdtProdej"));
    // Set on every load, in both directions, so the edit follows the present value of the flag and
    // not that of an earlier contact.
    prodej->setEnabled(FInfoProdej);
    if (!FInfoProdej) {
        prodej->setText(Nedostupne);
        // Nothing of an earlier contact stays.
        FObchodnik->SetIdObjektu(QString());
        Zvyrazni(FPocetPolozek, false);
        return;
    }
    // A combo without a period gives null, and 0 is then sent as that end of the range.
    const TKDilciUcObdobi* od = FDucobOd->GetObdobi();
    const TKDilciUcObdobi* po = FDucobDo->GetObdobi();
    prodej->setText(Castka(Session().DejSQLFloat(KRekapitulaceKontaktu::SqlProdeje(), 0,
                                                 {SQLArgId(QStringLiteral("Id"), id),
                                                  SQLArgInt(QStringLiteral("IdiOd"), od ? od->Idi : 0),
                                                  SQLArgInt(QStringLiteral("IdiDo"), po ? po->Idi : 0)})));
    const QString klasifikace = Session().DejSQLStr(KRekapitulaceKontaktu::SqlKlasifikace(), QString(), IdKontaktu(id));
    const TKDatovySlovnik* slovnik = DejDatovySlovnik(&Session());
    // The dictionary, its set of code lists and the list itself may each be missing. The label
    // then stays empty, as it was cleared above.
    const TKStdCiselnik* ciselnik = slovnik && slovnik->SeznamCiselniku()
                                        ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("KLASIF_ZAKAZ"))
                                        : nullptr;
    if (!klasifikace.isEmpty() && ciselnik) {
        FKlasifikace->setText(ciselnik->DejTextKlice(klasifikace));
        QFont pismo = FKlasifikace->font();
        // The key "X" is shown in normal type and any other classification in bold. The font is
        // set both ways, so the weight does not carry over from another contact.
        pismo.setBold(klasifikace != QLatin1String("X"));
        FKlasifikace->setFont(pismo);
    }
    FObchodnik->SetIdObjektu(Session().DejSQLStr(KRekapitulaceKontaktu::SqlObchodnika(), QString(), IdKontaktu(id)));
    NactiPolozkyObjednavek(id);
}

void TFrameKontaktRekapitulace::NactiPolozkyObjednavek(const QString& id)
{
    // The pair bounds the item states to be counted, derived from the default set in the global
    // information.
    const auto [od, po] = KRekapitulaceKontaktu::StavyPolozek(TDbZakl::Current().GlobInfo().DfltRspObjZakaz);
    const int pocet = Session().DejSQLInt(KRekapitulaceKontaktu::SqlPolozekObjednavek(), 0,
                                          {SQLArgId(QStringLiteral("Id"), id), SQLArgText(QStringLiteral("StavOd"), od),
                                           SQLArgText(QStringLiteral("StavDo"), po)});
    FPocetPolozek->setText(QString::number(pocet));
    QFont pismo = FPocetPolozek->font();
    pismo.setBold(pocet > 0);
    FPocetPolozek->setFont(pismo);
    // The blue text and the hand cursor mark a link and appear when there is something to open.
    // That is the same condition eventFilter tests on the text, so the two must be changed
    // together.
    for (QLabel* polozky : {FPopisekPolozek, FPocetPolozek}) {
        QPalette paleta = polozky->palette();
        paleta.setColor(QPalette::WindowText, pocet > 0 ? QColor(Qt::blue) : QPalette().color(QPalette::WindowText));
        polozky->setPalette(paleta);
        if (pocet > 0)
            polozky->setCursor(Qt::PointingHandCursor);
        else
            polozky->unsetCursor();
    }
}

// Fills one column of the counts per call: the current ones or, with nalehave, the urgent ones.
// Each class costs one query.
void TFrameKontaktRekapitulace::NactiPocty(const QString& id, bool nalehave)
{
    for (const char* kod : TridyPoctu) {
        const QString kodTridy = QLatin1String(kod);
        const int pocet = Session().DejSQLInt(KRekapitulaceKontaktu::SqlPoctuVazeb(kodTridy, nalehave), 0, IdKontaktu(id));
        for (const TRadekNyni& r : RadkyPoctu) {
            // The whole code is compared, not its beginning, so the count for "OBDM" does not also
            // land in the row of "OBDMSM".
            if (kodTridy != QLatin1String(r.KodTridy))
                continue;
            QLineEdit* edit = Edit(QLatin1String(nalehave ? r.Nalehave : r.Aktualni));
            edit->setText(QString::number(pocet));
            // Emphasis belongs to the urgent column; a count of 3 turns red and bold there, and 0
            // takes it back to normal.
            if (nalehave)
                Zvyrazni(edit, pocet > 0);
        }
    }
}

void TFrameKontaktRekapitulace::NactiSaldo(const QString& id)
{
    // The FInfoEkonom flag opens both balances. FInfoProdej alone opens the receivables and
    // FInfoNakup alone the payables.
    const bool pohledavky = FInfoProdej || FInfoEkonom;
    const bool zavazky = FInfoNakup || FInfoEkonom;
    const auto nedostupne = [this](const char* normal, const char* poSplatnosti) {
        for (const char* jmeno : {normal, poSplatnosti}) {
            // The emphasis is removed too, so an overdue amount shown earlier leaves no red behind
            // the replacement text.
            QLineEdit* edit = Edit(QLatin1String(jmeno));
            edit->setText(Nedostupne);
            edit->setEnabled(false);
            Zvyrazni(edit, false);
        }
    };
    if (!pohledavky)
        nedostupne("EdtPohlAkt", "EdtPohlNaleh");
    if (!zavazky)
        nedostupne("EdtZavAkt", "EdtZavNaleh");
    // With neither balance permitted the query is not run at all.
    if (!pohledavky && !zavazky)
        return;
    // An error is reported here and goes no further, so RefreshData still continues to the urgent
    // counts.
    try {
        TKCteni cteni(&Session(), KRekapitulaceKontaktu::SqlPohledavekAZavazku(), IdKontaktu(id));
        // The row holds two pairs, each a balance followed by its overdue part: fields 0 and 1 are
        // the receivables, 2 and 3 the payables. The argument is the first field of the pair.
        const auto ukaz = [&](const char* normal, const char* poSplatnosti, int sloupec) {
            QLineEdit* aktualni = Edit(QLatin1String(normal));
            QLineEdit* poSplat = Edit(QLatin1String(poSplatnosti));
            const double poSplatCastka = cteni.Data().Fields()[sloupec + 1]->AsFloat();
            aktualni->setText(Castka(cteni.Data().Fields()[sloupec]->AsFloat()));
            poSplat->setText(Castka(poSplatCastka));
            // Undoes the disabling done by an earlier load in which this balance was not
            // available.
            aktualni->setEnabled(true);
            poSplat->setEnabled(true);
            Zvyrazni(poSplat, poSplatCastka > 0);
        };
        if (pohledavky)
            ukaz("EdtPohlAkt", "EdtPohlNaleh", 0);
        if (zavazky)
            ukaz("EdtZavAkt", "EdtZavNaleh", 2);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshData"));
    }
}

bool TFrameKontaktRekapitulace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Only edits entered in FSeznamy have a list. A double click on the sales figure, or one
        // made while the host has set no callback, goes on to the normal handling.
        const auto it = FSeznamy.find(watched);
        if (it != FSeznamy.end() && OnZobrazSeznam) {
            OnZobrazSeznam(it->second.KodTridy, it->second.Nalehavost);
            // Reports the event as handled, so the edit does not also select the word under the
            // mouse.
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == FPocetPolozek || watched == FPopisekPolozek)) {
        // The text serves as the stored count: it is empty when the sales figures are unavailable
        // and "0" when there are no items, and neither opens a list. The release itself is still
        // passed on.
        if (OnZobrazPolozkyObjednavek && !FPocetPolozek->text().isEmpty() && FPocetPolozek->text() != QLatin1String("0"))
            OnZobrazPolozkyObjednavek();
    }
    return QFrame::eventFilter(watched, event);
}
