#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class TFrameObjPrava;
class TKDatObjekt;

// The rights of one object while object rights are in force: the owner's,
// the group's and everybody else's rights (their save action pending as
// in the rights frame) and the further rights given to single users or
// groups (TOBPRV), added and removed at once. Only the owner and the top
// administrator change them; the server refuses anybody else.
class TFramePravaObjNastaveni : public QWidget {
    Q_OBJECT
public:
    explicit TFramePravaObjNastaveni(QWidget* parent = nullptr);
    ~TFramePravaObjNastaveni() override;

    void SetAktObj(const TKDatObjekt* objekt);
    TFrameObjPrava* FramePrava() const { return FPrava; }
    // The subjects with a further right, in the list's order.
    QStringList Subjekty() const;
    void Pridej(const QString& idSubjektu);
    void Odeber(const QString& idSubjektu);

    QListWidget* Seznam() const { return FSeznam; }
    QPushButton* BtnPridat() const { return FBtnPridat; }
    QPushButton* BtnOdebrat() const { return FBtnOdebrat; }

private:
    void NactiSeznam();
    void PridejVybrany();

    std::unique_ptr<TKDatObjekt> FObjekt;
    TFrameObjPrava* FPrava = nullptr;
    QListWidget* FSeznam = nullptr;
    QPushButton* FBtnPridat = nullptr;
    QPushButton* FBtnOdebrat = nullptr;
};
