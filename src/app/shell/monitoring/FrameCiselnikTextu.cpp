#include "app/shell/monitoring/FrameCiselnikTextu.h"

#include "app/shell/monitoring/KCiselnikTextu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

TFrameCiselnikTextu::TFrameCiselnikTextu(QWidget* parent)
    : QWidget(parent), FSeznam(new QTableWidget(0, 4, this))
{
    setObjectName(QStringLiteral("FrameCiselnikTextu"));
    FSeznam->setObjectName(QStringLiteral("GridTexty"));
    FSeznam->setHorizontalHeaderLabels(
        {QStringLiteral("Subsystém"), QStringLiteral("Kód"), QStringLiteral("Jazyk"), QStringLiteral("Text")});
    FSeznam->horizontalHeader()->setStretchLastSection(true);
    FSeznam->verticalHeader()->hide();
    FSeznam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSeznam->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(FSeznam);
}

void TFrameCiselnikTextu::NastavFiltr(const QStringList& subsystemy)
{
    FFiltr = subsystemy;
    if (FPripojeno)
        Nacti();
}

void TFrameCiselnikTextu::Pripojit()
{
    FPripojeno = true;
    Nacti();
}

void TFrameCiselnikTextu::Odpojit()
{
    FPripojeno = false;
    FSeznam->setRowCount(0);
}

void TFrameCiselnikTextu::Nacti()
{
    FSeznam->setRowCount(0);
    try {
        const std::vector<TKTextZpravy> texty = NactiTextyZprav(TDbZakl::Current().WDbLumravia(), FFiltr);
        FSeznam->setRowCount(int(texty.size()));
        for (int r = 0; r < int(texty.size()); ++r) {
            const TKTextZpravy& t = texty[size_t(r)];
            int s = 0;
            for (const QString& hodnota : {t.Subsystem, t.Kod, t.Jazyk, t.Text})
                FSeznam->setItem(r, s++, new QTableWidgetItem(hodnota));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Pripojit"));
    }
    FSeznam->resizeColumnsToContents();
}
