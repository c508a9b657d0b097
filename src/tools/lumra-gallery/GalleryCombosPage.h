#pragma once

class QWidget;
class TKSQLConnection;

// Combos and check boxes over the branch's products: the product's rate
// from its code list, its unit among its alternative units, the product
// itself from the objects of its class and whether it is in stock, beside
// the plain combos, the time-span list and the read-only check box.
QWidget* StrankaKombo(TKSQLConnection& session);
