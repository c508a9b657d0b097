// The "Okna" menu of the global actions: fixed modules, the lazy stores,
// cash desks and bank accounts, the recent modules, the module tree and
// the open viewers.
#include "app/shell/frame/DmGlobAkce.h"

#include "app/shell/frame/Main.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/AppContext.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/TKForm.h"

#include <QApplication>
#include <QFont>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Limit for the area between the two module separators. ItemMenuModulClick drops the last entry at
// this size, and ObnovPosledniModuly adds no more once it is reached.
constexpr int MaxPoslednichModulu = 8;
// Assumed edge of the menu, used for both width and height when ActWindowListExecute centres the
// popup. It does not size the menu itself.
constexpr int SirkaMenuOken = 170;

// Reads back the pointer that DataPopisky stored. Actions whose data was never set, such as
// separators, give null, so callers test for it. The cast is unchecked, so nothing but a
// TKPopiskaModulu may go into the data of these items.
TKPopiskaModulu* PopiskaPolozky(const QAction* polozka)
{
    return polozka ? static_cast<TKPopiskaModulu*>(polozka->data().value<void*>()) : nullptr;
}

QVariant DataPopisky(TKPopiskaModulu* popiska)
{
    return QVariant::fromValue(static_cast<void*>(popiska));
}

} // namespace

// The order of creation is the layout, and later code finds its areas by the positions of the
// separators. FItMnSeparOknaNadZasobniky, FItMnSeparOknaNadModuly and FItMnSeparOknaPodModuly must
// stay in this order.
void TGlobAkce::VytvorMenu()
{
    FSubMnOkna = new QMenu(QStringLiteral("Okna"));
    FSubMnOkna->setObjectName(QStringLiteral("SubMnOkna"));
    NovaAkce(FSubMnOkna, "ActMainForm", QStringLiteral("Hlavní okno"), 87, {}, [this] {
        if (QWidget* okno = FDbZakl.HlavniOkno()) {
            okno->showNormal();
            okno->raise();
            okno->activateWindow();
        }
    })->setStatusTip(QStringLiteral("Přechod do hlavního okna aplikace (nabídka modulů ...)"));
    PridejPevnouPolozku(QStringLiteral("Informační centrum"), QStringLiteral("PRJ"));
    PridejPevnouPolozku(QStringLiteral("Kalendář"), QStringLiteral("KAL"));
    PridejPevnouPolozku(QStringLiteral("Kontakty"), QStringLiteral("KON"));
    FItMnSeparOknaNadZasobniky = FSubMnOkna->addSeparator();
    // Each lazily filled submenu keeps the class of its objects.
    const auto zasobnik = [this](const char* jmeno, const QString& titulek, const QString& trida) {
        auto* podmenu = new QMenu(titulek, FSubMnOkna);
        podmenu->setObjectName(QLatin1String(jmeno));
        // Read back by SubMnZasobnikyPopup as the query's Trida argument.
        podmenu->setProperty("Trida", trida);
        // Filling waits until the submenu is about to show, so building the menu costs no query.
        connect(podmenu, &QMenu::aboutToShow, this, [this, podmenu] { SubMnZasobnikyPopup(podmenu); });
        FSubMnOkna->addMenu(podmenu);
        return podmenu;
    };
    FSubMnSklady = zasobnik("SubMnSklady", QStringLiteral("Sklady"), QStringLiteral("OBSLDKSK"));
    FSubMnPokladny = zasobnik("SubMnPokladny", QStringLiteral("Pokladny"), QStringLiteral("OBSLDKPO"));
    FSubMnBanUcty = zasobnik("SubMnBanUcty", QStringLiteral("Bankovní účty"), QStringLiteral("OBSLDKBU"));
    // The two separators start out adjacent. The recent modules are later inserted between them.
    FItMnSeparOknaNadModuly = FSubMnOkna->addSeparator();
    FItMnSeparOknaPodModuly = FSubMnOkna->addSeparator();
    FSubMnModuly = new QMenu(QStringLiteral("Ostatní moduly"), FSubMnOkna);
    FSubMnModuly->setObjectName(QStringLiteral("SubMnModuly"));
    FSubMnOkna->addMenu(FSubMnModuly);
    FSubMnOkna->addSeparator();
    FSubMnObjekty = new QMenu(QStringLiteral("Objekty"), FSubMnOkna);
    FSubMnObjekty->setObjectName(QStringLiteral("SubMnObjekty"));
    // The action that stands for the submenu in "Okna". It stays hidden until
    // PridejProhlizecDoMenu adds a viewer.
    FItMnObjekty = FSubMnOkna->addMenu(FSubMnObjekty);
    FItMnObjekty->setVisible(false);
    FSubMnOkna->addSeparator();
}

