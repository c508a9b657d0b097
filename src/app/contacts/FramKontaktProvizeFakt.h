#pragma once

#include <QWidget>
#include <memory>

class QCheckBox;
class QModelIndex;
class QStyleOptionViewItem;
class QRadioButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKIniFile;
class TKWQuery;

// The sales commissions of one person by issued-invoice row over a range
// of part periods, read only: as realiser and seller, or in one role, with
// optional columns in the document currency and of revenue and profit.
class TFrameKontaktProvizeFakt : public QWidget {
    Q_OBJECT
public:
    explicit TFrameKontaktProvizeFakt(QWidget* owner = nullptr);
    ~TFrameKontaktProvizeFakt() override;

    // No contact (or one without an id) leaves the list closed.
    void SetKontakt(const TKDatObjekt* kontakt);
    const TKDatObjekt& Kontakt() const { return *FKontakt; }
    void SetIdiDucobOd(int idi);
    void SetIdiDucobDo(int idi);
    void Obnov();
    // Rebuilds the statement from the choices and reopens the list.
    void ResetCommText();
    void NactiIni(TKIniFile* ini);
    void UlozIni(TKIniFile* ini) const;

    // "X" both roles, "R" the realiser, "P" the seller.
    QChar Role() const;
    QRadioButton* RBRole(int index) const { return FRole[index]; }
    QCheckBox* KChBoxZobrOperMenu() const { return FOperMena; }
    QCheckBox* KChBoxZobrNV() const { return FVynosy; }
    TKWQuery& QueProvize() const { return *FQue; }
    TKDBGrid* Mrizka() const { return FMrizka; }

private:
    void Otevri();
    void ObnovObarveni(const QModelIndex& index, QStyleOptionViewItem& volby) const;

    std::unique_ptr<TKDatObjekt> FKontakt;
    std::unique_ptr<TKWQuery> FQue;
    std::unique_ptr<TDataSource> FDs;
    int FIdiDucobOd = 0;
    int FIdiDucobDo = 0;
    QRadioButton* FRole[3];
    QCheckBox* FOperMena;
    QCheckBox* FVynosy;
    TKDBGrid* FMrizka;
};
