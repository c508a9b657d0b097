/*
 * Edits a record by moving an existing panel into this modal window for the time of the edit.
 * Edituj puts the dataset into the wanted state, takes the panel over, runs the window and then
 * returns the panel to its parent. The buttons close through done(), which asks ZkusZavrit; that
 * looks at the dataset's state and changes and goes on to Uloz or Zrus. A pointer shared by all
 * instances records which panel is being edited.
 */
#include "visual/dialogs/FrmEditacni.h"

#include "platform/UserInteraction.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Nested edits work like a stack: Edituj remembers the previous value and puts it back when its
// window closes. The QPointer turns null if the panel is destroyed.
QPointer<QWidget> editovanyPrvek;

constexpr int SirkaUlozit = 65;
constexpr int SirkaOdvolat = 112;
constexpr int SirkaOddelovace = 8;

} // namespace

TFormEditacni::TFormEditacni(QWidget* owner)
    : TKForm(owner), FUlozit(new QPushButton(QStringLiteral("&Uložit"), this)),
      FOdvolat(new QPushButton(QStringLiteral("Od&volat změny"), this))
{
    setObjectName(QStringLiteral("FormEditacni"));
    setWindowTitle(QStringLiteral("FormEditacni"));
    SetBorderStyle(TFormBorderStyle::bsSingle);
    FUlozit->setObjectName(QStringLiteral("KBtnUlozit"));
    FOdvolat->setObjectName(QStringLiteral("KBtnOdvolat"));
    FUlozit->setFixedWidth(SirkaUlozit);
    FOdvolat->setFixedWidth(SirkaOdvolat);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    auto* lista = new QHBoxLayout;
    lista->setContentsMargins(SirkaOddelovace, 1, 0, 1);
    lista->setSpacing(SirkaOddelovace);
    lista->addWidget(FUlozit);
    lista->addWidget(FOdvolat);
    lista->addStretch();
    sloupec->addLayout(lista);
    connect(FUlozit, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(FOdvolat, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetCancelButton(FOdvolat);
    // Clicking the button sends Ctrl+S down the same path as the mouse. The modifiers are compared
    // for equality, so Ctrl+Shift+S is not taken.
    OnShortCut = [this](TKForm*, QKeyEvent* event, bool& handled) {
        if (event->key() == Qt::Key_S && event->modifiers() == Qt::ControlModifier) {
            FUlozit->click();
            handled = true;
        }
    };
}

QWidget* TFormEditacni::EditovanyPrvek()
{
    return editovanyPrvek;
}

// Fits the buttons to the panel's width in three steps. From 193 pixels (16 + 65 + 112) the full
// texts stay, from 156 (16 + 65 + 75) the second button gets a shorter text, and below that both
// shrink to 24 pixels with their text moved to the tooltip.
void TFormEditacni::PrizpusobTlacitka(int sirka)
{
    if (sirka >= 2 * SirkaOddelovace + SirkaUlozit + SirkaOdvolat)
        return;
    FOdvolat->setText(QStringLiteral("Od&volat"));
    FOdvolat->setFixedWidth(75);
    if (sirka >= 2 * SirkaOddelovace + SirkaUlozit + 75)
        return;
    for (QPushButton* tlacitko : {FUlozit, FOdvolat}) {
        // The tooltip is taken from the text, so it has to be set before the text is cleared. The
        // ampersand only marks the access key and is dropped.
        tlacitko->setToolTip(tlacitko->text().remove(QLatin1Char('&')));
        tlacitko->setText(QString());
        tlacitko->setFixedWidth(24);
    }
}

int TFormEditacni::Edituj(QWidget* prvek, int rezim, const QString& titulek)
{
    TDataSet* dataSet = DataSource ? DataSource->DataSet() : nullptr;
    if (!dataSet) {
        ZobrazZpravu(QStringLiteral("Není určen DataSource - nelze provést editaci"));
        return 0;
    }
    PrizpusobTlacitka(prvek->width());
    FRezim = rezim;
    // A panel already being edited is refused before the dataset changes state, since a second run
    // would pull it out of the window that holds it.
    if (prvek == editovanyPrvek)
        return 0;
    if (rezim == 3) {
        if (dataSet->IsEmpty()) {
            ZobrazZpravu(QStringLiteral("Mimo záznamy - nelze editovat (FrmEditacni - RecordCount=0)"));
            return 0;
        }
        dataSet->Edit();
    } else {
        // The values are read before Insert, because afterwards the fields stand for the new
        // record. For plain insertion the vector stays empty and the loop below does nothing.
        std::vector<QVariant> kopie;
        if (rezim == 5)
            for (TField* field : dataSet->Fields())
                kopie.push_back(field->AsVariant());
        dataSet->Insert();
        for (size_t i = 0; i < kopie.size(); ++i) {
            TField* field = dataSet->Fields()[static_cast<int>(i)];
            // Copied values fill just the gaps: a field that already got a value on insertion
            // keeps it, and read-only fields are left alone.
            if (field->IsNull() && !field->ReadOnly() && !kopie[i].isNull())
                field->SetAsVariant(kopie[i]);
        }
    }
    setWindowTitle(rezim == 3 ? titulek + QStringLiteral(" - editace") : QStringLiteral("Nový záznam"));
    const QPointer<QWidget> predchozi = editovanyPrvek;
    editovanyPrvek = prvek;
    QWidget* rodic = prvek->parentWidget();
    QLayout* rozvrh = rodic ? rodic->layout() : nullptr;
    // The place in the layout, the geometry and the screen position are noted now, because adding
    // the panel to this window's layout changes its parent and drops it from the old layout.
    const int indexVRozvrhu = rozvrh ? rozvrh->indexOf(prvek) : -1;
    const QRect geometrie = prvek->geometry();
    const QPoint naObrazovce = prvek->mapToGlobal(QPoint(0, 0));
    resize(prvek->width(), prvek->height() + 28);
    // The window starts higher by the button's height and the strip's two one-pixel margins, so
    // the panel stays about where it was on the screen.
    move(naObrazovce.x(), naObrazovce.y() - FUlozit->sizeHint().height() - 2);
    layout()->addWidget(prvek);
    prvek->show();
    const int vysledek = ZobrazFormular(this, true);
    layout()->removeWidget(prvek);
    prvek->setParent(rodic);
    // A box layout can take the panel back at its old index. With another layout, or none, the old
    // geometry is restored instead. The show() afterwards is needed because setParent hides a
    // widget.
    if (auto* box = qobject_cast<QBoxLayout*>(rozvrh); box && indexVRozvrhu >= 0)
        box->insertWidget(indexVRozvrhu, prvek);
    else
        prvek->setGeometry(geometrie);
    prvek->show();
    editovanyPrvek = predchozi;
    return vysledek;
}

// The question is a plain TKForm, so its own closing does not run through ZkusZavrit. Dropping the
// change is both the default and the cancel button.
int TFormEditacni::DotazUlozeni()
{
    TKForm dotaz(this);
    dotaz.setWindowTitle(QStringLiteral("Lumravia"));
    dotaz.SetBorderStyle(TFormBorderStyle::bsDialog);
    auto* sloupec = new QVBoxLayout(&dotaz);
    sloupec->addWidget(new QLabel(QStringLiteral("Data byla změněna !"), &dotaz));
    auto* tlacitka = new QHBoxLayout;
    auto* uloz = new QPushButton(QStringLiteral("Uložit"), &dotaz);
    auto* odvolat = new QPushButton(QStringLiteral("Odvolat změny"), &dotaz);
    auto* zpet = new QPushButton(QStringLiteral("Zpět"), &dotaz);
    for (QPushButton* tlacitko : {uloz, odvolat, zpet})
        tlacitka->addWidget(tlacitko);
    sloupec->addLayout(tlacitka);
    odvolat->setDefault(true);
    odvolat->setFocus();
    dotaz.SetCancelButton(odvolat);
    connect(uloz, &QPushButton::clicked, &dotaz, [&dotaz] { dotaz.done(mrOk); });
    connect(odvolat, &QPushButton::clicked, &dotaz, [&dotaz] { dotaz.done(mrCancel); });
    connect(zpet, &QPushButton::clicked, &dotaz, [&dotaz] { dotaz.done(mrIgnore); });
    return ZobrazFormular(&dotaz, true);
}

// A failed save keeps the window open with the data as typed.
bool TFormEditacni::Uloz()
{
    try {
        DataSource->DataSet()->Post();
        return true;
    } catch (ExceptLumravia& e) {
        ZobrazChybuAplikace(e, nullptr, QStringLiteral("TFormEditacni.Uloz"));
    } catch (std::exception& e) {
        const QString zprava = QString::fromUtf8(e.what());
        // An aborted operation is recognised by this exact text and gives no message, but it still
        // counts as a failed save.
        if (zprava != QLatin1String("Operation aborted"))
            ZobrazZpravu(zprava);
    }
    return false;
}

void TFormEditacni::Zrus()
{
    TDataSet* dataSet = DataSource->DataSet();
    dataSet->Cancel();
    // The pending record is cancelled before the transaction is rolled back. Refresh then reloads
    // the data, as the rollback may have undone more than this record.
    if (TKSQLConnection* session = KConnection(dataSet); session && session->InTransaction()) {
        session->Rollback();
        dataSet->Refresh();
    }
}

bool TFormEditacni::ZkusZavrit(int vysledek)
{
    TDataSet* dataSet = DataSource ? DataSource->DataSet() : nullptr;
    if (!dataSet)
        return true;
    // Moving the focus to the save button takes it from the control being edited, so one that
    // writes its value on losing focus has done so before the dataset is asked about changes.
    if (vysledek != mrCancel)
        FUlozit->setFocus();
    const bool vkladani = dataSet->State() == TDataSetState::dsInsert;
    const bool zmeneno = dataSet->Modified() || MaZmeny(dataSet);
    // An edit without changes closes silently. An insertion goes on even when nothing was typed:
    // cancelling it asks, other results save the new record.
    if (!zmeneno && !vkladani) {
        if (dataSet->State() != TDataSetState::dsBrowse)
            dataSet->Cancel();
        return true;
    }
    int volba = vysledek == mrCancel ? DotazUlozeni() : mrOk;
    if (volba == mrIgnore)
        return false;
    // A failed save returns false, which keeps the window open; dropping the change below lets it
    // close.
    if (volba == mrOk)
        return Uloz();
    Zrus();
    return true;
}

void TFormEditacni::done(int result)
{
    if (ZkusZavrit(result))
        TKForm::done(result);
}
