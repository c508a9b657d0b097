/*
 * Puts four record navigation buttons on a toolbar and ties them to a data set. The data link
 * reports activation, data changes and scrolling, and each report ends in ObnovStav, which enables
 * the buttons from Active, Bof and Eof. A click passes through Klik to the data set and then
 * refreshes the same state. Once made, the buttons are kept, and switching them off only hides
 * them.
 */
#include "visual/bars/TKXDBToolBar.h"

#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "visual/bars/TKXItem.h"

#include <QEvent>

namespace {

struct TPopisTlacitka {
    const char* Text;
    const char* Napoveda;
};
const TPopisTlacitka Popisy[] = {{"|<", "První záznam"},
                                 {"<", "Předchozí záznam"},
                                 {">", "Další záznam"},
                                 {">|", "Poslední záznam"}};

} // namespace

void TKXDBToolBarDataLink::ActiveChanged()
{
    FToolbar->ObnovStav();
}

void TKXDBToolBarDataLink::DataSetChanged()
{
    FToolbar->ObnovStav();
}

void TKXDBToolBarDataLink::DataSetScrolled(int)
{
    FToolbar->ObnovStav();
}

TKXDBToolBar::TKXDBToolBar(QWidget* parent, int startImageIndex)
    : TKXToolBar(parent), FLink(this), FStartImageIndex(startImageIndex)
{
    VytvorTlacitka();
    ObnovPoAktivaci();
    // An object name is usually set after construction, so the buttons are renamed whenever it
    // changes.
    connect(this, &QObject::objectNameChanged, this, [this] { PojmenujTlacitka(); });
}

TKXDBToolBar::~TKXDBToolBar()
{
    // Detaches the link while the toolbar is still whole, so that its callbacks cannot reach a
    // half-destroyed object.
    FLink.SetDataSource(nullptr);
}

void TKXDBToolBar::SetDataSource(TDataSource* value)
{
    FLink.SetDataSource(value);
    ObnovPoAktivaci();
}

void TKXDBToolBar::SetStdButtons(bool value)
{
    FStdButtons = value;
    VytvorTlacitka();
    for (TKXDesignItem* tlacitko : FTlacitka)
        tlacitko->setVisible(value);
}

// The buttons are made once, the first time they are wanted.
void TKXDBToolBar::VytvorTlacitka()
{
    if (!FStdButtons || TlacitkaVytvorena())
        return;
    for (int i = 0; i < 4; ++i) {
        auto* tlacitko = new TKXDesignItem(QString::fromUtf8(Popisy[i].Text), this);
        NastavNapovedu(tlacitko, QString::fromUtf8(Popisy[i].Napoveda));
        tlacitko->SetImageIndex(FStartImageIndex + i);
        // Read again in each round, as the list grows. With A and B already present, the result is
        // the four buttons, then A and B; past the end, null appends.
        const QList<QAction*> polozky = actions();
        insertAction(i < polozky.size() ? polozky.at(i) : nullptr, tlacitko);
        connect(tlacitko, &QAction::triggered, this, [this, i] { Klik(static_cast<TTlacitko>(i)); });
        FTlacitka[i] = tlacitko;
    }
    PojmenujTlacitka();
}

// The buttons' names carry the toolbar's: their sections in the settings.
void TKXDBToolBar::PojmenujTlacitka()
{
    for (int i = 0; i < 4; ++i)
        if (FTlacitka[i])
            FTlacitka[i]->setObjectName(QStringLiteral("KXDesignItem%1%2").arg(objectName()).arg(i));
}

void TKXDBToolBar::Klik(TTlacitko kde)
{
    if (TDataSet* data = FLink.DataSet(); data && data->Active()) {
        switch (kde) {
        case tbPrvni: data->First(); break;
        case tbPredchozi: data->Prior(); break;
        case tbDalsi: data->Next(); break;
        case tbPosledni: data->Last(); break;
        }
    }
    ObnovStav();
}

void TKXDBToolBar::ObnovStav()
{
    const TDataSet* data = FLink.DataSet();
    if (!TlacitkaVytvorena() || !data)
        return;
    // With Bof true and Eof false, only the two forward buttons are enabled.
    const bool aktivni = isEnabled() && data->Active();
    FTlacitka[tbPrvni]->setEnabled(aktivni && !data->Bof());
    FTlacitka[tbPredchozi]->setEnabled(aktivni && !data->Bof());
    FTlacitka[tbDalsi]->setEnabled(aktivni && !data->Eof());
    FTlacitka[tbPosledni]->setEnabled(aktivni && !data->Eof());
}

void TKXDBToolBar::ObnovPoAktivaci()
{
    // ObnovStav leaves the buttons alone when there is no data set, so switching them off in that
    // case falls to this method.
    if (isEnabled() && FLink.Active()) {
        ObnovStav();
        return;
    }
    for (TKXDesignItem* tlacitko : FTlacitka)
        if (tlacitko)
            tlacitko->setEnabled(false);
}

void TKXDBToolBar::changeEvent(QEvent* event)
{
    TKXToolBar::changeEvent(event);
    // Enabling the toolbar again must not simply enable all four buttons; their state is worked
    // out from the data set anew.
    if (event->type() == QEvent::EnabledChange)
        ObnovPoAktivaci();
}