// A fixed item carries the descriptor of its module (when one is
// registered), so that the recent list never repeats it.
void TGlobAkce::PridejPevnouPolozku(const QString& titulek, const QString& kodModulu)
{
    QAction* polozka = FSubMnOkna->addAction(titulek);
    polozka->setObjectName(QStringLiteral("ItMnModul") + kodModulu);
    // Without a descriptor the item still appears, but ItemMenuModulClick returns at once for it.
    polozka->setData(DataPopisky(DejPopiskuModulu(kodModulu)));
    connect(polozka, &QAction::triggered, this, [this, polozka] { ItemMenuModulClick(polozka); });
}

// Looked up anew on each call, because inserting and deleting recent modules shifts the positions.
int TGlobAkce::IndexSeparatoru(QAction* separator) const
{
    return static_cast<int>(FSubMnOkna->actions().indexOf(separator));
}

// Returns the actions strictly between the two module separators, newest first. With the
// separators at 8 and 11 it takes mid(9, 2), the items 9 and 10. With adjacent separators the
// length is 0 and the list is empty.
QList<QAction*> TGlobAkce::PosledniModuly() const
{
    const QList<QAction*> polozky = FSubMnOkna->actions();
    return polozky.mid(IndexSeparatoru(FItMnSeparOknaNadModuly) + 1,
                       IndexSeparatoru(FItMnSeparOknaPodModuly) - IndexSeparatoru(FItMnSeparOknaNadModuly) - 1);
}

// Ticks the modules that have a window and sets the one with the given code in bold. The walk
// covers the fixed items and the recent modules, and ends before the lower module separator.
void TGlobAkce::OznacModulyOken(const QString& kodModulu)
{
    const QList<QAction*> polozky = FSubMnOkna->actions();
    const int zasobniky = IndexSeparatoru(FItMnSeparOknaNadZasobniky);
    const int nadModuly = IndexSeparatoru(FItMnSeparOknaNadModuly);
    const int podModuly = IndexSeparatoru(FItMnSeparOknaPodModuly);
    for (int i = 0; i < podModuly; ++i) {
        // Leaves out the stores block with both its separators. With those at 4 and 8, the indexes
        // 4 to 8 are skipped.
        if (i >= zasobniky && i <= nadModuly)
            continue;
        QAction* polozka = polozky.at(i);
        TKPopiskaModulu* popiska = PopiskaPolozky(polozka);
        if (!popiska)
            continue;
        // Qt flips the tick of a checkable action on a click, so the tick matches the windows
        // again after the next call of this method.
        polozka->setCheckable(true);
        polozka->setChecked(popiska->Okno() != nullptr);
        QFont pismo = polozka->font();
        pismo.setBold(popiska->Kod() == kodModulu);
        polozka->setFont(pismo);
    }
}

// Creates the item without placing it, as the callers insert it at different ends of the recent
// area. FSubMnOkna is the parent and so the owner, and deleting the item also drops its
// connection.
QAction* TGlobAkce::NovaPolozkaModulu(TKPopiskaModulu* popiska)
{
    auto* polozka = new QAction(popiska->Nazev(), FSubMnOkna);
    polozka->setData(DataPopisky(popiska));
    connect(polozka, &QAction::triggered, this, [this, polozka] { ItemMenuModulClick(polozka); });
    return polozka;
}

// Shared by the fixed items, the recent modules and the leaves of the module tree. A window that
// does not open leaves the recent list unchanged.
void TGlobAkce::ItemMenuModulClick(QAction* polozka)
{
    TKPopiskaModulu* popiska = PopiskaPolozky(polozka);
    if (!popiska || !popiska->OtevriOkno())
        return;
    ZaznamenejZobrazeniOkna();
    // As a module window opened from the tree: the first-login tasks.
    QMetaObject::invokeMethod(this, &TGlobAkce::PoOtevreniModulu, Qt::QueuedConnection);
    // Searches the whole "Okna" menu, fixed items included, so a module already offered is neither
    // repeated nor moved to the top. Items of the module tree sit in a submenu and are not found
    // here, which is how a module gets into the recent list.
    for (QAction* jina : FSubMnOkna->actions())
        if (PopiskaPolozky(jina) == popiska)
            return;
    const QList<QAction*> posledni = PosledniModuly();
    // Deleting the action also takes it out of the menu. It cannot be the clicked item, because an
    // item of this menu has already returned in the loop above.
    if (posledni.size() >= MaxPoslednichModulu)
        delete posledni.last();
    // Fetched again, since the deletion may have changed the menu.
    const QList<QAction*> polozky = FSubMnOkna->actions();
    // The newest module goes right below the upper separator. In an empty area that position holds
    // the lower separator, so the index is valid there too.
    FSubMnOkna->insertAction(polozky.at(IndexSeparatoru(FItMnSeparOknaNadModuly) + 1), NovaPolozkaModulu(popiska));
}

