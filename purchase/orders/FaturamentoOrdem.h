#pragma once
// What the billing windows do to edit one received order: the order list created hidden,
// loaded with that order alone, in billing mode, its "Altera" run, the list released.

// comParametros: the billing detail's button also opens the list's parameter queries and
// positions its line query on the order's company; the situation button leaves that to
// the detail window.
void AbreOrdemFaturamento(double idOrdemCompra, bool comParametros);
