#pragma once

#include <QWidget>
#include <memory>

class QTabWidget;
class TDataSource;
class TFrameDokovUcty;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKTreeVsechnyTridy;
class TKWQuerySezDO;

// Where the rows of an order, a delivery note or a folder of rows went:
// "Dokladová rekapitulace" lists the documents holding rows that realise
// them, by a tree of document classes; "Účetní rekapitulace" (only for top
// administrators, account administrators and top managers) is the
// accounting recapitulation. A
// page hidden when the document changes is refreshed when it shows.
class TFrameObjDlRekapitulace : public QWidget {
    Q_OBJECT
public:
    explicit TFrameObjDlRekapitulace(QWidget* owner = nullptr);
    ~TFrameObjDlRekapitulace() override;

    void SetAktObj(const TKDatObjekt* objekt);
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);
    void Obnov();

    QTabWidget* Stranky() const { return FStranky; }
    QWidget* KTabShUcty() const { return FTabUcty; }
    TKTreeVsechnyTridy* TreeVsechnyTridy() const { return FStrom; }
    TKWQuerySezDO* QueSezDokl() const { return FQueSezDokl.get(); }
    TFrameDokovUcty* FrameUcty() const { return FUcty; }

private:
    void ObnovStranku();
    void ObnovDoklady();
    void ObnovUcty();
    QString SekceNastaveni() const;

    std::unique_ptr<TKDatObjekt> FDoklad;
    std::unique_ptr<TKWQuerySezDO> FQueSezDokl;
    std::unique_ptr<TDataSource> FDsSezDokl;
    TKIniFile* FIni = nullptr;
    bool FObnovitDoklady = false;
    bool FObnovitUcty = false;
    QTabWidget* FStranky;
    QWidget* FTabDoklady;
    QWidget* FTabUcty;
    TKTreeVsechnyTridy* FStrom;
    TKDBGrid* FGridDoklady;
    TFrameDokovUcty* FUcty = nullptr;
};
