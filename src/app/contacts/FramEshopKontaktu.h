#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;
class TDataSource;
class TKDBGrid;
class TKSQLConnection;
class TKWQuery;

// The tab "eShop" of the contact viewer: the contact's login to the web
// shop, its password set or cleared, and the shop's access statistics. A
// registration is written by the server's routines, which refuse who may
// not change the contact; an empty password is never stored (a login
// without one cannot sign in).
class TFrameEshopKontaktu : public QWidget {
    Q_OBJECT
public:
    TFrameEshopKontaktu(QWidget* parent, TKSQLConnection& session);
    ~TFrameEshopKontaktu() override;

    // The contact (its id and class code); the tab's refresh.
    void SetKontakt(const QString& id, const QString& kodTridy);
    void Obnov();

    QLineEdit* EdLogin() const { return FEdLogin; }
    QLineEdit* EdHeslo() const { return FEdHeslo; }
    QLabel* LblHeslo() const { return FLblHeslo; }
    QAction* ActEdit() const { return FActEdit; }
    QAction* ActCancel() const { return FActCancel; }
    QAction* ActSave() const { return FActSave; }
    QAction* ActDel() const { return FActDel; }
    QAction* ActDelPwd() const { return FActDelPwd; }
    TKWQuery& QueStatistika() const { return *FQueStatistika; }

    void NactiEshop();
    void NastavAkceEshopu();
    void ActEshopEditExecute();
    void ActEshopCancelExecute();
    void ActEshopSaveExecute();
    void ActEshopDelExecute();
    void ActEshopDelPwdExecute();

private:
    void Proved(const QString& sql, const QString& rutina);

    TKSQLConnection& FSession;
    QString FId;
    QString FKodTridy;
    QLineEdit* FEdLogin = nullptr;
    QLineEdit* FEdHeslo = nullptr;
    QLabel* FLblHeslo = nullptr;
    QToolButton* FBtnPrvni = nullptr;
    QAction* FActEdit = nullptr;
    QAction* FActCancel = nullptr;
    QAction* FActSave = nullptr;
    QAction* FActDel = nullptr;
    QAction* FActDelPwd = nullptr;
    std::unique_ptr<TKWQuery> FQueStatistika;
    std::unique_ptr<TDataSource> FDsStatistika;
    TKDBGrid* FGrid = nullptr;
    QString FIdStatistiky;
};
