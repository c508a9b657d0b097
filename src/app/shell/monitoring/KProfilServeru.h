#pragma once

#include <QString>
#include <vector>

class TKSQLConnection;

// The profile's table: the server's profile (0) or its copy TKPROF (1);
// the view: one detailed list (0) or totals per routine with the lines of
// the current one (1).
enum TKTabulkaProfilu { k_tpIvProfile = 0, k_tpTkprof = 1 };
enum TKModelProfilu { k_mpDetail = 0, k_mpProcedury = 1 };

// The statements and orders of the profile window's two lists.
struct TKDotazyProfilu {
    QString Profil;
    QString Procedura;
    // The category filter ("X": none gives an empty filter).
    QString Filtr;
    QString RazeniProfilu;
    QString RazeniProcedury;
};

// A grid column of a profile list.
struct TKSloupecProfilu {
    QString Pole;
    QString Popis;
    int Sirka = 0;
};

// The column suffix of the table: "_KPROF" for the copy.
QString DejPriponu(TKTabulkaProfilu tabulka);
TKDotazyProfilu DotazyProfilu(TKTabulkaProfilu tabulka, TKModelProfilu model, const QString& kategorie);
// The profile list's columns (procedura: the line list's), averages only
// in the copy.
std::vector<TKSloupecProfilu> SloupceProfilu(TKTabulkaProfilu tabulka, TKModelProfilu model, bool procedura);

// Empties the server's profile of this database.
void VyprazdniProfil(TKSQLConnection& spojeni);
// Replaces TKPROF by the server's profile with its averages; the rows copied.
int KopirujProfil(TKSQLConnection& spojeni);