// Restores the stored codes by inserting each before the lower separator, which keeps their stored
// order. VytvorMenu must have run, as the separators come from it.
void TGlobAkce::ObnovPosledniModuly()
{
    TKIniFile* nastaveni = GetFormProperty();
    if (!nastaveni)
        return;
    const QStringList kody = nastaveni->ReadString(JmenoNastaveni(), QStringLiteral("MODULES_LIST"), QString())
                                 .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& kod : kody) {
        TKPopiskaModulu* popiska = DejPopiskuModulu(kod);
        // Codes without a descriptor or a name are skipped. The size is read from the menu in each
        // pass, so entries already there count towards the limit.
        if (!popiska || popiska->Nazev().isEmpty() || PosledniModuly().size() >= MaxPoslednichModulu)
            continue;
        FSubMnOkna->insertAction(FItMnSeparOknaPodModuly, NovaPolozkaModulu(popiska));
    }
}

void TGlobAkce::NaplnOstatniModuly(QTreeWidget* strom)
{
    // Emptied first, so that a repeated call does not list the tree twice.
    FSubMnModuly->clear();
    for (int i = 0; i < strom->topLevelItemCount(); ++i)
        PridejVetevModulu(FSubMnModuly, strom->topLevelItem(i));
}

// Recursive: a node with children becomes a submenu, and a node without them becomes a clickable
// item.
void TGlobAkce::PridejVetevModulu(QMenu* menu, QTreeWidgetItem* uzel)
{
    TKPopiskaModulu* popiska = TMainForm::Popiska(uzel);
    const bool skupina = uzel->data(0, Qt::UserRole + 1).toInt() == k_uzSkupina;
    if (uzel->childCount() > 0) {
        QMenu* podmenu = menu->addMenu(uzel->text(0));
        // A node that has neither a descriptor nor the group mark is greyed out, and its whole
        // branch cannot be opened.
        podmenu->menuAction()->setEnabled(popiska || skupina);
        for (int i = 0; i < uzel->childCount(); ++i)
            PridejVetevModulu(podmenu, uzel->child(i));
        return;
    }
    QAction* polozka = menu->addAction(uzel->text(0));
    polozka->setData(DataPopisky(popiska));
    // A group without children ends up here enabled but with a null descriptor, so clicking it
    // does nothing.
    polozka->setEnabled(popiska || skupina);
    connect(polozka, &QAction::triggered, this, [this, polozka] { ItemMenuModulClick(polozka); });
}

// ---- Open viewers --------------------------------------------------------------------

TTBXItemProhlizec* TGlobAkce::PridejProhlizecDoMenu(QWidget* okno, const QString& titulek, const QString& idVazby,
                                                    const QString& idObjektu)
{
    // Belongs to the "Objekty" submenu until OdeberProhlizecZMenu deletes it, so a pointer kept by
    // the caller is valid no longer than that.
    auto* polozka = new TTBXItemProhlizec(titulek, FSubMnObjekty);
    polozka->SetOkno(okno);
    polozka->SetIdObjektu(idObjektu);
    polozka->SetIdVazby(idVazby);
    connect(polozka, &QAction::triggered, this, [this, polozka] { ItemMenuObjTbxClick(polozka); });
    FSubMnObjekty->addAction(polozka);
    FItMnObjekty->setVisible(true);
    return polozka;
}

void TGlobAkce::OdeberProhlizecZMenu(QWidget* okno)
{
    // PolozkyObjektu returns a separate list, so deleting an action does not disturb the walk.
    for (TTBXItemProhlizec* polozka : PolozkyObjektu())
        if (polozka->Okno() == okno) {
            delete polozka;
            break;
        }
    // Runs after the deletion, so removing the last viewer hides the submenu again.
    FItMnObjekty->setVisible(!FSubMnObjekty->actions().isEmpty());
}

