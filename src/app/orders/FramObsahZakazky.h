#pragma once

#include <QStringList>
#include <functional>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class QToolBar;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKWQueryObsahZakazka;

// The rows of one job: their grid under a toolbar and, on the right, the
// quick view of the current row (purpose, name, quantity). The row
// commands insert (empty, or with a product chosen from the list), edit
// and delete the job's rows through the rows query.
class TFrameObsahZakazky : public QWidget {
    Q_OBJECT
public:
    // The grid's columns, left to right.
    static const QStringList Sloupce;

    explicit TFrameObsahZakazky(QWidget* owner = nullptr);
    ~TFrameObsahZakazky() override;

    // An empty or missing job clears the rows; otherwise the frame keeps a
    // copy of it and lists its rows.
    void SetAktObj(const TKDatObjekt* objekt);
    const TKDatObjekt& AktObj() const { return *FObjekt; }
    // Reads the rows again while they are browsed.
    void Obnov();
    // The viewer's object source; the rows are read-only while it edits.
    TDataSource* DsZakazka() const { return FDsZakazka; }
    void SetDsZakazka(TDataSource* zdroj) { FDsZakazka = zdroj; }

    void KActQueInsertExecute();
    // The product chosen by the viewer's choice (a test answers instead).
    void KActQueInsProdExecute();
    void KActQueEditExecute();
    void KActQueDeleteExecute();
    void KXItemPanelDetailVisibleClick();

    TKWQueryObsahZakazka* QueObsahZak() const { return FQuery.get(); }
    TKDBGrid* DBGridObsahDokl() const { return FGrid; }
    QWidget* PanelDetail() const { return FPanelDetail; }
    QToolBar* ToolBar() const { return FToolBar; }
    QMenu* PopupMenu() const { return FPopup; }
    QAction* KActQueInsert() const { return FActInsert; }
    QAction* KActQueInsProd() const { return FActInsProd; }
    QAction* KActQueEdit() const { return FActEdit; }
    QAction* KActQueDelete() const { return FActDelete; }
    QAction* KXItemPanelDetailVisible() const { return FItemDetail; }
    QAction* ItMnQuicViewVisible() const { return FItemNahled; }

    // The product of a new row; the search window by default.
    std::function<bool(TKDatObjekt& produkt)> VyberProdukt;

private:
    void VytvorAkce();
    QAction* Akce(const char* jmeno, const QString& titulek, const QString& napoveda, void (TFrameObsahZakazky::*obsluha)());
    void RefrEnabAkce();
    bool MaZakazku() const;
    void NovyRadek(const TKDatObjekt* produkt);

    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKWQueryObsahZakazka> FQuery;
    std::unique_ptr<TDataSource> FDsObsah;
    TDataSource* FDsZakazka = nullptr;
    TKDBGrid* FGrid = nullptr;
    QWidget* FPanelDetail = nullptr;
    QToolBar* FToolBar = nullptr;
    QMenu* FPopup = nullptr;
    QAction* FActInsert = nullptr;
    QAction* FActInsProd = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActDelete = nullptr;
    QAction* FItemDetail = nullptr;
    QAction* FItemNahled = nullptr;
};
