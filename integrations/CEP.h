#pragma once
// Postal-code lookup at the maker's service: one CEP (kept in Dados, its city and CEP made
// to exist in the finance tables) or an address search the user picks from.
#include <string>

#include "integrations/CEP.members.h"
#include "platform/ui/Form.h"

namespace ui {
class HandlerTable;
}  // namespace ui

struct TDadosCEP {
    double IDCidade = 0;
    std::string CodigoMunicipio, CEP, Endereco, UF, Municipio, Bairro;
};

class TF_CEP : public ui::Form, public forms::CEPMembers {
public:
    explicit TF_CEP(ui::Component* owner);
    ORVEX_CLASS("TF_CEP", ui::Form)
    static const ui::HandlerTable& Handlers();

    // 0 found (Dados filled, tables synchronised), -1 none, 9 any failure.
    int Consulta(std::string pCEP);
    // Shows the window; the chosen row's Consulta after OK, -2 after Cancel.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();

    void FormCreate(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);

    TDadosCEP Dados;

private:
    std::string ChaveAutenticacao();
    std::string HashAutenticacao();
    std::string InfoEstacao();
};

// "NNNNNNNN" -> "NNNNN-NNN": a "-" put before the sixth character.
std::string InsereHifenCep(const std::string& cep);
