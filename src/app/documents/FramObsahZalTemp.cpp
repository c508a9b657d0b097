/*
 * Lists the expected rows of one advance in a grid and edits the current one in the fields below
 * it. The query feeds the grid, and scrolling copies the current record into the fields until an
 * edit starts and the grid is locked. Toolbar actions run through one wrapper that reports
 * exceptions and then sets anew what is enabled. Typed amounts are parsed, reconciled by
 * TKObsahZalohy and written on a post, after which the query is reopened and the row found again
 * by its id. FEdituje, FNove and FTmp hold the state that these steps share.
 */
#include "app/documents/FramObsahZalTemp.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/grid/KViditelneSloupce.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

struct TAkceObsahuZalohy {
    const char* Jmeno;
    const char* Text;
    const char* Napoveda;
};

// The order here is the toolbar order. VytvorAkce and RefrEnab look the actions up by these names
// and use the result unchecked, so a renamed entry must be renamed there too.
const TAkceObsahuZalohy AkceObsahuZalohy[] = {
    {"KActQueInsert", "Nový řádek", "Vložit nový řádek dokladu"},
    {"KActQueEdit", "Editace řádku", "Editovat řádek dokladu"},
    {"KActQueCancel", "Zrušit změny", "Smazat řádek dokladu"},
    {"KActQuePost", "Uložení řádku", "Uložit řádek dokladu"},
    {"KActQueDelete", "Smazání řádku", "Smazat řádek dokladu"},
};

QString TextCastkyZalohy(Currency c)
{
    return QString::number(c.ToDouble(), 'f', 2).replace(u'.', u',');
}

// A typed amount: decimal comma or point, blanks as thousands; empty is 0.
Currency CastkaZEditu(const QLineEdit* edit)
{
    // Plain and no-break spaces both go, so "1 234,50" becomes "1234.50". A point used for
    // thousands does not pass: "1.234,50" turns into "1.234.50" and is refused below.
    QString t = edit->text().trimmed().remove(u' ').remove(QChar(0x00A0)).replace(u',', u'.');
    if (t.isEmpty())
        return Currency();
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw ELumraValidValue(QStringLiteral("\"%1\" není platné číslo!").arg(edit->text()));
    return Currency::FromDouble(d);
}

TKBaseUser* UzivatelObsahuZalohy()
{
    return DejKSQLConnection()->UserLumra();
}

} // namespace

// Nothing is opened here; the query waits for Obnov. VytvorAkce must precede VytvorPanel, which
// adds to the layout made there, and RefrEnab needs the widgets of both.
TFrameObsahZalTemp::TFrameObsahZalTemp(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameObsahZalTemp"));
    FQue->SetName(QStringLiteral("QueObsahZL"));
    FQue->SetConnection(DejKSQLConnection());
    FQue->SetCommandText(TKObsahZalohy::SqlRadku());
    // ID_ZALEX is not among the listed columns, yet Uloz, Smaz and PrepoctiVse read it from this
    // query, so the SQL has to keep returning it.
    FQue->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"NAZEV_ZALEX", "Název"},          {"CAST_CELK_OPER_ZALEX", "Celkem"},
                                 {"IDI_DPHDR_ZALEX", "Druh DPH"},   {"CAST_ZAKL_OPER_ZALEX", "Základ"},
                                 {"CAST_DPH_OPER_ZALEX", "DPH"},    {"CAST_ZAKL_NM_ZALEX", "Základ v domácí měně"},
                                 {"CAST_CELK_NM_ZALEX", "Celkem v domácí měně"}, {"CAST_DPH_NM_ZALEX", "DPH v domácí měně"}});
    };
    // During an edit the fields hold what the user typed, so a scroll must not overwrite them with
    // the record.
    FQue->AfterScroll = [this](TDataSet*) {
        if (!FEdituje)
            ZobrazRadek();
        RefrEnab();
    };
    FDs->SetDataSet(FQue.get());
    VytvorAkce();
    VytvorPanel();
    RefrEnab();
}

// The grid is a child widget and is deleted by the QWidget destructor, after the members FDs and
// FQue are gone. Unlinking both here keeps it from reaching a destroyed source.
TFrameObsahZalTemp::~TFrameObsahZalTemp()
{
    FGrid->SetDataSource(nullptr);
    FDs->SetDataSet(nullptr);
}

