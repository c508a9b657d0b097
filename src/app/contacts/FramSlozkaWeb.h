#pragma once

#include "app/contacts/model/KWebSlozky.h"
#include "app/viewers/base/IFrameEditace.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QTabWidget;
class QTreeWidget;
class TKDatObjekt;
class TKMemo;
class TKSQLConnection;

// The web-interface tab of a folder viewer: the folder's external HTML
// text for the web portal, where that text goes against the folder's
// content and where its picture goes against the text, and the portal's
// blocks that show the folder ("Výskyt v LumraRS"). The text and the
// placement are editable only while a stored folder is edited and are
// saved with it; a folder never shown on the tab writes nothing.
class TFrameSlozkaWeb : public QWidget, public IFrameEditace {
    Q_OBJECT
public:
    TFrameSlozkaWeb(QWidget* owner, TKSQLConnection& session);
    ~TFrameSlozkaWeb() override;

    // The folder, or none; read again when another folder comes.
    void SetSlozka(const TKDatObjekt* slozka);
    void ZacniEditaci();
    void ZrusEditaci();
    void UlozWeb();
    // The tab asks for a refresh: the folder read again, unless it is
    // being edited.
    void Obnov();

    void Edituj() override { ZacniEditaci(); }
    void Zrus() override;
    bool MaZmeny() const override;
    bool LzeUlozit() override { return true; }
    void Uloz() override;

    bool Edituje() const { return FEdituje; }
    QTabWidget* PgCtrWeb() const { return FZalozky; }
    TKMemo* MemoExterniText() const { return FMemo; }
    QComboBox* CoUmisteniTextu() const { return FUmisteniTextu; }
    QComboBox* CoUmisteniObrazku() const { return FUmisteniObrazku; }
    QLabel* LblNeulozena() const { return FNeulozena; }
    QTreeWidget* GridBloky() const { return FBloky; }
    // The current block's dialog (also a double click on its row); after
    // OK the list is read again on the same row.
    void ActViewWblokExecute();

private:
    QWidget* VytvorExterniText();
    QWidget* VytvorVyskyt();
    void NactiWeb();
    void NactiZobrazeni();
    void NastavZobrazeni(const KWebSlozky::TZobrazeni& zobrazeni);
    KWebSlozky::TZobrazeni Zobrazeni() const;
    void NastavStavWeb();
    void NactiBloky();
    QString IdSlozky() const;

    TKSQLConnection& FSession;
    std::unique_ptr<TKDatObjekt> FSlozka;
    bool FEdituje = false;
    // The folder whose text and placement the tab shows, as read.
    QString FIdNactene;
    bool FPripraveno = false;
    QString FNactenyText;
    KWebSlozky::TZobrazeni FNactene;
    // The folder whose blocks the list shows.
    QString FIdBloku;
    bool FBlokyNacteny = false;

    QTabWidget* FZalozky = nullptr;
    QLabel* FNeulozena = nullptr;
    TKMemo* FMemo = nullptr;
    QComboBox* FUmisteniTextu = nullptr;
    QComboBox* FUmisteniObrazku = nullptr;
    QTreeWidget* FBloky = nullptr;
};
