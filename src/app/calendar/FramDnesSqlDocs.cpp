#include "app/calendar/FramDnesSqlDocs.h"

#include "app/calendar/FramSqlDokument.h"
#include "app/calendar/model/DotazyDnesUcty.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char* const VlastnostId = "IdDokumentu";
const char* const VlastnostObnovit = "Obnovit";

} // namespace

TFrameDnesSqlDocs::TFrameDnesSqlDocs(QWidget* parent, TKSQLConnection& session) : QFrame(parent), FSession(session)
{
    setObjectName(QStringLiteral("FrameDnesSqlDocs"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FPrazdno = new QLabel(QStringLiteral("V tomto místě se zobrazují všechny Běžné dokumenty s příponou SQL."), this);
    FPrazdno->setObjectName(QStringLiteral("StTxtPrazdno"));
    FPrazdno->setAlignment(Qt::AlignCenter);
    rozvrh->addWidget(FPrazdno);
    FZalozky = new QTabWidget(this);
    FZalozky->setObjectName(QStringLiteral("PgCtrDocs"));
    FZalozky->tabBar()->setExpanding(false);
    FZalozky->setUsesScrollButtons(false);
    FZalozky->setVisible(false);
    rozvrh->addWidget(FZalozky, 1);
    connect(FZalozky, &QTabWidget::currentChanged, this, [this](int index) {
        if (!FNacita)
            ZobrazDokument(index);
    });

    FProhlizec = new QAction(QStringLiteral("Prohlížeč SQL dokumentu"), this);
    FProhlizec->setObjectName(QStringLiteral("KXItemView"));
    connect(FProhlizec, &QAction::triggered, this, [this] { OtevriProhlizec(); });
    FZalozky->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FZalozky->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        const int index = FZalozky->tabBar()->tabAt(bod);
        if (index < 0)
            return;
        FZalozky->setCurrentIndex(index);
        FProhlizec->setText(QStringLiteral("Prohlížeč SQL dokumentu %1").arg(FZalozky->tabText(index)));
        QMenu menu;
        menu.addAction(FProhlizec);
        menu.exec(FZalozky->tabBar()->mapToGlobal(bod));
    });
}

TFrameDnesSqlDocs::~TFrameDnesSqlDocs() = default;

QString TFrameDnesSqlDocs::IdZalozky(int index) const
{
    QWidget* stranka = FZalozky->widget(index);
    return stranka ? stranka->property(VlastnostId).toString() : QString();
}

TFrameSqlDokument* TFrameDnesSqlDocs::Dokument(int index) const
{
    QWidget* stranka = FZalozky->widget(index);
    return stranka ? stranka->findChild<TFrameSqlDokument*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void TFrameDnesSqlDocs::NactiDokumenty(bool obnovitVse)
{
    const QString aktivni = IdZalozky(FZalozky->currentIndex());
    {
        const QScopedValueRollback<bool> nacita(FNacita, true);
        QHash<QString, QWidget*> stare;
        for (int i = 0; i < FZalozky->count(); ++i)
            stare.insert(IdZalozky(i), FZalozky->widget(i));
        TKWQuery dotaz;
        dotaz.SetConnection(&FSession);
        dotaz.SetReadOnly(true);
        dotaz.SetCommandText(SqlPrehledovychDokumentu());
        dotaz.Open();
        int poradi = 0;
        for (dotaz.First(); !dotaz.Eof(); dotaz.Next(), ++poradi) {
            const QString id = dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
            const QString nazev = dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
            QWidget* stranka = stare.take(id);
            if (!stranka) {
                stranka = new QWidget;
                stranka->setProperty(VlastnostId, id);
                new QVBoxLayout(stranka);
                stranka->layout()->setContentsMargins(0, 0, 0, 0);
                FZalozky->insertTab(poradi, stranka, nazev);
            } else if (obnovitVse) {
                stranka->setProperty(VlastnostObnovit, true);
            }
        }
        dotaz.Close();
        for (QWidget* stranka : std::as_const(stare)) {
            FZalozky->removeTab(FZalozky->indexOf(stranka));
            delete stranka;
        }
    }
    const bool prazdno = FZalozky->count() == 0;
    FPrazdno->setVisible(prazdno);
    FZalozky->setVisible(!prazdno);
    if (prazdno)
        return;
    int index = 0;
    for (int i = 0; i < FZalozky->count(); ++i)
        if (IdZalozky(i) == aktivni)
            index = i;
    if (FZalozky->currentIndex() != index)
        FZalozky->setCurrentIndex(index);
    else
        ZobrazDokument(index);
}

void TFrameDnesSqlDocs::ZobrazDokument(int index)
{
    QWidget* stranka = FZalozky->widget(index);
    if (!stranka)
        return;
    try {
        TFrameSqlDokument* dokument = Dokument(index);
        if (!dokument) {
            dokument = new TFrameSqlDokument(stranka, FSession);
            dokument->setObjectName(QStringLiteral("FrameSqlDokument") + IdZalozky(index));
            stranka->layout()->addWidget(dokument);
            stranka->setProperty(VlastnostObnovit, false);
            dokument->RefreshData(IdZalozky(index));
        } else if (stranka->property(VlastnostObnovit).toBool()) {
            stranka->setProperty(VlastnostObnovit, false);
            dokument->Obnov();
            const QString nazev = FSession.DejNazevObjektu(IdZalozky(index));
            if (!nazev.isEmpty() && nazev != FZalozky->tabText(index))
                FZalozky->setTabText(index, nazev);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZobrazDokument"));
    }
}

void TFrameDnesSqlDocs::OtevriProhlizec()
{
    const QString id = IdZalozky(FZalozky->currentIndex());
    if (id.isEmpty())
        return;
    TGlobAkce::Current().OtevriProhlizecId(id, window(), true);
    NactiDokumenty(true);
}
