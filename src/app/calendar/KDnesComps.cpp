#include "app/calendar/KDnesComps.h"

#include "app/calendar/model/DotazyDnes.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKEveActChngAviBase.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/TComponent.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QHeaderView>

namespace {

enum { RoleTridyInboxu = Qt::UserRole };

// The notice-change action reaches the list through this client; it is
// left unclaimed for the other clients.
class TKlientInboxu : public TComponent {
public:
    explicit TKlientInboxu(TKListViewInbox& seznam) : FSeznam(seznam) {}
    bool ExecuteAction(TBasicAction* action) override
    {
        if (!dynamic_cast<TKEveActChngAviBase*>(action))
            return TComponent::ExecuteAction(action);
        FSeznam.Napln();
        return false;
    }

private:
    TKListViewInbox& FSeznam;
};

} // namespace

TKListViewInbox::TKListViewInbox(QWidget* parent, TKSQLConnection& session, TKUserLumra& uzivatel)
    : QTreeWidget(parent), FSession(session), FUzivatel(uzivatel)
{
    setObjectName(QStringLiteral("KListViewInbox"));
    setHeaderLabels({QStringLiteral("Druh"), QStringLiteral("Celkem"), QString()});
    headerItem()->setToolTip(2, QStringLiteral("Nepřečtená avíza"));
    headerItem()->setTextAlignment(1, Qt::AlignRight);
    headerItem()->setTextAlignment(2, Qt::AlignRight);
    setColumnWidth(0, 120);
    setColumnWidth(1, 50);
    setColumnWidth(2, 30);
    setRootIsDecorated(false);
    setFrameShape(QFrame::NoFrame);
    header()->setSectionsClickable(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* radek) {
        if (radek && OnJdiNaInbox)
            OnJdiNaInbox(radek->data(0, RoleTridyInboxu).toString());
    });
}

TKListViewInbox::~TKListViewInbox()
{
    if (FLink)
        FLink->SetAction(nullptr);
}

void TKListViewInbox::NastavVlastnika(const QString& id)
{
    FIdVlastnika = id;
    Napln();
    if (!FLink) {
        FKlient = std::make_unique<TKlientInboxu>(*this);
        FLink = std::make_unique<TEveActLink>(FKlient.get());
        FLink->AssignClient(FKlient.get());
        FLink->SetAction(FUzivatel.AkceAviz());
    }
}

void TKListViewInbox::Napln()
{
    clear();
    if (FIdVlastnika.isEmpty())
        return;
    const TKDatoveTridy* tridy = FUzivatel.DatoveTridy();
    if (!tridy)
        return;
    if (const TKDatovaTrida* koren = TKDatoveTridy::DejTriduPodleKodu(tridy, QStringLiteral("OB"), false))
        PridejRadek(QStringLiteral("OB"), QStringLiteral("CELKEM"), koren->PocetAviz());
    for (int i = 0; i < tridy->PocetTrid(); ++i) {
        const TKDatovaTrida* trida = tridy->Trida(i);
        if (TridaVPrehleduInboxu(trida->KodTridy()) && trida->PocetAviz() > 0)
            PridejRadek(trida->KodTridy(), trida->Nazev(), trida->PocetAviz());
    }
}

void TKListViewInbox::PridejRadek(const QString& kodTridy, const QString& titulek, int celkem)
{
    const int neprectene = FSession.DejSQLInt(
        SqlNeprectenychAviz(), 0, {SQLArgId(QStringLiteral("IdVlastnika"), FIdVlastnika),
                                   SQLArgText(QStringLiteral("Trida"), kodTridy)});
    auto* radek = new QTreeWidgetItem(this, {titulek, QString::number(celkem), QString::number(neprectene)});
    radek->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    radek->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    radek->setData(0, RoleTridyInboxu, kodTridy);
}

// ---- Birthdays ------------------------------------------------------------------

TKTreeViewNarozeniny::TKTreeViewNarozeniny(QWidget* parent, TKSQLConnection& session)
    : QTreeWidget(parent), FSession(session)
{
    setObjectName(QStringLiteral("KTreeViewNarozeniny"));
    setHeaderHidden(true);
    setFrameShape(QFrame::NoFrame);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet(QStringLiteral("QTreeWidget { background: #e6fff3; }"));
    Dnes = [] { return Date(); };
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* uzel) {
        if (uzel && uzel->parent() && OnOtevriKontakt)
            OnOtevriKontakt(uzel->data(0, RoleId).toString());
    });
}

void TKTreeViewNarozeniny::NastavVlastnika(const QString& id)
{
    if (FNacteno && id == FIdVlastnika)
        return;
    FIdVlastnika = id;
    Nacti();
    Skupina(0)->setExpanded(true);
    Skupina(1)->setExpanded(true);
    Skupina(2)->setExpanded(false);
    FNacteno = true;
}

void TKTreeViewNarozeniny::Nacti()
{
    if (topLevelItemCount() == 0)
        for (const QString& titulek : {QStringLiteral("Dnes"), QStringLiteral("Do 3 dnů"), QStringLiteral("Do 10 dnů")})
            addTopLevelItem(new QTreeWidgetItem({titulek}));
    for (int i = 0; i < 3; ++i)
        qDeleteAll(Skupina(i)->takeChildren());
    const QString sql = SqlNarozenin(FOsoby, FOrganizace);
    if (sql.isEmpty())
        return;
    TKWQuery dotaz;
    dotaz.SetConnection(&FSession);
    dotaz.SetReadOnly(true);
    dotaz.SetCommandText(sql);
    dotaz.Open();
    const TDateTime dnes = Dnes();
    for (dotaz.First(); !dotaz.Eof(); dotaz.Next()) {
        const int dni = dotaz.FieldByName(QStringLiteral("POCET_DNI"))->AsInteger();
        const int skupina = SkupinaNarozenin(dni);
        if (skupina < 0)
            continue;
        const TDateTime narozen = FromQDateTime(dotaz.FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"))->AsDateTime());
        auto* uzel = new QTreeWidgetItem(Skupina(skupina),
                                         {dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() +
                                          QStringLiteral(" (") + QString::number(VekNaVyroci(dnes, dni, narozen)) +
                                          QLatin1Char(')')});
        uzel->setData(0, RoleId, dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString());
        uzel->setData(0, RoleTrida, dotaz.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString());
    }
    dotaz.Close();
}

void TKTreeViewNarozeniny::Znovu()
{
    if (!FNacteno)
        return;
    bool rozbaleno[3];
    for (int i = 0; i < 3; ++i)
        rozbaleno[i] = Skupina(i)->isExpanded();
    Nacti();
    for (int i = 0; i < 3; ++i)
        Skupina(i)->setExpanded(rozbaleno[i]);
}

void TKTreeViewNarozeniny::SetOsoby(bool value)
{
    if (value == FOsoby)
        return;
    FOsoby = value;
    Znovu();
}

void TKTreeViewNarozeniny::SetOrganizace(bool value)
{
    if (value == FOrganizace)
        return;
    FOrganizace = value;
    Znovu();
}