QList<TTBXItemProhlizec*> TGlobAkce::PolozkyObjektu() const
{
    QList<TTBXItemProhlizec*> polozky;
    for (QAction* polozka : FSubMnObjekty->actions())
        if (auto* prohlizec = qobject_cast<TTBXItemProhlizec*>(polozka))
            polozky << prohlizec;
    return polozky;
}

void TGlobAkce::ItemMenuObjTbxClick(TTBXItemProhlizec* polozka)
{
    QWidget* okno = polozka->Okno();
    // Limited to minimized windows, because showNormal would also undo a maximized one.
    if (okno && okno->isMinimized())
        okno->showNormal();
    if (IViewObjct* prohlizec = polozka->Viewer())
        prohlizec->ShowProhlizec(false);
}

void TGlobAkce::ActWindowListExecute()
{
    // While a modal window is open the others take no input, so the list is not offered.
    if (QApplication::activeModalWidget()) {
        FDbZakl.ZpravaInfo(QStringLiteral("Jste v modálním okně, nelze se přepnout do jiného"));
        return;
    }
    QWidget* aktivni = QApplication::activeWindow();
    // Qt reports no active window when the application lacks the focus, and the main window then
    // serves as the reference.
    if (!aktivni)
        aktivni = FDbZakl.HlavniOkno();
    if (!aktivni)
        return;
    const QRect r = aktivni->frameGeometry();
    // Centres an assumed square over the window. A frame with left edge 100 and width 1000 gives
    // 100 + (1000 - 170) / 2 = 515.
    FSubMnOkna->popup(QPoint(r.left() + (r.width() - SirkaMenuOken) / 2, r.top() + (r.height() - SirkaMenuOken) / 2));
}

// ---- Stores, cash desks, bank accounts -----------------------------------------------

QString TGlobAkce::SqlZasobniku()
{
    // The reader takes the columns by position, first the id and then the name. An object whose
    // end date is today is already left out.
    return QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT .= :<Trida "
                          "AND (DAT_ZANIK_OBJCT IS NULL OR DAT_ZANIK_OBJCT > Current_Date) ORDER BY NAZEV_OBJCT");
}

QString TGlobAkce::SqlInventury()
{
    return QStringLiteral("SET :Result = (SELECT DUCOB_INV_SLSKL IS NOT NULL FROM TSLSKL WHERE ID_SLSKL = :<Id)");
}

void TGlobAkce::SubMnZasobnikyPopup(QMenu* podmenu)
{
    // The flag is needed besides the test for actions, because a class without objects leaves the
    // submenu empty.
    if (!podmenu->actions().isEmpty() || podmenu->property("Naplneno").toBool())
        return;
    // Set before the read, so an empty or failed read also counts as done and is not repeated.
    podmenu->setProperty("Naplneno", true);
    TKSQLConnection& session = FDbZakl.WDbLumravia();
    const bool sklady = podmenu == FSubMnSklady;
    struct TZasobnik {
        QString Id;
        QString Nazev;
    };
    // The rows are collected first, so the reader is gone before the inventory queries run on the
    // same session.
    std::vector<TZasobnik> zasobniky;
    try {
        TKCteni cteni(&session, SqlZasobniku(), {SQLArgText(QStringLiteral("Trida"), podmenu->property("Trida").toString())});
        for (TDataSet& data = cteni.Data(); !data.Eof(); data.Next())
            zasobniky.push_back({data.Fields()[0]->AsString(), data.Fields()[1]->AsString()});
    } catch (const std::exception& e) {
        ZobrazChybu(e);
        return;
    }
    for (const TZasobnik& z : zasobniky) {
        auto* polozka = new TTBXItemProhlizec(z.Nazev, podmenu);
        polozka->SetIdObjektu(z.Id);
        // One extra query for each store. The test of sklady comes first, which spares cash desks
        // and bank accounts that query.
        if (sklady && session.DejSQLBool(SqlInventury(), false, {SQLArgId(QStringLiteral("Id"), z.Id)})) {
            polozka->setText(z.Nazev + QStringLiteral(" [INVENTURA]"));
            QFont pismo = polozka->font();
            pismo.setBold(true);
            polozka->setFont(pismo);
        }
        connect(polozka, &QAction::triggered, this, [this, polozka] { ItemMenuZasobnikClick(polozka); });
        podmenu->addAction(polozka);
    }
}

void TGlobAkce::ItemMenuZasobnikClick(TTBXItemProhlizec* polozka)
{
    // These items carry an id but no window, unlike those from PridejProhlizecDoMenu, so the
    // object is opened by its id.
    OtevriProhlizecId(polozka->IdObjektu(), nullptr, false);
}
