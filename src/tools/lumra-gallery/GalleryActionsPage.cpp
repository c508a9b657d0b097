/*
 * Builds the page of data actions over a list of organisations. One query of class OBSUOR feeds
 * one data source, and the table model, the four toolbar actions and the activities menu all work
 * from these two. Choosing a table row moves the query's cursor, after which the activities menu
 * and its button are set to the new current object. The query, its source and the actions belong
 * to one component that is deleted when the page is destroyed, while the widgets belong to the
 * page.
 */
#include "GalleryActionsPage.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/DataSetModel.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/actions/TKActQue.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/controls/TKDataSource.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A toolbar button that shows a data action's caption and state.
class TTlacitkoAkce : public QAction {
public:
    // FOdkaz keeps a reference to this object's QAction part, which is built before the member and
    // destroyed after it, so the reference holds for the link's whole life. Caption, enabled state
    // and hint come from the action through the link, and a click goes back the same way through
    // Execute.
    TTlacitkoAkce(TAction* akce, QObject* parent) : QAction(parent), FOdkaz(*this)
    {
        FOdkaz.SetAction(akce);
        connect(this, &QAction::triggered, this, [this] { FOdkaz.Execute(); });
    }

private:
    class TOdkaz : public TActionLink {
    public:
        explicit TOdkaz(QAction& a) : FA(a) {}

    protected:
        void SetCaption(const QString& value) override { FA.setText(value); }
        void SetEnabled(bool value) override { FA.setEnabled(value); }
        void SetHint(const QString& value) override { FA.setToolTip(value); }

    private:
        QAction& FA;
    };
    TOdkaz FOdkaz;
};

// Two activities of contacts and one of every object, for the menu.
void RegistrujUkazkoveCinnosti()
{
    TKActListCinnosti& seznam = DejSeznamCinnosti();
    // The list is shared and outlives the page, so a second opening of the page must not register
    // the same activities again. Anything already in the list stops the registration of all three.
    if (!seznam.Cinnosti().empty())
        return;
    const struct {
        const char* Trida;
        const char* Kod;
        const char* Popis;
    } cinnosti[] = {{"OBSUOR", "OVERIT_ICO", "Ověřit IČO v registru"},
                    {"OBSU", "ODESLAT_VIZITKU", "Odeslat vizitku"},
                    {"OB", "PRIDAT_DO_SCHRANKY", "Přidat do schránky objektů"}};
    for (const auto& c : cinnosti) {
        auto* akce = new TKActCinnostUniv();
        akce->SetKodTridy(QString::fromLatin1(c.Trida));
        akce->SetKodCinnosti(QString::fromLatin1(c.Kod));
        akce->SetCaption(QString::fromUtf8(c.Popis));
        seznam.Registruj(akce);
    }
}

// Creates an action of the given class under the common owner and ties it to the user and the data
// source, so that all toolbar actions work on the same current row.
template <class T>
T* Akce(TComponent* vlastnik, TKUserLumra& uzivatel, TDataSource* zdroj)
{
    auto* akce = new T(vlastnik);
    akce->SetUserLumra(&uzivatel);
    akce->SetDataSource(zdroj);
    return akce;
}

} // namespace

QWidget* StrankaAkce(TKSQLConnection& session, TKUserLumra& uzivatel)
{
    RegistrujUkazkoveCinnosti();
    auto* stranka = new QWidget;
    auto* sloupec = new QVBoxLayout(stranka);
    // The page owns the list, its source and the actions: they go with it,
    // while the user whose classes the list reads is still there.
    auto* vlastnik = new TComponent;
    auto* seznam = new TKWQuerySezDO(vlastnik);
    seznam->SetConnection(&session);
    seznam->SetKodTridy(QStringLiteral("OBSUOR"));
    auto* zdroj = new TKDataSource(vlastnik);
    zdroj->SetDataSet(seznam);
    // The source lets go of the query first, so it never points to a query that is already
    // deleted. Deleting the owner then ends the rest.
    QObject::connect(stranka, &QObject::destroyed, [vlastnik, zdroj] {
        zdroj->SetDataSet(nullptr);
        delete vlastnik;
    });

    auto* lista = new QToolBar(stranka);
    lista->addAction(new TTlacitkoAkce(Akce<TKActQueView>(vlastnik, uzivatel, zdroj), lista));
    lista->addAction(new TTlacitkoAkce(Akce<TKActQueEdit>(vlastnik, uzivatel, zdroj), lista));
    lista->addAction(new TTlacitkoAkce(Akce<TKActQueDelete>(vlastnik, uzivatel, zdroj), lista));
    auto* vloz = Akce<TKActQueInsert>(vlastnik, uzivatel, zdroj);
    vloz->SetAutoEnabQueCont(true);
    lista->addAction(new TTlacitkoAkce(vloz, lista));
    auto* cinnosti = new TKSubMnCinnosti(stranka);
    auto* tlacitko = new QToolButton(lista);
    tlacitko->setPopupMode(QToolButton::InstantPopup);
    tlacitko->setMenu(cinnosti);
    lista->addWidget(tlacitko);

    auto* model = new TDataSetModel(stranka);
    model->SetDataSource(zdroj);
    seznam->Open();
    // The button's text is the menu's title, so the object has to be set before the title is read.
    auto ukazCinnosti = [cinnosti, tlacitko, seznam] {
        cinnosti->SetAktObjekt(seznam->AktObjekt);
        tlacitko->setText(cinnosti->title());
    };
    // The row handler is connected only later, so the menu and button get their first state here,
    // after the query has been opened.
    ukazCinnosti();
    auto* tabulka = new QTableView(stranka);
    tabulka->setModel(model);
    NastavVzhledSeznamu(*tabulka);
    tabulka->resizeColumnsToContents();
    // The view gets its selection model from setModel, so this connection has to come after it.
    QObject::connect(tabulka->selectionModel(), &QItemSelectionModel::currentRowChanged, stranka,
                     [seznam, ukazCinnosti](const QModelIndex& index) {
                         // The cursor is counted from the first record: for table row 3 it goes to
                         // the first record and then three forward, for row 0 it stays on the
                         // first.
                         seznam->First();
                         seznam->MoveBy(index.row());
                         ukazCinnosti();
                     });
    sloupec->addWidget(lista);
    sloupec->addWidget(tabulka, 1);
    return stranka;
}
