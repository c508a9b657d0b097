#pragma once

#include "app/orders/model/KDokovUcty.h"

#include <QDate>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKEditObjekt;
class TKIniFile;
class TKWQuery;

// What the rows of a delivery note, an order, a job or a folder of rows
// cost and earned in accounting: the postings of the accounting documents
// that realise the rows, summed per account within a range of part
// periods, limited by those documents' state and actor, with revenues,
// costs, profit and markup; the postings of one account below on demand.
class TFrameDokovUcty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDokovUcty(QWidget* owner = nullptr);
    ~TFrameDokovUcty() override;

    void SetAktObj(const TKDatObjekt* objekt);
    void Obnov();
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini);
    // The period choice (TVolbaObdobiUcty), as its radio button does.
    void VyberObdobi(int volba);
    void NastavRozsah(int od, int dO);
    void ZobrazDetail(bool zobrazit);
    // The current account's detail over the chosen part periods (a double
    // click on an account), and the viewer of the posting's accounting
    // document (a double click on a posting; own work opens nothing).
    void ActViewUcetExecute();
    void ActViewDoklaExecute();
    // The period's text of the filter line: empty without a limit.
    QString TextObdobi() const;

    const TKDatObjekt* Doklad() const { return FDoklad.get(); }
    int Od() const { return FOd; }
    int Do() const { return FDo; }
    TKWQuery* QueMaster() const { return FQueMaster.get(); }
    TKWQuery* QueDetail() const { return FQueDetail.get(); }
    QRadioButton* RBAll() const { return FRb[vouVse]; }
    QRadioButton* RBMesic() const { return FRb[vouMinulyMesic]; }
    QCheckBox* ChBStavVystaveno() const { return FChVystaveno; }
    QCheckBox* ChBStavZauctovano() const { return FChZauctovano; }
    TKEditObjekt* KEditObjActorDokla() const { return FEdAkter; }
    QCheckBox* KChBoxZobrazitRozpis() const { return FChRozpis; }
    QLabel* LblVynosy() const { return FLblVynosy; }
    QLabel* LblNaklady() const { return FLblNaklady; }
    QLabel* LblZisk() const { return FLblZisk; }
    QLabel* LblMarze() const { return FLblMarze; }
    QAction* ActViewUcet() const { return FActViewUcet; }
    QAction* ActViewDokla() const { return FActViewDokla; }

private:
    struct TDilciObdobi {
        int Idi = 0;
        QString Nazev;
        int Ucobd = 0;
        QDate Od;
        QDate Do;
    };
    void NactiObdobi();
    int IndexObdobi(int idi) const;
    void Reload();
    void Ziskovost();
    void PoPosunuUctu();
    int VybranaVolba() const;

    std::unique_ptr<TKDatObjekt> FDoklad;
    std::vector<TDilciObdobi> FObdobi;
    int FOd = 0;
    int FDo = 0;
    bool FNastavuje = false;
    std::unique_ptr<TKWQuery> FQueMaster;
    std::unique_ptr<TKWQuery> FQueDetail;
    std::unique_ptr<TDataSource> FDsMaster;
    std::unique_ptr<TDataSource> FDsDetail;

    QRadioButton* FRb[5] = {};
    QComboBox* FComboOd;
    QComboBox* FComboDo;
    QCheckBox* FChVystaveno;
    QCheckBox* FChZauctovano;
    TKEditObjekt* FEdAkter;
    TKDBGrid* FGridMaster;
    QAction* FActViewUcet;
    QAction* FActViewDokla;
    TKDBGrid* FGridDetail;
    QCheckBox* FChRozpis;
    QWidget* FPnlDetail;
    QLabel* FLblVynosy;
    QLabel* FLblNaklady;
    QLabel* FLblZisk;
    QLabel* FLblMarze;
};
