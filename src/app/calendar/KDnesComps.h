#pragma once

#include "platform/DateUtils.h"

#include <QTreeWidget>
#include <functional>
#include <memory>

class TEveActLink;
class TComponent;
class TKSQLConnection;
class TKUserLumra;

// The InBox summary of the dashboard: a row "CELKEM" with the user's
// notices, then one for each main kind of object (and each kind of
// communication) that has notices, with the count and the unread ones. It
// refills when the user's notice-change action reports; a double click
// names the row's class.
class TKListViewInbox : public QTreeWidget {
    Q_OBJECT
public:
    TKListViewInbox(QWidget* parent, TKSQLConnection& session, TKUserLumra& uzivatel);
    ~TKListViewInbox() override;

    // Stores the owner, refills, and follows the user's notice changes.
    void NastavVlastnika(const QString& id);
    void Napln();

    std::function<void(const QString& kodTridy)> OnJdiNaInbox;

private:
    void PridejRadek(const QString& kodTridy, const QString& titulek, int celkem);

    TKSQLConnection& FSession;
    TKUserLumra& FUzivatel;
    QString FIdVlastnika;
    std::unique_ptr<TComponent> FKlient;
    std::unique_ptr<TEveActLink> FLink;
};

// The contacts whose birthday (or an organisation's anniversary) comes in
// ten days, in the groups "Dnes", "Do 3 dnů" and "Do 10 dnů", each by name
// with the age reached; a double click opens the contact.
class TKTreeViewNarozeniny : public QTreeWidget {
    Q_OBJECT
public:
    enum { RoleId = Qt::UserRole, RoleTrida };

    TKTreeViewNarozeniny(QWidget* parent, TKSQLConnection& session);

    // Loads the tree once for an owner (the same owner again loads nothing).
    void NastavVlastnika(const QString& id);
    void SetOsoby(bool value);
    void SetOrganizace(bool value);
    bool Osoby() const { return FOsoby; }
    bool Organizace() const { return FOrganizace; }
    QTreeWidgetItem* Skupina(int index) const { return topLevelItem(index); }
    void Nacti();

    // Today as the tree sees it (the server's date).
    std::function<TDateTime()> Dnes;
    std::function<void(const QString& id)> OnOtevriKontakt;

private:
    void Znovu();

    TKSQLConnection& FSession;
    QString FIdVlastnika;
    bool FOsoby = true;
    bool FOrganizace = false;
    bool FNacteno = false;
};
