/*
 * Shows viewer boxes over two objects of the branch, an issued invoice and a complaint. Three
 * address boxes share the invoice's query and data source and differ only in title, mode and
 * whether they show the identification numbers, while the document info box gets the object
 * directly. The process state box has a second query and source of its own. The page owns both
 * pairs, and its destructor removes the bound boxes before it disconnects the sources.
 */
#include "GalleryBoxyProhlizecePage.h"

#include "TGalerie.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/boxes/KBoxAdresa.h"
#include "app/viewers/boxes/KBoxDokladInfo.h"
#include "app/viewers/boxes/KBoxProcState.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/controls/TKDataSource.h"

#include <QGridLayout>
#include <QLabel>
#include <memory>

namespace {

// The latest issued invoice of the branch with its customer's address in
// both modes, and its info box; the process state of the toner complaint.
class TStrankaBoxu : public QWidget {
public:
    explicit TStrankaBoxu(TKSQLConnection& session)
    {
        RegistrujProhlizece();
        auto* mrizka = new QGridLayout(this);
        const QString faktura = session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT max(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBDODDPR\")"));
        // Without an invoice the page holds only this message; the process box is not built
        // either, even if the complaint exists.
        if (faktura.isEmpty()) {
            mrizka->addWidget(new QLabel(QStringLiteral("Ve větvi není faktura vydaná"), this), 0, 0);
            return;
        }
        FQuery->SetConnection(&session);
        FQuery->SetKodTridy(QStringLiteral("OBDODDPR"));
        FQuery->SetIdObjektu(faktura);
        FQuery->Open();
        FZdroj->SetDataSet(FQuery.get());
        // Makes one address box over the invoice. The actor and date field names, the mode and the
        // numbers switch are all set before the data source is connected. The lambda captures by
        // reference and is used only inside this constructor.
        const auto box = [&](const QString& titulek, bool ico, k_RezimAdresy rezim) {
            auto* adresa = new TKBoxAdresa(this);
            adresa->setTitle(titulek);
            adresa->SetDataFieldSubjc(QStringLiteral("ID_ACTOR_OBJCT"));
            adresa->SetDataFieldDatum(QStringLiteral("DAT_VZNIK_OBJCT"));
            adresa->SetZobrazIco(ico);
            adresa->SetRezim(rezim);
            adresa->SetDataSource(FZdroj.get());
            adresa->setFixedWidth(320);
            return adresa;
        };
        mrizka->addWidget(box(QStringLiteral("Odběratel"), false, k_raKomplet), 0, 0, Qt::AlignTop);
        mrizka->addWidget(box(QStringLiteral("Odběratel s IČO a DIČ"), true, k_raKomplet), 0, 1, Qt::AlignTop);
        mrizka->addWidget(box(QStringLiteral("Odběratel (pouze název)"), false, k_raNazev), 1, 0, Qt::AlignTop);
        auto* info = new TKBoxDokladInfo(this);
        info->setFixedWidth(320);
        TKDatObjekt objekt;
        if (objekt.Stabilizuj(faktura, QString(), false))
            info->SetObjekt(&objekt);
        mrizka->addWidget(info, 1, 1, Qt::AlignTop);
        // The process box spans both columns, as its width of 650 matches two boxes of 320 rather
        // than one.
        mrizka->addWidget(BoxProcesu(session), 2, 0, 1, 2, Qt::AlignTop | Qt::AlignLeft);
        // Row 3 and column 2 are empty and take the spare space, so the boxes stay together in the
        // upper left corner.
        mrizka->setRowStretch(3, 1);
        mrizka->setColumnStretch(2, 1);
    }
    ~TStrankaBoxu() override
    {
        // These boxes read from sources that are members of the page. They are deleted here
        // because the QWidget destructor would reach them only after those members had been
        // destroyed.
        qDeleteAll(findChildren<TKBoxAdresa*>(Qt::FindDirectChildrenOnly));
        qDeleteAll(findChildren<TKBoxProcState*>(Qt::FindDirectChildrenOnly));
        // Works after the early return in the constructor too, since both sources exist from the
        // start and merely have no dataset to drop.
        FZdroj->SetDataSet(nullptr);
        FZdrojProcesu->SetDataSet(nullptr);
    }

private:
    // Returns the process state box, or a label with a message when the complaint is not found, so
    // the caller can place the result in the layout in either case.
    QWidget* BoxProcesu(TKSQLConnection& session)
    {
        // The complaint is found by its class and exact name; of several with the same name the
        // lowest id is taken.
        const QString reklamace = session.DejSQLStr(
            QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = \"OBDMPO\" AND "
                           "NAZEV_OBJCT = \"Reklamace toneru\")"));
        if (reklamace.isEmpty())
            return new QLabel(QStringLiteral("Ve větvi není reklamace toneru"), this);
        FQueryProcesu->SetConnection(&session);
        FQueryProcesu->SetKodTridy(QStringLiteral("OBDMPO"));
        FQueryProcesu->SetIdObjektu(reklamace);
        FQueryProcesu->Open();
        FZdrojProcesu->SetDataSet(FQueryProcesu.get());
        auto* box = new TKBoxProcState(this);
        box->setObjectName(QStringLiteral("KBoxProcState"));
        // The box is made in code, so Loaded is called by hand here, before the data source is
        // connected.
        box->Loaded();
        box->SetDataSource(FZdrojProcesu.get());
        box->setFixedWidth(650);
        return box;
    }

    // The initialisers create all four objects before the constructor body runs, so no method has
    // to test them for null. Each source is declared after its query and is therefore destroyed
    // before it.
    std::unique_ptr<TKWQueryTrida> FQuery = std::make_unique<TKWQueryTrida>();
    std::unique_ptr<TKDataSource> FZdroj = std::make_unique<TKDataSource>();
    std::unique_ptr<TKWQueryTrida> FQueryProcesu = std::make_unique<TKWQueryTrida>();
    std::unique_ptr<TKDataSource> FZdrojProcesu = std::make_unique<TKDataSource>();
};

} // namespace

TStrankaGalerie StrankaBoxuProhlizece()
{
    return {QStringLiteral("boxy-prohlizece"), QStringLiteral("Boxy prohlížečů: adresa, doklad, stav procesu"),
            [](TGalerie& g) { return new TStrankaBoxu(g.Session()); }, {}};
}
