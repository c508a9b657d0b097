/*
 * Lists the earlier mails of a reply chain as ticked rows, deletes the ticked ones one by one, and
 * defines the activity that opens this dialog. SetZasilka must come before Spust: the first copies
 * the reply and fills the rows, the second refuses to show the dialog without a reply ID. Each row
 * keeps its state in the user data of column 0 and its mail's ID in a hidden column, and opening,
 * deleting and selecting read them back from there. FPlni is raised while code fills or marks
 * rows, so that RadekZmenen does not answer those changes as if the user had ticked something.
 */
#include "app/mail/FrmSmazatPredchoziZasilky.h"

#include "app/mail/model/KOdeslaniZasilky.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SessionPredchozich()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFormSmazatPredchoziZasilky::TFormSmazatPredchoziZasilky(QWidget* owner)
    : TKForm(owner), FOdpoved(std::make_unique<TKDatObjekt>()), FList(new QTreeWidget(this)),
      FSmazat(new TKBitBtn(QStringLiteral("Odstranit vybrané"), this)), FOk(new TKBitBtn(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("FormSmazatPredchoziZasilky"));
    setWindowTitle(QStringLiteral("Odstranit předchozí zásilky"));
    resize(886, 456);
    FList->setObjectName(QStringLiteral("ListViewMaily"));
    FList->setRootIsDecorated(false);
    FList->setAllColumnsShowFocus(true);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setHeaderLabels({QStringLiteral("Předmět"), QStringLiteral("Odesilatel"), QStringLiteral("Adresát"),
                            QStringLiteral("Odp."), QStringLiteral("Příl."), QStringLiteral("Inbox"),
                            QStringLiteral("Úk."), QStringLiteral("ID")});
    // The seven widths go to columns 0 to 6; the eighth, SloupecId (7), gets none because it is
    // hidden.
    int sloupec = 0;
    for (const int sirka : {300, 200, 200, 40, 40, 40, 40})
        FList->setColumnWidth(sloupec++, sirka);
    FList->setColumnHidden(SloupecId, true);
    FSmazat->setObjectName(QStringLiteral("KBitBtnSmazat"));
    FOk->setObjectName(QStringLiteral("KBitBtnOK"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(FSmazat);
    tlacitka->addWidget(FOk);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(10, 10, 10, 10);
    rozvrh->addWidget(FList);
    rozvrh->addLayout(tlacitka);
    connect(FSmazat, &QPushButton::clicked, this, [this] { KBitBtnSmazatClick(); });
    connect(FOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    // itemChanged fires for texts, icons and user data as well as for ticks, which is why the
    // handler needs FPlni to tell code from user.
    connect(FList, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* radek, int) { RadekZmenen(radek); });
    connect(FList, &QTreeWidget::itemDoubleClicked, this, [this] { OtevriVybrany(); });
}

// Defined here, where TKDatObjekt is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TFormSmazatPredchoziZasilky::~TFormSmazatPredchoziZasilky() = default;

// Reads back the number NastavStav stored. A row without one would give 0, which is none of the
// three states, so a new row must get its state first.
TFormSmazatPredchoziZasilky::TStavRadku TFormSmazatPredchoziZasilky::Stav(const QTreeWidgetItem* radek)
{
    return static_cast<TStavRadku>(radek->data(0, Qt::UserRole).toInt());
}

void TFormSmazatPredchoziZasilky::SetZasilka(const TKDatObjekt* odpoved)
{
    if (odpoved)
        *FOdpoved = *odpoved;
    else
        FOdpoved->Vymaz();
    NaplnSeznam();
}

int TFormSmazatPredchoziZasilky::Spust()
{
    // Without an ID there is no chain, so the error is reported and mrCancel returned before the
    // modal loop starts.
    if (FOdpoved->Id().isEmpty()) {
        MsgInternalError(nullptr, QStringLiteral("FormShow"), QStringLiteral("Nepředaný parametr původní zásilky!"),
                         kve_Stredni);
        return mrCancel;
    }
    FList->setFocus();
    // The rows were filled under FPlni, so no signal has set the button yet.
    ObnovTlacitko();
    VyberPrvniNesmazany();
    return TKModalRunner::Current().Spust(*this);
}

// Rebuilds the list from nothing, so a second SetZasilka does not add to the rows of the first.
// Every row starts ticked and in the state srVypsan.
void TFormSmazatPredchoziZasilky::NaplnSeznam()
{
    FList->clear();
    if (FOdpoved->Id().isEmpty())
        return;
    // The rollback restores FPlni when the function is left, also by an exception from the
    // database; otherwise later ticks would be ignored.
    const QScopedValueRollback<bool> plni(FPlni, true);
    for (const QString& id : RetezPredchozich(SessionPredchozich(), FOdpoved->Id())) {
        auto* radek = new QTreeWidgetItem(FList);
        radek->setFlags(radek->flags() | Qt::ItemIsUserCheckable);
        radek->setCheckState(0, Qt::Checked);
        radek->setText(SloupecId, id);
        NastavStav(radek, srVypsan);
        NactiRadek(radek, id);
    }
}

// Reads the figures afresh and writes only columns 0 to 6. Tick, state and ID stay, so it serves
// both the first fill and the refresh after the viewer.
void TFormSmazatPredchoziZasilky::NactiRadek(QTreeWidgetItem* radek, const QString& id)
{
    const TRadekPredchozi r = NactiRadekPredchozi(SessionPredchozich(), id);
    radek->setText(0, r.Nazev);
    radek->setText(1, r.Odesilatel);
    radek->setText(2, r.Adresati);
    radek->setText(3, QString::number(r.Odpovedi));
    radek->setText(4, r.Prilohy ? QStringLiteral("Ano") : QStringLiteral("Ne"));
    radek->setText(5, QString::number(r.Inboxy));
    radek->setText(6, QString::number(r.Ukoly));
}

// The state's value is also its image index: srSmazan takes icon 24 and srNesmazan icon 98. For
// srVypsan (-1), or without an image list, the icon is cleared.
void TFormSmazatPredchoziZasilky::NastavStav(QTreeWidgetItem* radek, TStavRadku stav)
{
    radek->setData(0, Qt::UserRole, int(stav));
    const TKTBImageList* obrazky = ImageListGlobal();
    radek->setIcon(0, stav != srVypsan && obrazky ? obrazky->Icon(stav) : QIcon());
}

void TFormSmazatPredchoziZasilky::RadekZmenen(QTreeWidgetItem* radek)
{
    if (FPlni)
        return;
    // A tick on a deleted row is taken back at once. The guard keeps setCheckState from calling
    // this handler again from within itself.
    if (Stav(radek) == srSmazan && radek->checkState(0) == Qt::Checked) {
        const QScopedValueRollback<bool> plni(FPlni, true);
        radek->setCheckState(0, Qt::Unchecked);
    }
    ObnovTlacitko();
}

// Stops at the first ticked row; an empty list leaves the button disabled.
void TFormSmazatPredchoziZasilky::ObnovTlacitko()
{
    bool zaskrtnuty = false;
    for (int i = 0; i < FList->topLevelItemCount() && !zaskrtnuty; ++i)
        zaskrtnuty = FList->topLevelItem(i)->checkState(0) == Qt::Checked;
    FSmazat->setEnabled(zaskrtnuty);
}

// When every row is deleted the current row stays as it was.
void TFormSmazatPredchoziZasilky::VyberPrvniNesmazany()
{
    for (int i = 0; i < FList->topLevelItemCount(); ++i)
        if (Stav(FList->topLevelItem(i)) != srSmazan) {
            FList->setCurrentItem(FList->topLevelItem(i));
            return;
        }
}

// Each ticked row is deleted on its own, and a failure does not stop the rest. With three ticked
// rows and the second failing, the rows end as srSmazan, srNesmazan, srSmazan, all unticked. The
// failed row may be ticked again for another try, because RadekZmenen refuses only srSmazan. User
// input is held back between rows, so ticks cannot change under the loop.
void TFormSmazatPredchoziZasilky::KBitBtnSmazatClick()
{
    const TWaitCursor cekani(TAppContext::Current().UserInteraction());
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* radek = FList->topLevelItem(i);
        if (radek->checkState(0) != Qt::Checked)
            continue;
        QString chyba;
        const bool smazano = SmazZasilku(SessionPredchozich(), radek->text(SloupecId), chyba);
        if (!smazano) {
            // SmazZasilku reports failure by its result and text. The exception object only
            // carries the text to the common handler and is not thrown, so the loop goes on.
            ExceptLumravia vyjimka(chyba);
            ZpracujVyjimku(vyjimka, nullptr, QStringLiteral("TFormSmazatPredchoziZasilky.LbBtnSmazatClick"));
        }
        {
            const QScopedValueRollback<bool> plni(FPlni, true);
            radek->setCheckState(0, Qt::Unchecked);
            NastavStav(radek, smazano ? srSmazan : srNesmazan);
        }
        // The list shows how far a long run got.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // The unticking above ran under FPlni, so the button has to be brought up to date here.
    ObnovTlacitko();
    FList->setFocus();
    VyberPrvniNesmazany();
}

void TFormSmazatPredchoziZasilky::OtevriVybrany()
{
    QTreeWidgetItem* radek = FList->currentItem();
    if (!radek)
        return;
    const QString id = radek->text(SloupecId);
    if (Stav(radek) == srSmazan) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Zásilka byla již odstraněna, nelze otevřít prohlížeč."), id,
                                          radek->text(0));
        return;
    }
    TGlobAkce::Current().OtevriProhlizecId(id, this, true);
    // The mail may be gone once the viewer call returns, so the database is asked. If it still
    // exists, its figures are read again; otherwise the row is marked just as if it had been
    // deleted here.
    if (SessionPredchozich().ExistsLumraObj(id)) {
        NactiRadek(radek, id);
        return;
    }
    {
        const QScopedValueRollback<bool> plni(FPlni, true);
        radek->setCheckState(0, Qt::Unchecked);
        NastavStav(radek, srSmazan);
    }
    ObnovTlacitko();
}