// Finds actions created with this frame as parent; an unknown name gives null.
QAction* TFrameObsahZalTemp::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFrameObsahZalTemp::VytvorAkce()
{
    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    for (const TAkceObsahuZalohy& a : AkceObsahuZalohy) {
        auto* akce = new QAction(QString::fromUtf8(a.Text), this);
        akce->setObjectName(QLatin1String(a.Jmeno));
        akce->setToolTip(QString::fromUtf8(a.Napoveda));
        // The shortcut works while the focus is in this frame or its children. That needs
        // addAction on the frame itself, as the toolbar alone would narrow it to the toolbar.
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
        lista->addAction(akce);
    }
    Akce(QStringLiteral("KActQueEdit"))->setShortcut(QKeySequence(Qt::Key_F2));
    Akce(QStringLiteral("KActQuePost"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Akce(QStringLiteral("KActQueCancel"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    rozvrh->addWidget(lista);
    // Binds an action to a command run by Proved, with a routine name such as "KActQueEditExecute"
    // for the error report. The name is captured by value because the click comes long after this
    // function has returned.
    const auto spoj = [this](const char* jmeno, std::function<void()> prikaz) {
        const QString rutina = QLatin1String(jmeno) + QStringLiteral("Execute");
        connect(Akce(QLatin1String(jmeno)), &QAction::triggered, this,
                [this, rutina, prikaz] { Proved(rutina.toLatin1().constData(), prikaz); });
    };
    spoj("KActQueInsert", [this] { Nove(); });
    spoj("KActQueEdit", [this] { Edituj(); });
    spoj("KActQueCancel", [this] { Zrus(); });
    spoj("KActQuePost", [this] { Uloz(); });
    spoj("KActQueDelete", [this] { Smaz(); });
}

void TFrameObsahZalTemp::VytvorPanel()
{
    auto* rozvrh = static_cast<QVBoxLayout*>(layout());
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("GridObsahZL"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FDs.get());
    // A double click goes through the action, so it obeys the same enabling as the button and F2.
    connect(FGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (QAction* a = Akce(QStringLiteral("KActQueEdit")); a->isEnabled())
            a->trigger();
    });
    rozvrh->addWidget(FGrid, 1);
    auto* panel = new QFormLayout;
    FNazev = new QLineEdit(this);
    FNazev->setObjectName(QStringLiteral("EdtNazev"));
    FNazev->setMaxLength(255);
    panel->addRow(QStringLiteral("Řádek"), FNazev);
    FDruh = new QComboBox(this);
    FDruh->setObjectName(QStringLiteral("DbComboDruhDph"));
    panel->addRow(QStringLiteral("Druh DPH"), FDruh);
    FZaklad = new QLineEdit(this);
    FZaklad->setObjectName(QStringLiteral("EdtZaklad"));
    FDph = new QLineEdit(this);
    FDph->setObjectName(QStringLiteral("EdtDph"));
    FCelkem = new QLineEdit(this);
    FCelkem->setObjectName(QStringLiteral("EdCelkem"));
    panel->addRow(QStringLiteral("Základ"), FZaklad);
    panel->addRow(QStringLiteral("DPH"), FDph);
    panel->addRow(QStringLiteral("Celkem"), FCelkem);
    // editingFinished comes on Enter or on losing the focus. Outside an edit the fields merely
    // mirror the record, so nothing is recomputed then.
    for (QLineEdit* e : {FZaklad, FDph, FCelkem})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (FEdituje)
                Proved("PrepoctiRadek", [this] { Prepocti(); });
        });
    // activated is emitted for a choice by the user and not for setCurrentIndex, so ZobrazRadek
    // and Nove can set the kind without starting a recomputation.
    connect(FDruh, &QComboBox::activated, this, [this] {
        if (FEdituje)
            Proved("DbComboDruhDphChange", [this] {
                // In mode "V" the typed amount is the total, so the base is derived to make base
                // plus VAT equal it: total 121 and VAT 21 give base 100 before the new kind's rule
                // is applied.
                TKObsahZalohy::TCastky r{CastkaZEditu(FZaklad), CastkaZEditu(FDph)};
                if (FDoklad.Rezim == u'V')
                    r.Zaklad = CastkaZEditu(FCelkem) - r.Dph;
                FZapamatovane = TKObsahZalohy::Znovu(Pravidlo(FDruh->currentData().toInt()), r);
                FZaklad->setText(TextCastkyZalohy(FZapamatovane.Zaklad));
                FDph->setText(TextCastkyZalohy(FZapamatovane.Dph));
                FCelkem->setText(TextCastkyZalohy(FZapamatovane.Celkem()));
            });
    });
    rozvrh->addLayout(panel);
    // The VAT kinds with their taxation letter; the rate follows from it.
    FDruh->addItem(QStringLiteral("Neurčeno"), 0);
    // The id sits in Qt::UserRole and the letter in the role after it. Index 0 is also the
    // fallback for a kind that findData does not find.
    FDruh->setItemData(0, QStringLiteral("X"), Qt::UserRole + 1);
    for (const TKObsahZalohy::TDruhDph& d : TKObsahZalohy(*DejKSQLConnection()).DruhyDph()) {
        FDruh->addItem(d.Nazev, d.Id);
        FDruh->setItemData(FDruh->count() - 1, QString(d.Zdaneni), Qt::UserRole + 1);
    }
}

// Exceptions end here, so a caller that needs the outcome has to capture it in the command, as
// UlozRozpracovane does. The refresh runs after a failure too, since the command may have changed
// the state before it threw.
void TFrameObsahZalTemp::Proved(const char* rutina, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefrEnab();
}

// A pending edit is dropped, not saved; a host that wants to keep it calls UlozRozpracovane first.
void TFrameObsahZalTemp::SetDoklad(const TDoklad& doklad)
{
    FDoklad = doklad;
    FEdituje = false;
    FNove = false;
    Obnov();
}

void TFrameObsahZalTemp::SetRezimTmp(bool tmp)
{
    if (tmp == FTmp)
        return;
    FTmp = tmp;
    if (FQue->Active())
        Obnov();
}

// The parameters are set while the query is closed. The position is not kept, so callers that need
// it use Locate afterwards. ZobrazRadek is called outright because the fields must also be blanked
// when no row came.
void TFrameObsahZalTemp::Obnov()
{
    FQue->Close();
    FQue->ParamByName(QStringLiteral("IdDokla"))->SetAsLargeInt(FDoklad.Id);
    FQue->ParamByName(QStringLiteral("RezimTmp"))->SetAsBoolean(FTmp);
    FQue->Open();
    ZobrazRadek();
    RefrEnab();
}

// Turns a kind's id into the rule for computing its VAT: the id finds the combo entry, its letter
// picks the rate from the document. "S" takes SazbaSniz, "Z" SazbaZakl; another letter or an
// unknown id gives a zero rate.
TKObsahZalohy::TPravidlo TFrameObsahZalTemp::Pravidlo(int druh) const
{
    const int i = FDruh->findData(druh);
    const QString pismeno = i < 0 ? QString() : FDruh->itemData(i, Qt::UserRole + 1).toString();
    TKObsahZalohy::TPravidlo p;
    p.Rezim = FDoklad.Rezim;
    p.Sazba = pismeno == QLatin1String("S") ? FDoklad.SazbaSniz
        : pismeno == QLatin1String("Z")     ? FDoklad.SazbaZakl
                                            : Currency();
    p.Krok = FDoklad.Krok;
    // The VAT contained in a total goes by the law of the advance's date.
    p.Zakon = Dph::ZakonKDatu(FDoklad.DatumPlneni);
    return p;
}

void TFrameObsahZalTemp::ZobrazRadek()
{
    const bool je = FQue->Active() && !FQue->IsEmpty();
    const auto castka = [&](const char* jmeno) {
        return je ? FQue->FieldByName(QLatin1String(jmeno))->AsCurrency() : Currency();
    };
    FNazev->setText(je ? FQue->FieldByName(QStringLiteral("NAZEV_ZALEX"))->AsString() : QString());
    const int druh = je ? FQue->FieldByName(QStringLiteral("IDI_DPHDR_ZALEX"))->AsInteger() : 0;
    FDruh->setCurrentIndex(std::max(0, FDruh->findData(druh)));
    // The remembered amounts are set together with the texts, because Prepocti later passes them
    // on beside the typed ones. The total is taken from this pair, not from the stored total
    // column.
    FZapamatovane = {castka("CAST_ZAKL_OPER_ZALEX"), castka("CAST_DPH_OPER_ZALEX")};
    FZaklad->setText(TextCastkyZalohy(FZapamatovane.Zaklad));
    FDph->setText(TextCastkyZalohy(FZapamatovane.Dph));
    FCelkem->setText(TextCastkyZalohy(FZapamatovane.Celkem()));
}

// All three fields are parsed before anything is assigned, so a bad number throws and leaves the
// texts and FZapamatovane as they were.
void TFrameObsahZalTemp::Prepocti()
{
    const TKObsahZalohy::TCastky zadane{CastkaZEditu(FZaklad), CastkaZEditu(FDph)};
    FZapamatovane = TKObsahZalohy::Prepocet(Pravidlo(FDruh->currentData().toInt()), zadane, CastkaZEditu(FCelkem),
                                            FZapamatovane);
    FZaklad->setText(TextCastkyZalohy(FZapamatovane.Zaklad));
    FDph->setText(TextCastkyZalohy(FZapamatovane.Dph));
    FCelkem->setText(TextCastkyZalohy(FZapamatovane.Celkem()));
}

// Inserts nothing into the query; the fields are just preset with the document's name, the kind
// shown so far and zero amounts. FNove makes Uloz send id 0, and Zrus can return to the row still
// current in the grid.
void TFrameObsahZalTemp::Nove()
{
    const int druh = FDruh->currentData().toInt();
    FEdituje = true;
    FNove = true;
    FNazev->setText(FDoklad.Nazev);
    FDruh->setCurrentIndex(std::max(0, FDruh->findData(druh)));
    FZapamatovane = {};
    for (QLineEdit* e : {FZaklad, FDph, FCelkem})
        e->setText(TextCastkyZalohy(Currency()));
    RefrEnab();
    if (OnZmenaEditace)
        OnZmenaEditace(false);
    FNazev->setFocus();
}

// Loads nothing, as the fields already show the current record.
void TFrameObsahZalTemp::Edituj()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    FEdituje = true;
    FNove = false;
    RefrEnab();
    if (OnZmenaEditace)
        OnZmenaEditace(false);
    FNazev->setFocus();
}

