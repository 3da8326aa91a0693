#pragma once
// The slip-registration group of field maps: built by the module that carries it when it
// loads, released when it unloads.
#include "integrations/fieldmaps/DeDadosParaJSON.h"

// The slip title document, keyed by column name; members without a source column have an
// empty name and key.
extern TMapaJSON* MapaBoleto;
// Its print request: the print kind only.
extern TMapaJSON* MapaImpressaoBoleto;
// Keyed by the service's member names, with no column and no member name; nothing reads them.
extern TMapaJSON* MapaCedente;
extern TMapaJSON* MapaConta;
extern TMapaJSON* MapaConvenio;

// Builds the group unless it is built. The slip-registration client calls it before it reads a
// map, for a process that holds the client without a module's load (tests, benchmarks).
void IniciaMapasBoleto();
// Releases the group's maps in build order; answers the entries released.
std::size_t FinalizaMapasBoleto();
