/*
 * Shows process property boxes side by side, one for each of two document classes. For each class
 * the page finds the object with the highest id, opens a query on it and connects a box through a
 * separate data source. The page itself owns the queries and sources, so its destructor has to
 * take the boxes down first.
 */
#include "GalleryBoxVlastnostiPage.h"

#include "TGalerie.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"

#include <QGridLayout>
#include <QLabel>
#include <memory>
#include <vector>

namespace {

// One box per demo document, each over its own class query.
class TStrankaVlastnosti : public QWidget {
public:
    explicit TStrankaVlastnosti(TKSQLConnection& session)
    {
        auto* mrizka = new QGridLayout(this);
        int sloupec = 0;
        for (const char* trida : {"OBDODDPR", "OBDODLVY"}) {
            const QString kod = QLatin1String(trida);
            const QString id = session.DejSQLStr(
                QStringLiteral("SET :Result = (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = :<Trida)"), QString(),
                {SQLArgText(QStringLiteral("Trida"), kod)});
            // A class without objects gets a message in its column instead of a box, and the other
            // class is still shown.
            if (id.isEmpty()) {
                mrizka->addWidget(new QLabel(QStringLiteral("Ve větvi není objekt třídy ") + kod, this), 0, sloupec++);
                continue;
            }
            // The references are used only within this pass, as a later emplace_back may move the
            // vector's elements. The query and source themselves stay in place on the heap, so the
            // pointers given to the box and the source remain valid.
            auto& query = FQuery.emplace_back(std::make_unique<TKWQueryTrida>());
            auto& zdroj = FZdroje.emplace_back(std::make_unique<TDataSource>());
            query->SetConnection(&session);
            query->SetKodTridy(kod);
            query->SetIdObjektu(id);
            query->Open();
            zdroj->SetDataSet(query.get());
            auto* box = new TKBoxProcProperty(this);
            box->setFixedSize(220, 80);
            box->SetKodTridy(kod);
            box->SetDataSource(zdroj.get());
            mrizka->addWidget(box, 0, sloupec++, Qt::AlignTop);
        }
        mrizka->setRowStretch(1, 1);
        // The column after the last one takes the spare width: after two classes sloupec is 2, and
        // columns 0 and 1 keep their size.
        mrizka->setColumnStretch(sloupec, 1);
    }
    ~TStrankaVlastnosti() override
    {
        // Child widgets would otherwise be deleted only by the QWidget destructor, after the
        // members are gone, and the boxes would outlive their sources.
        qDeleteAll(findChildren<TKBoxProcProperty*>(Qt::FindDirectChildrenOnly));
        for (auto& zdroj : FZdroje)
            zdroj->SetDataSet(nullptr);
    }

private:
    // Declared before the sources, so it is destroyed after them.
    std::vector<std::unique_ptr<TKWQueryTrida>> FQuery;
    std::vector<std::unique_ptr<TDataSource>> FZdroje;
};

} // namespace

TStrankaGalerie StrankaBoxuVlastnosti()
{
    return {QStringLiteral("box-vlastnosti"), QStringLiteral("Box procesních vlastností"),
            [](TGalerie& g) { return new TStrankaVlastnosti(g.Session()); }, {}};
}