// Failure leaves by exception while the flags are still set, so the edit stays open with its
// texts. After a successful save the flags fall before Obnov, whose refresh would otherwise still
// see an edit.
bool TFrameObsahZalTemp::Uloz()
{
    if (!FEdituje)
        return true;
    // Ctrl+S leaves the focus in the field, so editingFinished may not have come for the last
    // typed amount.
    Prepocti();
    TKObsahZalohy::TRadek r;
    r.Id = FNove ? 0 : FQue->FieldByName(QStringLiteral("ID_ZALEX"))->AsLargeInt();
    r.Nazev = FNazev->text();
    r.DruhDph = FDruh->currentData().toInt();
    r.Castky = FZapamatovane;
    const qint64 id = TKObsahZalohy(*DejKSQLConnection()).UlozRadek(FDoklad.Id, FTmp, r);
    FEdituje = false;
    FNove = false;
    Obnov();
    // The returned id finds the row after the reopening, a new one included; the fields are then
    // filled again from it.
    FQue->Locate(QStringLiteral("ID_ZALEX"), id, {});
    ZobrazRadek();
    if (OnZmenaEditace)
        OnZmenaEditace(true);
    if (OnZmenaRadku)
        OnZmenaRadku();
    return true;
}

// Nothing was written yet, so refilling the fields undoes the edit. OnZmenaRadku is raised
// although no stored row changed, and the actions are refreshed by Proved.
void TFrameObsahZalTemp::Zrus()
{
    FEdituje = false;
    FNove = false;
    ZobrazRadek();
    if (OnZmenaEditace)
        OnZmenaEditace(true);
    if (OnZmenaRadku)
        OnZmenaRadku();
}

