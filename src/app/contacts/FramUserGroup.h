#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class TKDatObjekt;
class TKSQLConnection;

// Who fills a role within a user group: the users the group's membership
// rows give the role, each opened in his viewer from the list.
class TFrameUserGroup : public QWidget {
    Q_OBJECT
public:
    TFrameUserGroup(QWidget* parent, TKSQLConnection& session);
    ~TFrameUserGroup() override;

    // Each shows the object's name and reloads the holders.
    void SetSkupina(const TKDatObjekt* skupina);
    void SetRole(const TKDatObjekt* role);
    void Obnov();

    QLabel* LblSkupina() const { return FLblSkupina; }
    QLabel* LblRole() const { return FLblRole; }
    QListWidget* LbUzivatele() const { return FUzivatele; }
    QPushButton* BtnProhlizec() const { return FProhlizec; }
    // The holders shown, as "id: name".
    QStringList Drzitele() const;

private:
    void OtevriUzivatele();

    TKSQLConnection& FSession;
    QString FIdSkupiny;
    QString FIdRole;
    QLabel* FLblSkupina = nullptr;
    QLabel* FLblRole = nullptr;
    QListWidget* FUzivatele = nullptr;
    QPushButton* FProhlizec = nullptr;
};
