#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class TFormModulCW;
class TKSQLConnection;
class TKWQueryTisk;

// A report definition offered in a module window's print submenu.
struct TKNabizenaSestava {
    QString Id;
    QString Nazev;
    QString KodTridy;
    QString Dotaz;
    QString Podminka;
};

// The enabled report definitions of the kind (4 documents, 3 overviews)
// for the class and its more general classes: the most specific first,
// then by class code and name.
QString SqlNabizenychSestav();
std::vector<TKNabizenaSestava> NactiNabizeneSestavy(TKSQLConnection& session, int typ, const QString& kodTridy);
// One item per definition captioned by its name, a separator between the
// groups of different class codes; the chosen definition goes to naVolbu.
void NaplnNabidkuSestav(QMenu& menu, const std::vector<TKNabizenaSestava>& sestavy,
                        const std::function<void(const TKNabizenaSestava&)>& naVolbu);

// "Doklady dle volby" and "Přehledy dle volby" of a module window's "&Tisk":
// each is built again on its next opening after the current list object
// or content class changed. A document report prints the current list
// object; an overview the current frame's list.
class TKNabidkyTisku : public QObject {
    Q_OBJECT
public:
    TKNabidkyTisku(TFormModulCW& okno, QMenu* doklady, QMenu* prehledy);
    ~TKNabidkyTisku() override;

    // The object or class changed: both are built again when next opened.
    void Zneplatni();
    void KXSubMnDokladyVolbaPopup();
    void KXSubMnPrehledyVolbaPopup();

private:
    void Sestav(QMenu& menu, int typ, bool& sestaveno);
    void Tiskni(const TKNabizenaSestava& sestava, bool prehled);

    TFormModulCW& FOkno;
    QMenu* FDoklady;
    QMenu* FPrehledy;
    bool FDokladySestaveny = false;
    bool FPrehledySestaveny = false;
    std::unique_ptr<TKWQueryTisk> FQueTisk;
};
