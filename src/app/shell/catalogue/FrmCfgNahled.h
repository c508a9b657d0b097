#pragma once

#include "visual/forms/TKForm.h"

#include <QStringList>
#include <functional>

class QTabWidget;
class QTableWidget;
class TKSQLConnection;

// A configuration window in its least form: the settings it is about,
// read once from the branch and shown read-only in a list. The editing
// forms of these settings are not built; the list shows what is set.
class TFormCfgNahled : public TKForm {
    Q_OBJECT
public:
    TFormCfgNahled(QWidget* owner, TKSQLConnection& spojeni, const QString& titulek, const QStringList& sloupce,
                   const QString& sql);

    QTableWidget* Seznam() const { return FSeznam; }
    // A value of a variable whose name speaks of a password is never shown.
    static bool JeTajna(const QString& nazev);

private:
    void Napln(TKSQLConnection& spojeni, const QString& sql);

    QTableWidget* FSeznam;
};

// "Globální konfigurace": the branch's variables by section.
class TFormCfgTop : public TFormCfgNahled {
    Q_OBJECT
public:
    TFormCfgTop(QWidget* owner, TKSQLConnection& spojeni);
    static QString Sql();
};

// "Konfigurace uživatelů a skupin": the users, their home group and their
// administrator flags (a user whose object the login may not read shows
// the login name), and on a tab of its own the distribution lists with
// their members when the contacts agenda gives them.
class TFormCfgGrpUser : public TFormCfgNahled {
    Q_OBJECT
public:
    // Makes the distribution lists' widget on its tab; none leaves the tab out.
    using TSeznamyDL = std::function<QWidget*(QWidget* vlastnik)>;

    TFormCfgGrpUser(QWidget* owner, TKSQLConnection& spojeni, const TSeznamyDL& seznamyDL = {});
    static QString Sql();

    QTabWidget* Zalozky() const { return FZalozky; }
    // Null without the contacts agenda.
    QWidget* SeznamyDL() const { return FSeznamyDL; }

private:
    QTabWidget* FZalozky = nullptr;
    QWidget* FSeznamyDL = nullptr;
};

// "Konfigurace druhů (tříd)": the classes with their parents and tables.
class TFormCfgTridy : public TFormCfgNahled {
    Q_OBJECT
public:
    TFormCfgTridy(QWidget* owner, TKSQLConnection& spojeni);
    static QString Sql();
};

// "Formulář s třídami a rolemi": the relation types with the classes of
// their two sides.
class TFormTridyRole : public TFormCfgNahled {
    Q_OBJECT
public:
    TFormTridyRole(QWidget* owner, TKSQLConnection& spojeni);
    static QString Sql();
};
