#pragma once

// What the benchmarks of a list shown for a master object share: the
// widget's first screen painted after a switch from a master with a small
// list to one with a big list, beside the same switch of a plain table view
// over a libpq cursor of the list's statement, painted.
#include "BenchPlainView.h"
#include "BenchSession.h"
#include "BenchSeznam.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QImage>
#include <QTableView>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

namespace bench {

// The two document folders of a benchmark, by their ids.
struct TMastery {
    std::string Velky;
    std::string Maly;
};

// A big and a small document folder of the names, made in this order,
// readable by everybody.
inline TMastery CreateFolders(PGconn* admin, const char* velky, const char* maly)
{
    TMastery mastery;
    mastery.Velky = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', $1)", velky);
    mastery.Maly = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', $1)", maly);
    Exec(admin, ("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (" + mastery.Velky + ", " + mastery.Maly + ")")
                    .c_str());
    return mastery;
}

// Imports the branch under the name with the folders of CreateFolders and
// count organisations ('Firma 0000001'...) linked into the big one but the
// first, which goes into the small one; the tables written analysed.
inline TMastery ImportWithLinkedFolders(const char* application, int count, const char* velky, const char* maly)
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    const TMastery mastery = CreateFolders(admin, velky, maly);
    FillOrganisations(admin, count, "'Firma ' || lpad(g::text, 7, '0')");
    LinkOrganisationsIntoFolders(admin, mastery.Maly, mastery.Velky);
    // Every table the fill wrote: one left to the server's own analysis
    // gave the first minute's iterations another plan (seconds a switch).
    for (const char* tabulka : {"TOBJCT", "TSUBJC", "TORGAN", "TVAZBY"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
    return mastery;
}

// The folders of ImportWithLinkedFolders at every list size, each size in
// its branch (SizedApplication) with the ordinary user as a user of it.
inline std::map<int, TMastery> ImportSizedFolders(const char* application, const char* velky, const char* maly,
                                                  const char* ordinaryUser)
{
    std::map<int, TMastery> sizes;
    for (const int size : ListSizes()) {
        const std::string sized = SizedApplication(application, size);
        sizes[size] = ImportWithLinkedFolders(sized.c_str(), size, velky, maly);
        CreateBranchUser(sized.c_str(), ordinaryUser);
    }
    return sizes;
}

// The object of the id; a missing one is printed.
inline TKDatObjekt StabilisedObject(const std::string& id)
{
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(QString::fromStdString(id)))
        std::fprintf(stderr, "no object %s\n", id.c_str());
    return objekt;
}

// Shows the small master and then the big one in the widget (1000 x 700)
// and paints it, in turn with the plain twin: a QTableView of the same size
// over a libpq cursor of the same login (conn) with the widget's own list
// statement (seznam, as the dialect translates it), opened for the small
// master, then for the big one up to its first page, and painted into the
// same image. The small master goes first so that the big one is shown
// anew (the same master again does nothing); the twin opens the small list
// too, as the server's plan of the big list depends on it. prepareLibpq,
// when given, runs untimed before each twin step.
inline void FirstScreenAfterSwitch(benchmark::State& state, QWidget& widget,
                                   const std::function<void(const TKDatObjekt&)>& zobraz, TKWQuerySezDO& seznam,
                                   PGconn* conn, const TKDatObjekt& maly, const TKDatObjekt& velky,
                                   const std::function<void()>& prepareLibpq = {})
{
    widget.resize(1000, 700);
    QImage screen{widget.size(), QImage::Format_ARGB32_Premultiplied};
    seznam.SetMasterIdObjct(velky.Id());
    const QByteArray select = PrelozenyDotazSeznamu(seznam);
    const auto pro = [&](const TKDatObjekt& master) {
        return QByteArray(select).replace("$1", master.Id().toUtf8());
    };
    const QByteArray malySelect = pro(maly);
    const QByteArray velkySelect = pro(velky);
    TCursorModel model(conn);
    QTableView view;
    view.setModel(&model);
    view.resize(widget.size());
    view.show();
    const std::function<void()> kernel = [&] {
        zobraz(maly);
        zobraz(velky);
        widget.render(&screen);
    };
    const std::function<void()> libpq = [&] {
        model.Close();
        model.Open(malySelect.constData());
        model.Close();
        model.Open(velkySelect.constData());
        view.render(&screen);
    };
    // The first switch of a start pays what the start left (the reader's
    // first plans and statements, the grid's first paint): once untimed, so
    // that a repetition's iterations are alike and their mean and median
    // agree.
    kernel();
    if (prepareLibpq)
        prepareLibpq();
    libpq();
    Alternate(state, kernel, libpq, {}, prepareLibpq);
    model.Close();
}

} // namespace bench
