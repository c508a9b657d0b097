#pragma once

#include "visual/trees/TKDBTreeFolders.h"
#include "visual/trees/TKDragObject.h"

#include <QString>

class TKDatObjekt;

// The folder trees' choice for objects dropped from a list on a folder
// (TKDBTreeFolders::OnVolbaAkce): the copy/move dialog over the first
// dragged object, the folder it came from and the target folder, asking
// only; the tree carries the choice out. Nic when the user cancels or
// nothing fits (a move of an object dragged from no folder).
TKAkceUpusteni VolbaAkceUpusteni(TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby, QString& idTypVazby);