void TFrameObsahZalTemp::Smaz()
{
    if (!FQue->Active() || FQue->IsEmpty())
        return;
    TKBaseUser* u = UzivatelObsahuZalohy();
    // Without a user object there is nobody to ask, which counts as a refusal.
    if (!u || u->MsgConfirm(QStringLiteral("Opravdu smazat řádek dokladu?"), QString(), mbYes | mbNo, 0, kve_Mala,
                            QString()) != mrYes)
        return;
    TKObsahZalohy(*DejKSQLConnection()).SmazRadek(FQue->FieldByName(QStringLiteral("ID_ZALEX"))->AsLargeInt(), FTmp);
    Obnov();
    if (OnZmenaRadku)
        OnZmenaRadku();
}

bool TFrameObsahZalTemp::UlozRozpracovane()
{
    if (!FEdituje)
        return true;
    bool ulozeno = false;
    // When Uloz throws, the assignment is not reached and the result stays false.
    Proved("UlozRozpracovane", [&] { ulozeno = Uloz(); });
    return ulozeno;
}

// An equal rate returns at once, because PrepoctiVse saves every row. The new rate must be in
// FDoklad before that call, as Pravidlo reads it there.
void TFrameObsahZalTemp::SetSazbaSniz(Currency sazba)
{
    if (sazba == FDoklad.SazbaSniz)
        return;
    FDoklad.SazbaSniz = sazba;
    PrepoctiVse();
}

