#pragma once

#include <QFrame>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabWidget;
class TFmManyViewObjct;
class TKDatObjekt;
class TKIniFile;
class TKSQLConnection;

// The favourite folders of the dashboard's owner: one tab a folder, its
// content in an object list made when the tab is first shown. The set and
// its order are the owner's relations of type 227 (their order value kept
// 2, 4, 6... by the server), so they follow the user to every client.
class TFrameDnesPrehledy : public QFrame {
    Q_OBJECT
public:
    TFrameDnesPrehledy(QWidget* parent, TKSQLConnection& session);
    ~TFrameDnesPrehledy() override;

    // The settings the folders' lists read; not owned.
    void NastavIni(TKIniFile* ini) { FIni = ini; }
    void ZobrazPro(const TKDatObjekt* vlastnik);
    void Obnov();
    // Reloads the tabs; the folder to select (none: the current one).
    void NactiSlozky(const QString& idVyber = QString());
    void PridejSlozku(const QString& idSlozky);
    void OdstranSlozku();
    // Moves the active folder one place (-1 left, 1 right).
    void PosunSlozku(int smer);
    QString DejAktSlozku() const;
    void VyberSlozku(const QString& idSlozky);

    QTabWidget* Zalozky() const { return FZalozky; }
    QLabel* TextPrazdno() const { return FPrazdno; }
    QAction* Akce(const char* jmeno) const;
    // The list of the tab once its content was shown; null before.
    TFmManyViewObjct* SeznamZalozky(int index) const;

    // Where the folder's viewer opens (tests take it); the modal opener by
    // default.
    std::function<void(const QString& id)> OnOtevriProhlizec;
    // Whether the user agrees (tests answer it).
    std::function<bool(const QString& otazka)> OnDotaz;

private:
    void VytvorAkce();
    void ZobrazObsah(int index);
    void AktualizujAkce();
    void ZaradZVyhledavace();
    QString IdVlastnika() const;

    TKSQLConnection& FSession;
    std::unique_ptr<TKDatObjekt> FVlastnik;
    TKIniFile* FIni = nullptr;
    QTabWidget* FZalozky = nullptr;
    QLabel* FPrazdno = nullptr;
    bool FNacita = false;
};