// Enter counts with any modifier, but W needs exactly Ctrl, so Ctrl+Shift+W goes to the base form.
// Without focus in the list both keys go there too.
void TFormSmazatPredchoziZasilky::keyPressEvent(QKeyEvent* event)
{
    const bool otevrit = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
                         || (event->key() == Qt::Key_W && event->modifiers() == Qt::ControlModifier);
    if (otevrit && FList->hasFocus()) {
        OtevriVybrany();
        return;
    }
    TKForm::keyPressEvent(event);
}

// ---- the activity ---------------------------------------------------------------------

TKActCinnostOdstranitPredchoziZasilky::TKActCinnostOdstranitPredchoziZasilky(TComponent* owner) : TKActCinnost(owner)
{
    SetKodTridy(QStringLiteral("OBKOEM"));
    SetKodCinnosti(QStringLiteral("ODSTRANIT_PREDCHOZI_ZASILKY"));
    SetCaption(QStringLiteral("Odstranit předchozí zásilky"));
    SetHint(QStringLiteral("Odstranit předchozí zásilky"));
    SetAkceptovatPrava(false);
    SetMenuProCinnost(mpcCinnosti);
    SetDisplayModeToolBar(nbdmImageAndText);
    SetStateForEnabled(TDataSetState::dsBrowse);
}

TKActCinnost* TKActCinnostOdstranitPredchoziZasilky::NovaInstance(TComponent* owner) const
{
    auto* kopie = new TKActCinnostOdstranitPredchoziZasilky(owner);
    kopie->PrevezmiNastaveni(*this);
    return kopie;
}

// Permission is withdrawn first and given back only after a successful query, so a missing ID or a
// database error leaves the activity disabled.
void TKActCinnostOdstranitPredchoziZasilky::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnost::ZmenaStavuObjektu(dataSet);
    SetPovoleno(false);
    try {
        if (AktObjekt() && !AktObjekt()->Id().isEmpty())
            SetPovoleno(MaPredchoziZasilku(SessionPredchozich(), AktObjekt()->Id()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("ZmenaStavuObjektu"));
    }
}

// The result tells that the activity ran, not that anything was deleted.
bool TKActCinnostOdstranitPredchoziZasilky::ExecuteCinnost()
{
    TFormSmazatPredchoziZasilky dialog(QApplication::activeWindow());
    dialog.SetZasilka(AktObjekt());
    dialog.Spust();
    return true;
}
