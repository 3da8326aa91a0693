#pragma once
// The host's "&Processa Retorno" of the return window: what a bank's reader put in the grid
// becomes the settlement of the payable titles.
class TF_Processar_Retorno;

namespace db {
class Connection;
}

namespace host {

struct TProcessamento {
    int Liquidados = 0;  // items settled now
    int Rejeitados = 0;  // items marked rejected now
};

// Every confirmed payment ("OK" with its date) of a title settles it by the paid value and
// date (a payment row of the title, its paid value and, once nothing is open, its settlement
// date) and its run's item becomes RETORNO 'O'; every rejected one becomes 'R'. Items already
// 'O' are left as they are, so processing a file again settles nothing twice. All of it is one
// transaction of the connection: a failure or a killed process leaves nothing done.
TProcessamento ProcessaRetorno(TF_Processar_Retorno& janela, db::Connection& c);

}  // namespace host
