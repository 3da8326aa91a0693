#pragma once
// The traceability group of field maps (slaughter lots, producers, producer invoices,
// carcasses): built by the module that carries it when it loads, released when it unloads.
// Each map is keyed by its entries' column names; nothing reads them.
#include "integrations/fieldmaps/DeDadosParaJSON.h"

extern TMapaJSON* MapaLoteAbate;
extern TMapaJSON* MapaNotaProdutor;
extern TMapaJSON* MapaTipificacaoCarcaca;
extern TMapaJSON* MapaPesoCarcacaLote;
extern TMapaJSON* MapaPesoCarcaca;
extern TMapaJSON* MapaCarcacaLote;
extern TMapaJSON* MapaFornecedorLote;
extern TMapaJSON* MapaLadoCarcaca;

// Builds the group unless it is built.
void IniciaMapasRastreabilidade();
// Releases the group's maps; answers the entries released.
std::size_t FinalizaMapasRastreabilidade();
