#pragma once

#include "app/accounting/model/KUctyKontaktu.h"

#include <QMap>
#include <QWidget>
#include <memory>

class QLabel;
class QSplitter;
class TBasicAction;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKLabel;
class TKWQuery;

// One counter-party's journal over a range of part periods: the totals per
// account of the documents it is the actor of, the entries of the chosen
// account and the margins its result accounts give.
class TFrameKontaktUcty : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktUcty(QWidget* owner = nullptr);
    ~TFrameKontaktUcty() override;

    // No object (or one without an id) clears the frame's copy.
    void SetAktObj(const TKDatObjekt* objekt);
    const TKDatObjekt* GetAktObj() const { return FKontakt.get(); }
    // Part period numbers; a change reopens open totals.
    void SetDucobOd(int idi);
    void SetDucobDo(int idi);
    // Both at once, reopened once.
    void SetRozsah(int od, int po);
    int DucobOd() const { return FDucobOd; }
    int DucobDo() const { return FDucobDo; }
    void Obnov();
    // The layout's sizes (none: the defaults).
    void NactiFormProperty(TKIniFile* ini);
    void UlozFormProperty(TKIniFile* ini) const;

    TKWQuery& QueUcty() const { return *FQueUcty; }
    TKWQuery& QueDetail() const { return *FQueDetail; }
    TKDBGrid* GridUcty() const { return FGridUcty; }
    TKDBGrid* GridDetail() const { return FGridDetail; }
    const TKMarzeKontaktu& Marze() const { return FMarze; }
    // The shown value of a margin line by its caption.
    QString TextMarze(const QString& popisek) const;
    QString NadpisDetailu() const;

private:
    void OtevriUcty();
    void PoPosunuUcty();
    void SpoctiMarze();
    void ZobrazMarze();
    void OtevriUcet();
    void OtevriDoklad();
    void NastavParametry(TKWQuery& dotaz) const;

    std::unique_ptr<TKDatObjekt> FKontakt;
    std::unique_ptr<TKWQuery> FQueUcty;
    std::unique_ptr<TKWQuery> FQueDetail;
    std::unique_ptr<TDataSource> FDsUcty;
    std::unique_ptr<TDataSource> FDsDetail;
    std::unique_ptr<TBasicAction> FActUcet;
    std::unique_ptr<TBasicAction> FActDoklad;
    int FDucobOd = 0;
    int FDucobDo = 0;
    TKMarzeKontaktu FMarze;
    QSplitter* FSplitter;
    QWidget* FPnlMarze;
    QLabel* FNadpisDetailu;
    TKDBGrid* FGridUcty;
    TKDBGrid* FGridDetail;
    QMap<QString, TKLabel*> FHodnotyMarze;
};