void TFrameObsahZalTemp::SetSazbaZakl(Currency sazba)
{
    if (sazba == FDoklad.SazbaZakl)
        return;
    FDoklad.SazbaZakl = sazba;
    PrepoctiVse();
}

// Every row takes its VAT anew from its entered amount; a pending edit is
// saved first and the position kept.
void TFrameObsahZalTemp::PrepoctiVse()
{
    if (!FQue->Active())
        return;
    // The edit is saved already at the new rate. This call bypasses Proved, so an invalid amount
    // throws out to whoever set the rate.
    if (FEdituje && !Uloz())
        return;
    // Read after the save above, which may have moved to a new row.
    const qint64 pozice = FQue->IsEmpty() ? 0 : FQue->FieldByName(QStringLiteral("ID_ZALEX"))->AsLargeInt();
    TKObsahZalohy obsah(*DejKSQLConnection());
    for (FQue->First(); !FQue->Eof(); FQue->Next()) {
        TKObsahZalohy::TRadek r;
        r.Id = FQue->FieldByName(QStringLiteral("ID_ZALEX"))->AsLargeInt();
        r.Nazev = FQue->FieldByName(QStringLiteral("NAZEV_ZALEX"))->AsString();
        r.DruhDph = FQue->FieldByName(QStringLiteral("IDI_DPHDR_ZALEX"))->AsInteger();
        r.Castky = TKObsahZalohy::Znovu(Pravidlo(r.DruhDph), {FQue->FieldByName(QStringLiteral("CAST_ZAKL_OPER_ZALEX"))->AsCurrency(),
                                                              FQue->FieldByName(QStringLiteral("CAST_DPH_OPER_ZALEX"))->AsCurrency()});
        obsah.UlozRadek(FDoklad.Id, FTmp, r);
    }
    Obnov();
    FQue->Locate(QStringLiteral("ID_ZALEX"), pozice, {});
    ZobrazRadek();
    if (OnZmenaRadku)
        OnZmenaRadku();
}

void TFrameObsahZalTemp::RefrEnab()
{
    // An issued document can be changed only through the temporary copy, and id 0 means that no
    // stored document is set.
    const bool menit = LzeMenit() && FDoklad.Id != 0;
    const bool radek = FQue->Active() && !FQue->IsEmpty();
    Akce(QStringLiteral("KActQueInsert"))->setEnabled(menit && !FEdituje);
    Akce(QStringLiteral("KActQueEdit"))->setEnabled(menit && !FEdituje && radek);
    // Edit and Cancel take turns, so exactly one of them is visible.
    Akce(QStringLiteral("KActQueEdit"))->setVisible(!FEdituje);
    Akce(QStringLiteral("KActQueCancel"))->setEnabled(menit && FEdituje);
    Akce(QStringLiteral("KActQueCancel"))->setVisible(FEdituje);
    Akce(QStringLiteral("KActQuePost"))->setEnabled(menit && FEdituje);
    Akce(QStringLiteral("KActQueDelete"))->setEnabled(menit && !FEdituje && radek);
    // Mode "B" enters the base, mode "V" the total; the VAT in both.
    FNazev->setReadOnly(!FEdituje);
    FDruh->setEnabled(FEdituje);
    FZaklad->setReadOnly(!FEdituje || FDoklad.Rezim == u'V');
    FDph->setReadOnly(!FEdituje);
    FCelkem->setReadOnly(!FEdituje || FDoklad.Rezim != u'V');
    // Locking the grid keeps the query on the edited row, whose id Uloz reads when it saves.
    FGrid->setEnabled(!FEdituje);
}
