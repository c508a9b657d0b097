#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class TKSQLConnection;

// The base of the upgrade wizard's steps and of the frames of the upgrade
// service window: the session, the wizard mode and the service branch the
// upgrade takes its list and master data from. A step ends by giving its
// window the result 1 ("Storno" gives 2).
class TFrameUpgra : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUpgra(QWidget* parent = nullptr);

    TKSQLConnection* Spojeni() const { return FSpojeni; }
    bool Pruvodce() const { return FPruvodce; }
    QString ZdrojovaAplikace() const { return FZdrojovaAplikace; }

    // Sets and answers the wizard mode.
    virtual bool NastavPruvodce(bool pruvodce);
    // Keeps the session and its service branch (none without a session).
    virtual void NastavSpojeni(TKSQLConnection* spojeni);

    // The host's refresh of its server log, after every server action.
    std::function<void()> OnRefreshLog;

protected:
    void DoRefreshLog();
    // Gives the window the frame sits in the result (closing it).
    void UkonciKrok(int vysledek);

private:
    TKSQLConnection* FSpojeni = nullptr;
    bool FPruvodce = false;
    QString FZdrojovaAplikace;
};
