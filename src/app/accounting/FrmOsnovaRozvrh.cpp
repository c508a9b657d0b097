/*
 * Fills the chart of accounts of one period from the chart of another. SetObdobi has to come
 * first: it fixes the target period and reads the offered outlines into the combo box, with the
 * source period's id as item data. Vytvor then passes both ids to KUcetniRozvrh::NaplnRozvrh and
 * keeps the returned count in FPridano. The create button closes the window only when Vytvor
 * returns true, so after a failure the choices stay on screen for another try.
 */
#include "app/accounting/FrmOsnovaRozvrh.h"

#include "app/accounting/model/KUcetniRozvrh.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormOsnovaRozvrh::TFormOsnovaRozvrh(TKSQLConnection& session, QWidget* owner)
    : TKForm(owner), FSession(session), FLbObdobi(new QLabel), FOsnova(new QComboBox),
      FAnalyticke(new QCheckBox(QStringLiteral("Včetně analytických účtů"))),
      FBtnVytvorit(new QPushButton(QStringLiteral("Vytvořit")))
{
    setObjectName(QStringLiteral("FormOsnovaRozvrh"));
    setWindowTitle(QStringLiteral("Vytvoření účtového rozvrhu"));
    setMinimumWidth(380);
    FOsnova->setObjectName(QStringLiteral("KLoCoOsnova"));
    FAnalyticke->setChecked(true);
    auto* udaje = new QFormLayout;
    udaje->addRow(QStringLiteral("Účetní období:"), FLbObdobi);
    udaje->addRow(QStringLiteral("Podle rozvrhu období:"), FOsnova);
    udaje->addRow(QString(), FAnalyticke);
    auto* storno = new QPushButton(QStringLiteral("Storno"));
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(FBtnVytvorit);
    tlacitka->addWidget(storno);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(udaje);
    layout->addWidget(new QLabel(QStringLiteral("Doplní se třídy, skupiny a účty, které období ještě nemá; "
                                                "existující účty zůstanou beze změny.")));
    layout->addLayout(tlacitka);
    connect(FBtnVytvorit, &QPushButton::clicked, this, [this] {
        if (Vytvor())
            done(mrOk);
    });
    connect(storno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

// May be called again for another period, because the list is emptied before it is refilled.
// Column 0 of the query becomes the item data and column 1 the text shown. With no outline to
// offer, the create button is disabled.
void TFormOsnovaRozvrh::SetObdobi(int idiUcObd, const QString& nazev)
{
    FObdobi = idiUcObd;
    FLbObdobi->setText(nazev);
    FOsnova->clear();
    TKWQuery q;
    q.SetConnection(&FSession);
    q.SetCommandText(KUcetniRozvrh::SqlOsnov());
    q.ParamByName(QStringLiteral("Obd"))->SetAsInteger(idiUcObd);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        FOsnova->addItem(q.Fields()[1]->AsString(), q.Fields()[0]->AsInteger());
    FBtnVytvorit->setEnabled(FOsnova->count() > 0);
}

bool TFormOsnovaRozvrh::Vytvor()
{
    // An empty list has index -1; going on would turn the missing item data into period id 0.
    if (FOsnova->currentIndex() < 0)
        return false;
    try {
        // FPridano is assigned only when the call returns, so after an exception it still holds
        // the count of the previous successful fill.
        FPridano = KUcetniRozvrh::NaplnRozvrh(FSession, FOsnova->currentData().toInt(), FObdobi, FAnalyticke->isChecked());
    } catch (std::exception& e) {
        TDbZakl::Current().UserLumra().MsgError(QStringLiteral("Účtový rozvrh se nepodařilo vytvořit: ") +
                                                    QString::fromUtf8(e.what()),
                                                {}, 0, kve_0, {});
        return false;
    }
    TDbZakl::Current().UserLumra().MsgInfo(QStringLiteral("Do účtového rozvrhu přibylo účtů: ") + QString::number(FPridano),
                                           {}, 0, 0, kve_0, {});
    return true;
}
