#include "app/calendar/FramSqlDokument.h"

#include "app/calendar/model/DotazyDnesUcty.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "report/PrintTransaction.h"
#include "visual/grid/TKDBGrid.h"

#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

TFrameSqlDokument::TFrameSqlDokument(QWidget* parent, TKSQLConnection& session)
    : QFrame(parent), FSession(session), FQue(std::make_unique<TKWQuery>()), FZdroj(std::make_unique<TDataSource>())
{
    FQue->setObjectName(QStringLiteral("Que"));
    FQue->SetConnection(&FSession);
    FQue->SetReadOnly(true);
    FZdroj->SetDataSet(FQue.get());
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* delic = new QSplitter(Qt::Vertical, this);
    FGrid = new TKDBGrid(delic);
    FGrid->setObjectName(QStringLiteral("GridSql"));
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolVysilat(false);
    FGrid->SetPovolPresun(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetDataSource(FZdroj.get());
    FPoznamka = new QTextEdit(delic);
    FPoznamka->setObjectName(QStringLiteral("KDBRichEditText"));
    FPoznamka->setReadOnly(true);
    delic->addWidget(FGrid);
    delic->addWidget(FPoznamka);
    delic->setStretchFactor(0, 1);
    delic->setSizes({400, 60});
    rozvrh->addWidget(delic);
}

TFrameSqlDokument::~TFrameSqlDokument()
{
    FGrid->SetDataSource(nullptr);
    FQue->Close();
}

void TFrameSqlDokument::RefreshData(const QString& idDokumentu)
{
    FIdDokumentu = idDokumentu;
    FQue->Close();
    const QString prikaz =
        FSession.DejSQLStr(SqlTextuPrehledu(), QString(), {SQLArgId(QStringLiteral("IdDokumentu"), idDokumentu)});
    FPoznamka->setPlainText(
        FSession.DejSQLStr(SqlPoznamkyPrehledu(), QString(), {SQLArgId(QStringLiteral("IdDokumentu"), idDokumentu)}));
    if (prikaz.trimmed().isEmpty())
        throw Exception(QStringLiteral("Dokument neobsahuje přehled, který lze zobrazit."));
    FQue->SetCommandText(prikaz);
    ReadAsPrint(&FSession, [this] { FQue->Open(); },
                [] { return QStringLiteral("Přehled se pokusil zapisovat do databáze, byl zastaven."); });
}
